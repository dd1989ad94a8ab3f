/*
 * Checks the text helpers of place lookups: encoding what goes into a request, reading a
 * coordinate, and shortening what is shown or logged. The first two tests walk tables of input and
 * expected result, with the input as the trace of a failing row. No engine or fixture is involved,
 * so the tests share no state.
 */
#include <gtest/gtest.h>

#include "placeservices/PlaceText.hpp"

namespace nocturo {
namespace {

TEST(PlaceText, QueryValuesKeepOnlyUnreservedBytes) {
  struct Case {
    std::string typed, encoded;
  };
  // Encoding works on bytes: ã is two in UTF-8 and becomes %C3%A3. A space turns into +, so a
  // typed + has to become %2B to stay distinct.
  const Case cases[] = {
      {"New York", "New+York"},
      {"Tom & Jerry #1", "Tom+%26+Jerry+%231"},
      {"a=b?c/d'e", "a%3Db%3Fc%2Fd%27e"},
      {"São Paulo", "S%C3%A3o+Paulo"},
      {"東京", "%E6%9D%B1%E4%BA%AC"},
      {"-._~09AZaz", "-._~09AZaz"},
      {"", ""},
      {"100%", "100%25"},
      {"+", "%2B"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.typed);
    EXPECT_EQ(encodeQueryValue(c.typed), c.encoded);
  }
}

TEST(PlaceText, CoordinatesAreDecimalNumbersInRange) {
  struct Case {
    std::string text;
    float limit;
    std::optional<float> value;
  };
  // The limit itself is accepted, and the whole text must be the number: a leading space, trailing
  // letters or a decimal comma give nullopt. 1e40 is beyond what a float can hold.
  const Case cases[] = {
      {"35.6812967", 90, 35.6812967f},
      {"-73.9856644", 180, -73.9856644f},
      {"1.5e-07", 90, 1.5e-07f},
      {"90", 90, 90.0f},
      {"90.0001", 90, std::nullopt},
      {"-180.5", 180, std::nullopt},
      {"", 90, std::nullopt},
      {"35,68", 90, std::nullopt},
      {"12abc", 90, std::nullopt},
      {" 12", 90, std::nullopt},
      {"nan", 90, std::nullopt},
      {"inf", 180, std::nullopt},
      {"1e40", 180, std::nullopt},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(parseCoordinate(c.text, c.limit), c.value);
  }
}

TEST(PlaceText, LabelsLoseControlsAndStayShort) {
  EXPECT_EQ(placeLabel("Chiyoda /Tokyo /JP"), "Chiyoda /Tokyo /JP");
  EXPECT_EQ(placeLabel("Zu\x01ri\nch\x7f /CH"), "Zurich /CH");
  // The literal is split because B is a hex digit and would otherwise extend the \x85 escape.
  EXPECT_EQ(placeLabel("A\xC2\x85" "B"), "AB");  // U+0085, a C1 control
  EXPECT_EQ(placeLabel("Zürich"), "Zürich");

  const std::string longName(10'000, 'x');
  const std::string cut = placeLabel(longName);
  EXPECT_EQ(cut.size(), kMaxPlaceLabelBytes);
  EXPECT_TRUE(cut.ends_with("\xE2\x80\xA6"));

  // Cut on a character boundary: no half of a three-byte character before the ellipsis.
  std::string wide;
  for (int i = 0; i < 100; ++i) wide += "東";
  const std::string wideCut = placeLabel(wide);
  EXPECT_LE(wideCut.size(), kMaxPlaceLabelBytes);
  // The ellipsis takes three bytes itself, so what precedes it must be whole three-byte
  // characters.
  EXPECT_EQ((wideCut.size() - 3) % 3, 0u);
  EXPECT_TRUE(wideCut.ends_with("\xE2\x80\xA6"));
}

TEST(PlaceText, LoggedBodiesAreOneShortLine) {
  EXPECT_EQ(loggableBody("{\"status\":\n\"OK\"}"), "{\"status\": \"OK\"}");
  // A log line shows the escape byte as ?, whereas a label drops control characters.
  EXPECT_EQ(loggableBody("a\x1b[31mb"), "a?[31mb");
  const std::string huge(8u << 20, 'x');
  const std::string line = loggableBody(huge);
  EXPECT_LT(line.size(), 2100u);
  EXPECT_TRUE(line.ends_with("... (8388608 bytes)"));
}

}  // namespace
}  // namespace nocturo
