#include "placeservices/embedded/NameFolding.hpp"

#include <glib.h>

#include <algorithm>
#include <memory>

namespace nocturo {
namespace {

using GString_ = std::unique_ptr<gchar, decltype(&g_free)>;

// Letters without a decomposition that English spelling writes with plain letters.
const char* spelledOut(gunichar c) {
  switch (c) {
    case 0x00F8: return "o";   // ø
    case 0x00E6: return "ae";  // æ
    case 0x0153: return "oe";  // œ
    case 0x0142: return "l";   // ł
    case 0x0111: return "d";   // đ
    case 0x00F0: return "d";   // ð
    case 0x00FE: return "th";  // þ
    case 0x0131: return "i";   // dotless ı
    case 0x0127: return "h";   // ħ
    case 0x0167: return "t";   // ŧ
    default: return nullptr;
  }
}

// Marks that people leave out when they type: the accents of the Latin, Greek and Cyrillic
// letters, and the vowel points of Hebrew and Arabic. The vowel signs of the Indic and Thai
// scripts and the voicing marks of kana are letters' parts that change the word, and stay.
bool isAccent(gunichar c) {
  return (c >= 0x0300 && c <= 0x036F) || (c >= 0x1AB0 && c <= 0x1AFF) || (c >= 0x1DC0 && c <= 0x1DFF) ||
         (c >= 0x20D0 && c <= 0x20FF) || (c >= 0xFE20 && c <= 0xFE2F) || (c >= 0x0483 && c <= 0x0489) ||
         (c >= 0x0591 && c <= 0x05C7) || (c >= 0x064B && c <= 0x065F) || c == 0x0670;
}

bool isApostrophe(gunichar c) {
  return c == '\'' || c == '`' || c == 0x2019 || c == 0x2018 || c == 0x02BC || c == 0x02BB || c == 0x00B4;
}

// Abbreviations that stand for a whole word, written out.
const char* writtenOut(std::string_view word) {
  if (word == "st" || word == "sankt") return "saint";
  if (word == "ste") return "sainte";
  if (word == "mt") return "mount";
  if (word == "ft") return "fort";
  return nullptr;
}

// German umlauts written with a following "e" where the letter is missing.
std::string withoutUmlautE(std::string word) {
  std::string out;
  out.reserve(word.size());
  for (size_t i = 0; i < word.size(); ++i) {
    out += word[i];
    const char c = word[i];
    if ((c == 'u' || c == 'a' || c == 'o') && i + 1 < word.size() && word[i + 1] == 'e') ++i;
  }
  return out;
}

}  // namespace

std::string matchKey(std::string_view utf8) {
  const std::string folded = foldName(utf8);
  std::string out;
  for (size_t start = 0; start < folded.size();) {
    size_t end = folded.find(' ', start);
    if (end == std::string::npos) end = folded.size();
    const std::string_view word(folded.data() + start, end - start);
    if (!out.empty()) out += ' ';
    const char* whole = writtenOut(word);
    out += whole ? std::string(whole) : withoutUmlautE(std::string(word));
    start = end + 1;
  }
  return out;
}

std::string foldName(std::string_view utf8) {
  GString_ valid(g_utf8_make_valid(utf8.data(), static_cast<gssize>(utf8.size())), g_free);
  GString_ folded(g_utf8_casefold(valid.get(), -1), g_free);
  GString_ decomposed(g_utf8_normalize(folded.get(), -1, G_NORMALIZE_NFKD), g_free);
  std::string out;
  if (!decomposed) return out;
  bool pendingSpace = false;
  auto append = [&](const char* text) {
    if (pendingSpace && !out.empty()) out += ' ';
    pendingSpace = false;
    out += text;
  };
  for (const gchar* p = decomposed.get(); *p; p = g_utf8_next_char(p)) {
    const gunichar c = g_utf8_get_char(p);
    if (isAccent(c) || isApostrophe(c)) continue;
    if (const char* spelled = spelledOut(c)) {
      append(spelled);
    } else if (c != 0xFFFD && (g_unichar_isalnum(c) || g_unichar_ismark(c))) {  // U+FFFD: an invalid byte
      char letter[7] = {};
      g_unichar_to_utf8(c, letter);
      append(letter);
    } else {
      pendingSpace = true;
    }
  }
  // The marks that stay are put back on their letters ("か" + voicing mark is "が" again).
  if (std::any_of(out.begin(), out.end(), [](char c) { return static_cast<unsigned char>(c) >= 0x80; }))
    if (GString_ composed(g_utf8_normalize(out.c_str(), -1, G_NORMALIZE_NFC), g_free); composed) out = composed.get();
  return out;
}

}  // namespace nocturo
