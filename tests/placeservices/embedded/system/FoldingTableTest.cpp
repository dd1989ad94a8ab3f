#include <glib.h>
#include <gtest/gtest.h>

#include <cstring>
#include <random>

#include "placeservices/embedded/FoldingTable.hpp"
#include "placeservices/embedded/NameFolding.hpp"
#include "placeservices/embedded/system/FoldingTableMaker.hpp"

namespace nocturo {
namespace {

std::string utf8Of(gunichar c) {
  char bytes[7] = {};
  return std::string(bytes, static_cast<size_t>(g_unichar_to_utf8(c, bytes)));
}

// The table this machine's GLib makes, written and read back as the browser reads it.
class FoldingTableTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    bytes_ = new std::string(writeFoldingTable(makeFoldingTable()));
    auto parsed = FoldingTable::parse(*bytes_);
    ASSERT_TRUE(parsed) << parsed.error();
    table_ = new FoldingTable(std::move(*parsed));
  }
  static void TearDownTestSuite() {
    delete table_;
    delete bytes_;
  }
  static const FoldingTable& table() { return *table_; }
  static std::string* bytes_;
  static FoldingTable* table_;
};
std::string* FoldingTableTest::bytes_ = nullptr;
FoldingTable* FoldingTableTest::table_ = nullptr;

TEST_F(FoldingTableTest, FoldsTypedNamesAsGlibDoes) {
  const char* queries[] = {"München", "Zuerich", "Москва", "東京", "São Paulo", "St. Petersburg", "Zürich", "ZÜRICH",
                           "Zu\xCC\x88rich", "St John\xE2\x80\x99s", "Saint-Étienne", "Łódź", "Straße", "Ørsted",
                           "İstanbul", "Þórshöfn", "  New   York  ", "मुंबई", "がっこう", "ｶﾞｯｺｳ", "서울특별시",
                           "\xE1\x84\x89\xE1\x85\xA5\xE1\x84\x8B\xE1\x85\xAE\xE1\x86\xAF",  // 서울 as jamo
                           "יְרוּשָׁלַיִם", "القَاهِرَة", "Ἀθῆναι", "Hà Nội", "Ǆakovo", "ﬁnland", "½ moon", "Ⅻ",
                           "กรุงเทพมหานคร", "a\xff" "b", "\xC3" "A", "\xED\xA0\x80x", "\xF4\x90\x80\x80y",
                           "", "...", "'", "x\xCC\x81\xCC\xA3y", "ḍ̇", "ǖ"};
  for (const char* q : queries) {
    const std::string typed = q;
    SCOPED_TRACE(typed);
    EXPECT_EQ(table().fold(typed), foldName(typed));
  }
  EXPECT_EQ(table().fold(std::string("a\0b", 3)), foldName(std::string("a\0b", 3)));
  EXPECT_EQ(table().fold("München"), "munchen");
  EXPECT_EQ(table().fold("東京"), "東京");
}

// Every assigned character alone, between letters, and before the marks that stay or go.
TEST_F(FoldingTableTest, FoldsEveryAssignedCharacterAsGlibDoes) {
  const std::string contexts[][2] = {{"", ""}, {"a", "b"}, {"", "\xCC\x81"}, {"\xE3\x81\x8B", ""}, {"", "\xE3\x82\x99"},
                                     {"\xE1\x84\x80", "\xE1\x86\xA8"}};
  size_t assigned = 0, differing = 0;
  for (gunichar c = 1; c <= 0x10FFFF; ++c) {
    if (g_unichar_type(c) == G_UNICODE_UNASSIGNED || g_unichar_type(c) == G_UNICODE_SURROGATE) continue;
    ++assigned;
    const std::string letter = utf8Of(c);
    for (const auto& [before, after] : contexts) {
      const std::string text = before + letter + after;
      if (table().fold(text) == foldName(text)) continue;
      if (++differing <= 20) ADD_FAILURE() << "U+" << std::hex << c << " in \"" << text << "\": " << table().fold(text)
                                           << " != " << foldName(text);
    }
  }
  EXPECT_EQ(differing, 0u);
  EXPECT_GT(assigned, 250000u);  // GLib 2.74 knows Unicode 15 (some 280,000 with the private use areas)
}

// Strings of letters, marks of both kinds, jamo, separators and broken bytes in every order.
TEST_F(FoldingTableTest, FoldsMixedStringsAsGlibDoes) {
  const char* pieces[] = {"a", "E", "\xCC\x81", "\xCC\xA3", "\xCC\x88", "\xE0\xA4\xAE", "\xE0\xA5\x81", "\xE0\xA4\x82",
                          "\xE3\x81\x8B", "\xE3\x82\x99", "\xE3\x82\x9A", "\xE1\x84\x80", "\xE1\x85\xA1",
                          "\xE1\x86\xA8", "\xEA\xB0\x80", " ", "-", "'", "\xFF", "\xC3", "\xD7\x91", "\xD6\xBC",
                          "\xE0\xB8\x81", "\xE0\xB9\x88", "\xC3\x9F", "\xEF\xAC\x81", "\xE2\x85\xAB", "\xCD\x85",
                          "\xE0\xBD\xB1", "\xE0\xBD\xB2", "\xE0\xBE\x80", "\xE0\xAD\x87", "\xE0\xAC\xBE"};
  std::mt19937 random(20260101);
  std::uniform_int_distribution<size_t> pick(0, std::size(pieces) - 1), length(1, 8);
  for (int i = 0; i < 20000; ++i) {
    std::string text;
    for (size_t n = length(random); n > 0; --n) text += pieces[pick(random)];
    SCOPED_TRACE(text);
    ASSERT_EQ(table().fold(text), foldName(text));
  }
}

TEST_F(FoldingTableTest, ComposesAsGlibDoes) {
  for (gunichar c = 1; c <= 0x10FFFF; ++c) {
    const int cc = g_unichar_combining_class(c);
    if (cc != 0 || c % 97 == 0) {
      ASSERT_EQ(table().combiningClass(c), cc) << std::hex << c;
    }
  }
  // Every pair of a first and a second character of the compositions, and the jamo.
  std::vector<gunichar> firsts, seconds;
  for (gunichar c = 1; c <= 0x10FFFF; ++c) {
    gunichar a = 0, b = 0;
    if (g_unichar_decompose(c, &a, &b) && b != 0) {
      firsts.push_back(a);
      seconds.push_back(b);
    }
  }
  for (gunichar c : {0x1100u, 0x1112u, 0x1161u, 0x1175u, 0x11A7u, 0x11A8u, 0x11C2u, 0xAC00u, 0xAC01u, 0xD7A3u, 0x0041u}) {
    firsts.push_back(c);
    seconds.push_back(c);
  }
  std::sort(seconds.begin(), seconds.end());
  seconds.erase(std::unique(seconds.begin(), seconds.end()), seconds.end());
  std::sort(firsts.begin(), firsts.end());
  firsts.erase(std::unique(firsts.begin(), firsts.end()), firsts.end());
  for (gunichar a : firsts)
    for (gunichar b : seconds) {
      gunichar composite = 0;
      if (!g_unichar_compose(a, b, &composite)) composite = 0;
      ASSERT_EQ(table().compose(a, b), composite) << std::hex << a << " + " << b;
    }
}

TEST_F(FoldingTableTest, IsSmallEnoughToShip) {
  EXPECT_LT(bytes_->size(), 256u * 1024);
}

TEST_F(FoldingTableTest, RefusesWhatIsNotATable) {
  std::string shortened = bytes_->substr(0, bytes_->size() - 3);
  std::string otherVersion = *bytes_;
  otherVersion[8] = 99;
  // The first mapped form's offset moved past the pool.
  std::string pointingOutside = *bytes_;
  uint32_t runCount = 0;
  std::memcpy(&runCount, pointingOutside.data() + 12, 4);
  const uint32_t farAway = 0xFFFFFF01;
  std::memcpy(pointingOutside.data() + 32 + 4 * size_t{runCount} + 4, &farAway, 4);
  // The second run moved before the first.
  std::string runsOutOfOrder = *bytes_;
  const uint32_t early = 0;
  std::memcpy(runsOutOfOrder.data() + 32 + 4, &early, 4);
  const std::pair<const char*, std::string> cases[] = {
      {"empty", ""}, {"cut short", shortened}, {"another version", otherVersion}, {"text", "NOCFOLD\nhello"},
      {"a form outside the pool", pointingOutside}, {"runs out of order", runsOutOfOrder}};
  for (const auto& [what, bytes] : cases) {
    SCOPED_TRACE(what);
    EXPECT_FALSE(FoldingTable::parse(bytes));
  }
}

}  // namespace
}  // namespace nocturo
