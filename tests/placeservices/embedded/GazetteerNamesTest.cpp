// The names people type, against the real gazetteer with its translations: the English name,
// a name in another language or script, the common spellings, and names typed a few edits off.
#include <gtest/gtest.h>

#include "placeservices/embedded/EmbeddedPlaceService.hpp"
#include "placeservices/embedded/Gazetteer.hpp"

namespace nocturo {
namespace {

std::string describe(const Gazetteer::Match& m) {
  return std::string(m.otherName.empty() ? "" : std::string(m.otherName) + " = ") + m.place->name + ", " +
         m.place->countryCode;
}

std::vector<std::string> found(const std::string& typed) {
  std::vector<std::string> out;
  for (const Gazetteer::Match& m : forwardMatches(Gazetteer::shared(), typed)) out.push_back(describe(m));
  return out;
}

struct Case {
  const char* typed;
  const char* first;  // "other name = English name, country code"
};

void expectFirst(const std::vector<Case>& cases) {
  for (const Case& c : cases) {
    SCOPED_TRACE(c.typed);
    const auto matches = found(c.typed);
    ASSERT_FALSE(matches.empty());
    EXPECT_EQ(matches.front(), c.first);
  }
}

TEST(GazetteerNames, NamesInOtherLanguagesAndScriptsFindTheirPlaces) {
  expectFirst({
      {"München", "München = Munich, DE"},
      {"Muenchen", "München = Munich, DE"},
      {"Köln", "Köln = Cologne, DE"},
      {"Koeln", "Köln = Cologne, DE"},
      {"Wien", "Wien = Vienna, AT"},
      {"Москва", "Москва = Moscow, RU"},
      {"москва", "Москва = Moscow, RU"},
      {"東京", "東京都 = Tokyo, JP"},
      {"Zuerich", "Zurich, CH"},
      {"Zürich", "Zurich, CH"},
      // A dozen more, in Latin, Cyrillic, Greek, Arabic, Hebrew, Han, Hangul, Devanagari, Thai.
      {"Praha", "Praha = Prague, CZ"},
      {"Lisboa", "Lisboa = Lisbon, PT"},
      {"Warszawa", "Warszawa = Warsaw, PL"},
      {"Firenze", "Firenze = Florence, IT"},
      {"Київ", "Київ = Kyiv, UA"},
      {"Αθήνα", "Αθήνα = Athens, GR"},
      {"القاهرة", "القاهرة = Cairo, EG"},
      {"ירושלים", "ירושלים = Jerusalem, IL"},
      {"北京", "北京 = Beijing, CN"},
      {"서울", "서울특별시 = Seoul, KR"},
      {"मुम्बई", "मुम्बई = Mumbai, IN"},
      {"กรุงเทพมหานคร", "กรุงเทพมหานคร = Bangkok, TH"},
      {"London", "London, GB"},
  });
}

TEST(GazetteerNames, CommonFormsOfTheSameName) {
  expectFirst({
      {"St. Petersburg", "Saint Petersburg, RU"},
      {"Saint Petersburg", "Saint Petersburg, RU"},
      {"Sankt Petersburg", "Saint Petersburg, RU"},
      {"Mount Isa", "Mount Isa, AU"},
      {"Mt. Isa", "Mount Isa, AU"},
      {"Duesseldorf", "Düsseldorf, DE"},
  });
  // The same name in several countries, the larger town first.
  const auto petersburg = found("St. Petersburg");
  ASSERT_GE(petersburg.size(), 2u);
  EXPECT_EQ(petersburg[1], "St. Petersburg, US");
}

TEST(GazetteerNames, MisspellingsWithinTheEditLimitFindTheNearestName) {
  expectFirst({
      {"Lodnon", "London, GB"},       // two letters swapped: one edit
      {"Nwe York", "New York, US"},
      {"Londno", "London, GB"},
      {"Prais", "Paris, FR"},
      {"Amsterdm", "Amsterdam, NL"},   // one left out
      {"Barcelonna", "Barcelona, ES"},  // one put in
      {"Bangkog", "Bangkok, TH"},       // one changed
      {"Melborne", "Melbourne, AU"},
      {"Sna Fransisco", "San Francisco, US"},  // two edits in a long name
      {"Мосвка", "Москва = Moscow, RU"},
  });
}

TEST(GazetteerNames, MisspellingsBeyondTheEditLimitFindNothing) {
  for (const char* typed : {"Lodnonxx",      // three edits from London
                            "Prsi",          // two edits in a short name
                            "Qx",            // too short to be near anything
                            "Xyzzyqwv", "Nwe Yrok Ctiy"}) {
    SCOPED_TRACE(typed);
    EXPECT_EQ(found(typed), std::vector<std::string>{});
  }
}

TEST(GazetteerNames, EditLimitGrowsWithTheText) {
  EXPECT_EQ(Gazetteer::editLimit(2), 0);
  EXPECT_EQ(Gazetteer::editLimit(3), 1);
  EXPECT_EQ(Gazetteer::editLimit(5), 1);
  EXPECT_EQ(Gazetteer::editLimit(6), 2);
}

TEST(GazetteerNames, MoreThanThreeOnlyWhenAllMatchAsWellAsTheFirst) {
  EXPECT_EQ(found("Springfield").size(), 5u);  // five towns of that very name
  EXPECT_EQ(found("Tokyo"), (std::vector<std::string>{"Tokyo, JP", "Nishi-Tokyo-shi, JP"}));
  EXPECT_LE(found("a").size(), 5u);
}

}  // namespace
}  // namespace nocturo
