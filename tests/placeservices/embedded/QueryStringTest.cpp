/*
 * Checks that a request target splits into a path and decoded parameters, including malformed
 * input.
 */
#include <gtest/gtest.h>

#include "placeservices/embedded/QueryString.hpp"

namespace nocturo {
namespace {

TEST(QueryString, PathAndDecodedParametersInOrder) {
  const auto q = QueryString::parse("/maps/api/geocode/json?language=en&sensor=false&key=&address='S%C3%A3o+Paulo'");
  EXPECT_EQ(q.path, "/maps/api/geocode/json");
  ASSERT_EQ(q.parameters.size(), 4u);
  EXPECT_EQ(q.get("key"), "");
  EXPECT_EQ(q.get("address"), "'São Paulo'");
  EXPECT_EQ(q.get("latlng"), std::nullopt);

  // The first of two equal names wins, a name without = has an empty value, broken escapes stay as
  // written, and the fragment is cut off.
  const auto repeated = QueryString::parse("/p?a=1&&a=2&b&c=%2&d=%zz%41#frag");
  EXPECT_EQ(repeated.get("a"), "1");
  EXPECT_EQ(repeated.get("b"), "");
  EXPECT_EQ(repeated.get("c"), "%2");
  EXPECT_EQ(repeated.get("d"), "%zzA");
  EXPECT_EQ(QueryString::parse("/only/a/path").parameters.size(), 0u);
  EXPECT_EQ(decodeQueryComponent("Tom+%26+Jerry+%231"), "Tom & Jerry #1");
}

}  // namespace
}  // namespace nocturo
