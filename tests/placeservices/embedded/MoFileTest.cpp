#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "core/Files.hpp"
#include "placeservices/embedded/MoFile.hpp"
#include "support/EngineFixture.hpp"

namespace nocturo {
namespace {

using Messages = std::vector<std::pair<std::string, std::string>>;

// A catalogue as msgfmt writes one, in either byte order.
std::string catalogue(const Messages& messages, bool bigEndian) {
  std::string out;
  auto word = [&](uint32_t v) {
    for (int i = 0; i < 4; ++i) out += static_cast<char>(bigEndian ? v >> (24 - 8 * i) : v >> (8 * i));
  };
  const auto n = static_cast<uint32_t>(messages.size());
  const uint32_t originals = 28, translations = originals + 8 * n;
  uint32_t text = translations + 8 * n;
  word(0x950412de);
  word(0);
  word(n);
  word(originals);
  word(translations);
  word(0);
  word(0);
  std::string texts;
  auto table = [&](bool second) {
    for (const auto& m : messages) {
      const std::string& t = second ? m.second : m.first;
      word(static_cast<uint32_t>(t.size()));
      word(text);
      texts += t + '\0';
      text += static_cast<uint32_t>(t.size() + 1);
    }
  };
  table(false);
  table(true);
  return out + texts;
}

TEST(MoFile, ReadsTheMessagesInEitherByteOrderWithoutTheHeader) {
  testing::TempDir dir;
  const Messages messages = {{"", "Content-Type: text/plain; charset=UTF-8\n"},
                             {"2867714", "München"},
                             {"524901", "Москва"},
                             {"AT.09", "Wien"}};
  for (bool big : {false, true}) {
    SCOPED_TRACE(big ? "big-endian" : "little-endian");
    const std::string path = dir.file("geonames.mo");
    ASSERT_TRUE(Files::writeText(path, catalogue(messages, big)));
    auto read = readMoFile(path);
    ASSERT_TRUE(read) << read.error();
    EXPECT_EQ(*read, Messages(messages.begin() + 1, messages.end()));
  }
}

TEST(MoFile, RefusesWhatIsNotACatalogueOrPointsOutsideItself) {
  testing::TempDir dir;
  const std::string whole = catalogue({{"1", "One"}, {"2", "Two"}}, false);
  std::string farText = whole;
  farText[28 + 4 + 3] = '\x7f';  // the first original's offset
  std::string manyMessages = whole;
  manyMessages[8 + 3] = '\x7f';  // the count
  const std::pair<const char*, std::string> cases[] = {
      {"empty", ""},
      {"not a catalogue", "this is plain text, not a message catalogue"},
      {"cut in the tables", whole.substr(0, 40)},
      {"cut in the texts", whole.substr(0, whole.size() - 3)},
      {"a text far outside", farText},
      {"more messages than the file holds", manyMessages},
  };
  for (const auto& [what, bytes] : cases) {
    SCOPED_TRACE(what);
    const std::string path = dir.file("damaged.mo");
    ASSERT_TRUE(Files::writeText(path, bytes));
    EXPECT_FALSE(readMoFile(path));
  }
  EXPECT_FALSE(readMoFile(dir.file("missing.mo")));
}

}  // namespace
}  // namespace nocturo
