#include <gtest/gtest.h>

#include "placeservices/embedded/EditDistance.hpp"

namespace nocturo {
namespace {

TEST(EditDistance, CountsInsertionsDeletionsChangesAndSwapsUpToTheLimit) {
  struct Case {
    const char *a, *b;
    int limit, edits;
  };
  const Case cases[] = {
      {"london", "london", 2, 0},
      {"lodnon", "london", 2, 1},   // neighbours swapped: one edit, not two
      {"nwe york", "new york", 2, 1},
      {"amsterdm", "amsterdam", 2, 1},
      {"barcelonna", "barcelona", 2, 1},
      {"bangkog", "bangkok", 2, 1},
      {"sna fransisco", "san francisco", 2, 2},
      {"lndnoo", "london", 2, 3},   // beyond the limit: limit + 1
      {"abc", "xyz", 1, 2},
      {"", "abc", 5, 3},
      {"abc", "", 1, 2},
      {"мосвка", "москва", 1, 1},  // characters, not bytes
      {"東京", "東京都", 1, 1},
      {"ca", "abc", 3, 3},          // a swap is not edited again (optimal string alignment)
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.a) + " / " + c.b);
    EXPECT_EQ(editsWithin(codePoints(c.a), codePoints(c.b), c.limit), c.edits);
    EXPECT_EQ(editsWithin(codePoints(c.b), codePoints(c.a), c.limit), c.edits);
  }
}

TEST(EditDistance, CharactersOfUtf8) {
  EXPECT_EQ(codePoints("aé東"), std::u32string(U"aé東"));
  EXPECT_EQ(characterCount("aé東😀"), 4u);
  EXPECT_EQ(codePoints(""), std::u32string());
}

}  // namespace
}  // namespace nocturo
