// foldName on the desktop: GLib's case folding and compatibility decomposition.
#include <glib.h>

#include <algorithm>
#include <memory>

#include "placeservices/embedded/FoldingRules.hpp"
#include "placeservices/embedded/NameFolding.hpp"

namespace nocturo {
namespace {

using GString_ = std::unique_ptr<gchar, decltype(&g_free)>;

bool isApostropheOrAccent(gunichar c) { return isFoldedAccent(c) || isFoldedApostrophe(c); }

}  // namespace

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
    if (isApostropheOrAccent(c)) continue;
    if (const char* spelled = spelledOutLetter(c)) {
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
