#include <gtest/gtest.h>

#include "platform/FetchRules.hpp"

namespace nocturo {
namespace {

TEST(FetchRules, WhatAPageMayFetch) {
  struct Case {
    const char* url;
    const char* page;
    bool allowed;
  };
  const Case cases[] = {
      {"https://maps.example.org/staticmap?x=1", "https://nocturo.example", true},
      {"HTTPS://maps.example.org/", "http://192.168.1.5:8080", true},
      {"/datafile/loc_2025.csv", "https://nocturo.example", true},
      {"/datafile/loc_2025.csv", "http://127.0.0.1:8123", true},
      {"http://127.0.0.1:8123/datafile/loc_2025.csv", "http://127.0.0.1:8123", true},
      {"http://127.0.0.1:9999/datafile/loc_2025.csv", "http://127.0.0.1:8123", false},  // another origin
      {"http://maps.example.org/", "http://127.0.0.1:8123", false},
      {"/datafile/loc_2025.csv", "http://nocturo.example", false},  // plain http off the loopback
      {"/datafile/loc_2025.csv", "http://localhost:8080", true},  // a phone forwarded over USB
      {"http://localhost:8080/datafile/loc_2025.csv", "http://localhost:8080", true},
      {"/datafile/loc_2025.csv", "http://[::1]:8080", true},
      {"/datafile/loc_2025.csv", "http://127.0.0.1", true},
      {"/datafile/loc_2025.csv", "http://127.0.0.1:", false},
      {"/datafile/loc_2025.csv", "http://localhost.evil.example", false},
      {"/datafile/loc_2025.csv", "http://127.0.0.1.evil.example:80", false},
      {"/datafile/loc_2025.csv", "http://192.168.1.5:8080", false},  // a phone on the network: --tls
      {"//evil.example/x", "http://127.0.0.1:8123", false},
      {"/\\evil.example/x", "https://nocturo.example", false},
      {"http://127.0.0.1:8123.evil.example/x", "http://127.0.0.1:8123", false},
      {"ftp://maps.example.org/", "https://nocturo.example", false},
      {"javascript:alert(1)", "https://nocturo.example", false},
      {"datafile/loc_2025.csv", "https://nocturo.example", false},  // relative to a page path: not ours to guess
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.url) + " from " + c.page);
    EXPECT_EQ(fetchAllowedFrom(c.url, c.page), c.allowed);
  }
}

TEST(FetchRules, OutcomesReadAsLibcurlsDo) {
  EXPECT_EQ(fetchStatusLine(404, "Not Found"), "HTTP/1.1 404 Not Found");
  EXPECT_EQ(fetchStatusLine(403, ""), "HTTP/2 403");
  EXPECT_EQ(fetchFailure("https://maps.example.org/x?y", 120'010, 120'000), "Operation timed out after 120010 milliseconds");
  EXPECT_EQ(fetchFailure("https://maps.example.org/x?y", 300, 120'000),
            "Could not reach https://maps.example.org (the browser gives no reason)");
  EXPECT_EQ(fetchFailure("/datafile/x", 300, 0), "Could not reach /datafile/x (the browser gives no reason)");
}

}  // namespace
}  // namespace nocturo
