// The match key over the folded name; foldName itself comes from the build's folder (GLib on
// the desktop, the shipped folding table in the browser).
#include "placeservices/embedded/NameFolding.hpp"

namespace nocturo {
namespace {

// Abbreviations that stand for a whole word, written out.
const char* writtenOut(std::string_view word) {
  if (word == "st" || word == "sankt") return "saint";
  if (word == "ste") return "sainte";
  if (word == "mt") return "mount";
  if (word == "ft") return "fort";
  return nullptr;
}

// German umlauts written with a following "e" where the letter is missing.
std::string withoutUmlautE(std::string_view word) {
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
    out += whole ? std::string(whole) : withoutUmlautE(word);
    start = end + 1;
  }
  return out;
}

}  // namespace nocturo
