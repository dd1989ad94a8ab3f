#pragma once
#include <curl/curl.h>

#include "core/Result.hpp"

namespace nocturo {

// libcurl's entry points, bound when the first request that goes over the network is made.
// The sky report and scripted sessions read only file:// and in-process answers, and libcurl
// with its TLS, Kerberos and LDAP libraries costs a run more time to load than the whole sky
// takes to compute.
struct CurlLibrary {
  CURLcode (*global_init)(long flags);
  void (*global_cleanup)();
  CURL* (*easy_init)();
  void (*easy_cleanup)(CURL* easy);
  CURLcode (*easy_setopt)(CURL* easy, CURLoption option, ...);
  CURLcode (*easy_getinfo)(CURL* easy, CURLINFO info, ...);
  const char* (*easy_strerror)(CURLcode code);
  void (*free)(void* pointer);
  CURLM* (*multi_init)();
  CURLMcode (*multi_cleanup)(CURLM* multi);
  CURLMcode (*multi_add_handle)(CURLM* multi, CURL* easy);
  CURLMcode (*multi_remove_handle)(CURLM* multi, CURL* easy);
  CURLMcode (*multi_perform)(CURLM* multi, int* running);
  CURLMcode (*multi_poll)(CURLM* multi, struct curl_waitfd extra[], unsigned count, int timeoutMs, int* ready);
  CURLMsg* (*multi_info_read)(CURLM* multi, int* queued);
  CURLU* (*url)();
  void (*url_cleanup)(CURLU* url);
  CURLUcode (*url_get)(const CURLU* url, CURLUPart part, char** text, unsigned flags);
  CURLUcode (*url_set)(CURLU* url, CURLUPart part, const char* text, unsigned flags);
};

// The library, loaded and initialised once (the process keeps it); why not when it cannot be.
Result<const CurlLibrary*> curlLibrary();

}  // namespace nocturo
