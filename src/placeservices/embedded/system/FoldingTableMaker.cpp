// The folding table, made with GLib's Unicode tables.
#include "placeservices/embedded/system/FoldingTableMaker.hpp"

#include <glib.h>

#include <algorithm>
#include <memory>

#include "placeservices/embedded/FoldingRules.hpp"

namespace nocturo {
namespace {

using Kind = FoldingTableParts::Kind;
using GString_ = std::unique_ptr<gchar, decltype(&g_free)>;

constexpr char32_t kLast = 0x10FFFF;
constexpr char32_t kSyllables = 0xAC00, kSyllableCount = 11172;

std::string utf8Of(gunichar c) {
  char bytes[7] = {};
  return std::string(bytes, static_cast<size_t>(g_unichar_to_utf8(c, bytes)));
}

// What foldName's loop makes of one character before its separators are joined: its case
// folding decomposed, each part kept, spelled out, dropped, or a separator (one space).
std::string foldedAlone(gunichar c) {
  const std::string text = utf8Of(c);
  GString_ folded(g_utf8_casefold(text.data(), static_cast<gssize>(text.size())), g_free);
  GString_ decomposed(g_utf8_normalize(folded.get(), -1, G_NORMALIZE_NFKD), g_free);
  std::string out;
  for (const gchar* p = decomposed.get(); *p; p = g_utf8_next_char(p)) {
    const gunichar d = g_utf8_get_char(p);
    if (isFoldedAccent(d) || isFoldedApostrophe(d)) continue;
    if (const char* spelled = spelledOutLetter(d)) {
      out += spelled;
    } else if (d != 0xFFFD && (g_unichar_isalnum(d) || g_unichar_ismark(d))) {
      out += utf8Of(d);
    } else if (out.empty() || out.back() != ' ') {
      out += ' ';
    }
  }
  return out;
}

// A syllable's jamo, as its compatibility decomposition gives them.
std::string jamoOf(gunichar c) {
  gunichar parts[4];
  const gsize n = g_unichar_fully_decompose(c, TRUE, parts, 4);
  std::string out;
  for (gsize i = 0; i < n; ++i) out += utf8Of(parts[i]);
  return out;
}

Kind kindOf(gunichar c, const std::string& alone) {
  if (c >= kSyllables && c < kSyllables + kSyllableCount && alone == jamoOf(c)) return Kind::Hangul;
  if (alone == " ") return Kind::Space;  // before Keep: the space itself is a separator
  if (alone == utf8Of(c)) return Kind::Keep;
  if (alone.empty()) return Kind::Drop;
  return Kind::Mapped;
}

}  // namespace

FoldingTableParts makeFoldingTable() {
  FoldingTableParts parts;
  for (char32_t c = 0; c <= kLast; ++c) {
    // NUL and the surrogates never reach the table: foldName reads them as invalid bytes.
    const bool encodable = c != 0 && (c < 0xD800 || c > 0xDFFF);
    const std::string alone = encodable ? foldedAlone(c) : " ";
    const Kind kind = encodable ? kindOf(c, alone) : Kind::Space;
    if (parts.runs.empty() || parts.runs.back().kind != kind) parts.runs.push_back({c, kind});
    if (kind == Kind::Mapped) parts.mapped.emplace_back(c, alone);
    if (const int cc = g_unichar_combining_class(c); cc != 0) parts.classes.emplace_back(c, static_cast<uint8_t>(cc));
    gunichar a = 0, b = 0, composite = 0;
    if (c < kSyllables || c >= kSyllables + kSyllableCount)  // syllables compose by the algorithm
      if (g_unichar_decompose(c, &a, &b) && b != 0 && g_unichar_compose(a, b, &composite) && composite == c)
        parts.compositions.push_back({a, b, c});
  }
  std::sort(parts.compositions.begin(), parts.compositions.end(), [](const auto& x, const auto& y) {
    return std::pair{x.first, x.second} < std::pair{y.first, y.second};
  });
  return parts;
}

}  // namespace nocturo
