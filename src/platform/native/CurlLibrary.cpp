#include "platform/native/CurlLibrary.hpp"
#include "platform/native/RuntimeLibrary.hpp"

#include <dlfcn.h>

#include <string>

namespace nocturo {
namespace {

// The soname Debian's libcurl4 packages install, whichever TLS flavour it is built with.
constexpr const char* kCurlSoname = "libcurl.so.4";

Result<const CurlLibrary*> load() {
  void* library = dlopen(kCurlSoname, RTLD_NOW | RTLD_LOCAL);
  if (!library) return Error{std::string("cannot load ") + kCurlSoname + ": " + dlerror()};
  static CurlLibrary curl;
  const bool bound = EntryPoints(library)
                         .bind("curl_global_init", curl.global_init)
                         .bind("curl_global_cleanup", curl.global_cleanup)
                         .bind("curl_easy_init", curl.easy_init)
                         .bind("curl_easy_cleanup", curl.easy_cleanup)
                         .bind("curl_easy_setopt", curl.easy_setopt)
                         .bind("curl_easy_getinfo", curl.easy_getinfo)
                         .bind("curl_easy_strerror", curl.easy_strerror)
                         .bind("curl_free", curl.free)
                         .bind("curl_multi_init", curl.multi_init)
                         .bind("curl_multi_cleanup", curl.multi_cleanup)
                         .bind("curl_multi_add_handle", curl.multi_add_handle)
                         .bind("curl_multi_remove_handle", curl.multi_remove_handle)
                         .bind("curl_multi_perform", curl.multi_perform)
                         .bind("curl_multi_poll", curl.multi_poll)
                         .bind("curl_multi_info_read", curl.multi_info_read)
                         .bind("curl_url", curl.url)
                         .bind("curl_url_cleanup", curl.url_cleanup)
                         .bind("curl_url_get", curl.url_get)
                         .bind("curl_url_set", curl.url_set)
                         .complete();
  if (!bound) return Error{std::string(kCurlSoname) + " lacks " + dlerror()};
  if (curl.global_init(CURL_GLOBAL_DEFAULT) != CURLE_OK) return Error{"cannot initialise libcurl"};
  struct Cleanup {
    ~Cleanup() { curl.global_cleanup(); }
  };
  static Cleanup atExit;
  return &curl;
}

}  // namespace

Result<const CurlLibrary*> curlLibrary() {
  static const Result<const CurlLibrary*> loaded = load();
  return loaded;
}

}  // namespace nocturo
