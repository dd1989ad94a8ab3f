/*
 * Checks the folding that lets differently typed names compare equal, using a table of names and
 * their folded forms.
 */
#include <gtest/gtest.h>

#include "placeservices/embedded/NameFolding.hpp"

namespace nocturo {
namespace {

TEST(NameFolding, AccentsCaseAndMarksFoldAway) {
  struct Case {
    std::string name, folded;
  };
  // Periods and apostrophes vanish, while a hyphen or an invalid byte becomes a space. One letter
  // may turn into two, as ß does into ss, and other scripts keep their letters.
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
      {"a\xff" "b", "a b"},
      {"", ""},
      {"...", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(foldName(c.name), c.folded);
  }
}

}  // namespace
}  // namespace nocturo
