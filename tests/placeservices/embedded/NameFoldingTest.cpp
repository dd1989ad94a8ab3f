#include <gtest/gtest.h>

#include "placeservices/embedded/NameFolding.hpp"

namespace nocturo {
namespace {

TEST(NameFolding, AccentsCaseAndMarksFoldAway) {
  struct Case {
    std::string name, folded;
  };
  const Case cases[] = {
      {"Zürich", "zurich"},
      {"ZURICH", "zurich"},
      {"Zu\xCC\x88rich", "zurich"},  // u + combining diaeresis
      {"São Paulo", "sao paulo"},
      {"St. John's", "st johns"},
      {"St John\xE2\x80\x99s", "st johns"},
      {"Saint-Étienne", "saint etienne"},
      {"Kraków", "krakow"},
      {"Łódź", "lodz"},
      {"Straße", "strasse"},
      {"Ørsted", "orsted"},
      {"Reykjavík", "reykjavik"},
      {"İstanbul", "istanbul"},
      {"Þórshöfn", "thorshofn"},
      {"  New   York  ", "new york"},
      {"東京", "東京"},
      {"Москва", "москва"},
      {"मुंबई", "मुंबई"},                // vowel signs stay: "मबई" would be another word
      {"がっこう", "がっこう"},        // kana voicing marks stay
      {"יְרוּשָׁלַיִם", "ירושלים"},  // Hebrew vowel points go
      {"القَاهِرَة", "القاهرة"},      // Arabic vowel marks go
      {"a\xff" "b", "a b"},
      {"", ""},
      {"...", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(foldName(c.name), c.folded);
  }
}

TEST(NameFolding, MatchKeysMakeTheCommonSpellingsOne) {
  struct Case {
    std::string a, b;
  };
  const Case same[] = {
      {"St. Petersburg", "Saint Petersburg"},
      {"Sankt Gallen", "St. Gallen"},
      {"Ste-Foy", "Sainte Foy"},
      {"Mt. Isa", "Mount Isa"},
      {"Ft Worth", "Fort Worth"},
      {"Zuerich", "Zürich"},
      {"Koeln", "Köln"},
      {"Duesseldorf", "Düsseldorf"},
      {"Goeteborg", "Göteborg"},
      {"Jaemsae", "Jämsä"},
      {"ZUERICH", "zurich"},
  };
  for (const Case& c : same) {
    SCOPED_TRACE(c.a + " / " + c.b);
    EXPECT_EQ(matchKey(c.a), matchKey(c.b));
  }
  // Only whole words are abbreviations: "Stuttgart" and "Mountain View" keep their letters.
  EXPECT_EQ(matchKey("Stuttgart"), "stuttgart");
  EXPECT_EQ(matchKey("Mountain View"), "mountain view");
  EXPECT_EQ(matchKey("Москва"), "москва");
  EXPECT_EQ(matchKey(""), "");
}

}  // namespace
}  // namespace nocturo
