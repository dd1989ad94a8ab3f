/*
 * Exercises the JSON layer in both directions: text into plain structs or a JsonValue tree, and a
 * tree back into text. The structs below carry their own mapping in a static jsonFields() tuple,
 * and readJsonRecord follows those tuples downward, so reading an Answer also fills its nested
 * lists and records. Failures come back as values with a message, so a test checks the result
 * before it dereferences it.
 */
#include <gtest/gtest.h>

#include "platform/Json.hpp"

#include <limits>

namespace nocturo {
namespace {

struct Location {
  std::string lat;
  std::string lng;
  // Each entry pairs a key with a member pointer. The C++ type of the member decides what JSON is
  // accepted for that key.
  static constexpr auto jsonFields() {
    return std::tuple{jsonField("lat", &Location::lat), jsonField("lng", &Location::lng)};
  }
};
struct Geometry {
  Location location;
  static constexpr auto jsonFields() { return std::tuple{jsonField("location", &Geometry::location)}; }
};
struct Component_ {
  std::string long_name;
  std::vector<std::string> types;
  static constexpr auto jsonFields() {
    return std::tuple{jsonField("long_name", &Component_::long_name), jsonField("types", &Component_::types)};
  }
};
struct Result_ {
  std::vector<Component_> address_components;
  Geometry geometry;
  static constexpr auto jsonFields() {
    return std::tuple{jsonField("address_components", &Result_::address_components),
                      jsonField("geometry", &Result_::geometry)};
  }
};
// The initial values occur in none of the bodies read here, so a field nobody wrote can be told
// from one set to zero: a dstOffset of 0 was read, a dstOffset of -1 was not.
struct Answer {
  std::vector<Result_> results;
  std::string status = "unset";
  int rawOffset = -1;
  float dstOffset = -1;
  static constexpr auto jsonFields() {
    return std::tuple{jsonField("results", &Answer::results), jsonField("status", &Answer::status),
                      jsonField("rawOffset", &Answer::rawOffset), jsonField("dstOffset", &Answer::dstOffset)};
  }
};

TEST(JsonRecords, FillsNestedRecordsAndListsByName) {
  // The keys place_id and extra have no matching field; both must be passed over, including the
  // list nested inside extra.
  auto answer = readJsonRecord<Answer>(R"({
    "results": [{"address_components": [{"long_name": "Chiyoda", "types": ["locality", "political"]}],
                 "geometry": {"location": {"lat": 35.6812967, "lng": 139.7662500e0}},
                 "place_id": "ignored"}],
    "status": "OK", "rawOffset": 32400, "dstOffset": 0, "extra": {"deep": [1, 2, 3]}})");
  ASSERT_TRUE(answer) << answer.error();
  ASSERT_EQ(answer->results.size(), 1u);
  const auto& r = answer->results[0];
  EXPECT_EQ(r.address_components[0].long_name, "Chiyoda");
  EXPECT_EQ(r.address_components[0].types, (std::vector<std::string>{"locality", "political"}));
  // Text fields keep a number's literal text.
  EXPECT_EQ(r.geometry.location.lat, "35.6812967");
  // The trailing zeros and the exponent would be lost if the number went through a float on its
  // way to the string.
  EXPECT_EQ(r.geometry.location.lng, "139.7662500e0");
  EXPECT_EQ(answer->status, "OK");
  EXPECT_EQ(answer->rawOffset, 32400);
  EXPECT_FLOAT_EQ(answer->dstOffset, 0);
}

TEST(JsonRecords, MissingKeysKeepTheirDefaults) {
  auto answer = readJsonRecord<Answer>(R"({"results": []})");
  ASSERT_TRUE(answer);
  EXPECT_EQ(answer->status, "unset");
  EXPECT_EQ(answer->rawOffset, -1);
  EXPECT_TRUE(answer->results.empty());
  // A null counts as a missing key, for text and for lists alike, and is not a type error.
  auto nulls = readJsonRecord<Answer>(R"({"status": null, "results": null})");
  ASSERT_TRUE(nulls);
  EXPECT_EQ(nulls->status, "unset");
}

TEST(JsonRecords, BadBodiesAreFailureValues) {
  // Messages for nested values are built as a path from the outside in: key, list index, inner
  // key, then the complaint. 1e12 is whole but too large for an int, so the whole-number message
  // covers range as well.
  const std::pair<const char*, const char*> cases[] = {
      {"<html>Not JSON</html>", "not JSON"},
      {"", "not JSON"},
      {R"({"status": "OK")", "not JSON"},
      {R"({"status": ["OK"]})", "status: expected text"},
      {R"({"rawOffset": "32400"})", "rawOffset: expected a number"},
      {R"({"rawOffset": 1e12})", "rawOffset: expected a whole number"},
      {R"({"results": {"a": 1}})", "results: expected a list"},
      {R"({"results": [{"geometry": []}]})", "results: [0]: geometry: expected an object"},
      {R"([1, 2])", "expected an object"},
  };
  for (const auto& [body, message] : cases) {
    SCOPED_TRACE(body);
    auto answer = readJsonRecord<Answer>(body);
    ASSERT_FALSE(answer);
    EXPECT_NE(answer.error().find(message), std::string::npos) << answer.error();
  }
}

TEST(JsonRecords, DepthAndSizeAreBounded) {
  // The brackets are balanced, so depth is the only reason to refuse this text. A recursive reader
  // without such a bound could run out of stack here.
  std::string deep = std::string(10000, '[') + std::string(10000, ']');
  auto nested = parseJson(deep);
  ASSERT_FALSE(nested);
  EXPECT_NE(nested.error().find("nested deeper"), std::string::npos);
  JsonLimits small;
  // The body is valid JSON of 31 bytes, so only the 16-byte limit can reject it.
  small.maxBytes = 16;
  EXPECT_FALSE(parseJson(R"({"status": "OK", "results": []})", small));
}

}  // namespace
}  // namespace nocturo

namespace nocturo {
namespace {

TEST(JsonWriter, WritesLiteralsAndEscapes) {
  JsonValue j;
  j.set("utc", JsonValue::string("2025-10-07T01:00:00Z"));
  j.set("lat", JsonValue::number(35.681297f));
  j.set("step", JsonValue::number(1));
  j.set("up", JsonValue::flag(true));
  // JSON has no NaN, so it is written as null and the output stays parseable.
  j.set("rate", JsonValue::number(std::numeric_limits<float>::quiet_NaN()));
  j.set("txt", JsonValue::string("Polar\nday \"x\""));
  // In this raw string \n is a backslash and an n, the escaped form of the line break. Members
  // appear in the order they were set, and the float is written with just the digits it needs.
  EXPECT_EQ(writeJson(j), R"({"utc":"2025-10-07T01:00:00Z","lat":35.681297,"step":1,"up":true,"rate":null,"txt":"Polar\nday \"x\""})");
  auto back = parseJson(writeJson(j));
  ASSERT_TRUE(back);
  EXPECT_EQ(back->member("lat")->text, "35.681297");
}

}  // namespace
}  // namespace nocturo

namespace nocturo {
namespace {

// Place names come from the web: text that is not valid UTF-8 is written with U+FFFD in
// place of each bad byte, never thrown over.
TEST(JsonWriter, TextThatIsNotUtf8IsWrittenWithReplacementCharacters) {
  JsonValue j;
  // The byte e9 opens a multi-byte sequence that the following space does not continue. Only the
  // bad byte is replaced and the space survives.
  j.set("address", JsonValue::string("Caf\xe9 \xff Tokyo"));
  // Keys get the same treatment as values; here the sequence is cut off by the end of the string.
  j.set(std::string("k\xc3"), JsonValue::flag(true));
  const std::string out = writeJson(j);
  EXPECT_EQ(out, "{\"address\":\"Caf\xef\xbf\xbd \xef\xbf\xbd Tokyo\",\"k\xef\xbf\xbd\":true}");
  EXPECT_TRUE(parseJson(out));
}

TEST(JsonRecords, AnswersAreLimitedToOneMebibyteByDefault) {
  EXPECT_EQ(JsonLimits{}.maxBytes, size_t{1} << 20);
  // The text value alone fills the limit exactly, so the 14 characters around it push the body
  // over.
  const std::string big = "{\"status\": \"" + std::string(size_t{1} << 20, 'x') + "\"}";
  auto parsed = parseJson(big);
  ASSERT_FALSE(parsed);
  EXPECT_NE(parsed.error().find("exceeds the limit"), std::string::npos);
}

}  // namespace
}  // namespace nocturo
