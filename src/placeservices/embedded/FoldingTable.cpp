#include "placeservices/embedded/FoldingTable.hpp"

#include <algorithm>
#include <cstddef>
#include <cstring>

namespace nocturo {
namespace {

using Kind = FoldingTableParts::Kind;

constexpr char kMagic[8] = {'N', 'O', 'C', 'F', 'O', 'L', 'D', '\n'};
constexpr uint32_t kVersion = 1;

struct Header {
  char magic[8];
  uint32_t version, runCount, mappedCount, poolBytes, classCount, compositionCount;
};

// The Hangul syllable block and its jamo (Unicode, chapter 3.12).
constexpr char32_t kSBase = 0xAC00, kLBase = 0x1100, kVBase = 0x1161, kTBase = 0x11A7;
constexpr char32_t kLCount = 19, kVCount = 21, kTCount = 28, kNCount = kVCount * kTCount, kSCount = kLCount * kNCount;

void appendUtf8(std::string& out, char32_t c) {
  if (c < 0x80) {
    out += static_cast<char>(c);
  } else if (c < 0x800) {
    out += static_cast<char>(0xC0 | (c >> 6));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else if (c < 0x10000) {
    out += static_cast<char>(0xE0 | (c >> 12));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (c >> 18));
    out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  }
}

// The character at `at` and its length, or length 0 where GLib's validation stops: a NUL, a
// stray or missing continuation byte, an overlong form, a surrogate, or beyond U+10FFFF. GLib
// then puts U+FFFD for that one byte and goes on with the next.
size_t decodeAt(std::string_view s, size_t at, char32_t& c) {
  const auto byte = [&](size_t i) { return static_cast<unsigned char>(s[i]); };
  const unsigned char b0 = byte(at);
  if (b0 == 0) return 0;
  if (b0 < 0x80) return c = b0, 1;
  size_t length = 0;
  unsigned char low = 0x80, high = 0xBF;  // the second byte's range
  if (b0 >= 0xC2 && b0 <= 0xDF) length = 2, c = b0 & 0x1F;
  else if (b0 >= 0xE0 && b0 <= 0xEF) length = 3, c = b0 & 0x0F, low = b0 == 0xE0 ? 0xA0 : 0x80, high = b0 == 0xED ? 0x9F : 0xBF;
  else if (b0 >= 0xF0 && b0 <= 0xF4) length = 4, c = b0 & 0x07, low = b0 == 0xF0 ? 0x90 : 0x80, high = b0 == 0xF4 ? 0x8F : 0xBF;
  else return 0;
  if (s.size() - at < length) return 0;
  for (size_t i = 1; i < length; ++i) {
    const unsigned char b = byte(at + i);
    if (b < (i == 1 ? low : 0x80) || b > (i == 1 ? high : 0xBF)) return 0;
    c = (c << 6) | (b & 0x3F);
  }
  return length;
}

// The characters of a text this folder made (valid UTF-8).
std::u32string decodeValid(std::string_view s) {
  std::u32string out;
  char32_t c = 0;
  for (size_t at = 0; at < s.size();) {
    const size_t n = decodeAt(s, at, c);
    out += c;
    at += n ? n : 1;
  }
  return out;
}

// Words of `count` u32 at `at`, or false when they do not fit.
bool words(std::string_view bytes, size_t& at, size_t count, std::vector<uint32_t>& out) {
  if (count > (bytes.size() - at) / 4) return false;
  out.resize(count);
  std::memcpy(out.data(), bytes.data() + at, count * 4);
  at += count * 4;
  return true;
}

// The separators of a folded text made single spaces, none at either end, as foldName's
// "pending space" does.
class FoldedText {
 public:
  void separator() { pending_ = true; }
  void piece(std::string_view text) {
    if (pending_ && !out_.empty()) out_ += ' ';
    pending_ = false;
    out_ += text;
  }
  // A mapped form: pieces between the spaces that stand for separators.
  void form(std::string_view text) {
    for (size_t start = 0; start <= text.size();) {
      size_t end = text.find(' ', start);
      if (end == std::string_view::npos) end = text.size();
      if (end > start) piece(text.substr(start, end - start));
      if (end < text.size()) separator();
      start = end + 1;
    }
  }
  std::string& text() { return out_; }

 private:
  std::string out_;
  bool pending_ = false;
};

}  // namespace

std::string writeFoldingTable(const FoldingTableParts& parts) {
  std::vector<uint32_t> runs, mapped, classes;
  std::string pool;
  for (const auto& r : parts.runs) runs.push_back(static_cast<uint32_t>(r.start) << 8 | static_cast<uint8_t>(r.kind));
  for (const auto& [c, form] : parts.mapped) {
    mapped.push_back(c);
    mapped.push_back(static_cast<uint32_t>(pool.size()) << 8 | static_cast<uint32_t>(form.size()));
    pool += form;
  }
  const uint32_t poolBytes = static_cast<uint32_t>(pool.size());
  while (pool.size() % 4) pool += '\0';
  for (const auto& [c, cc] : parts.classes) classes.push_back(static_cast<uint32_t>(c) << 8 | cc);
  Header h{};
  std::memcpy(h.magic, kMagic, sizeof kMagic);
  h.version = kVersion;
  h.runCount = static_cast<uint32_t>(runs.size());
  h.mappedCount = static_cast<uint32_t>(parts.mapped.size());
  h.poolBytes = poolBytes;
  h.classCount = static_cast<uint32_t>(classes.size());
  h.compositionCount = static_cast<uint32_t>(parts.compositions.size());
  std::string out(reinterpret_cast<const char*>(&h), sizeof h);
  auto put = [&](const std::vector<uint32_t>& w) { out.append(reinterpret_cast<const char*>(w.data()), w.size() * 4); };
  put(runs);
  put(mapped);
  out += pool;
  put(classes);
  for (const auto& k : parts.compositions) put({k.first, k.second, k.composite});
  return out;
}

Result<FoldingTable> FoldingTable::parse(std::string_view bytes) {
  Header h;
  if (bytes.size() < sizeof h) return Error{"not a folding table"};
  std::memcpy(&h, bytes.data(), sizeof h);
  if (std::memcmp(h.magic, kMagic, sizeof kMagic) != 0 || h.version != kVersion) return Error{"not a folding table"};
  FoldingTable t;
  size_t at = sizeof h;
  std::vector<uint32_t> pairs;
  const size_t paddedPool = (size_t{h.poolBytes} + 3) / 4;
  std::vector<uint32_t> pool;
  if (!words(bytes, at, h.runCount, t.runs_) || !words(bytes, at, size_t{h.mappedCount} * 2, t.mapped_) ||
      !words(bytes, at, paddedPool, pool) || !words(bytes, at, h.classCount, t.classes_) ||
      !words(bytes, at, size_t{h.compositionCount} * 3, pairs))
    return Error{"the folding table is cut short"};
  t.pool_.assign(reinterpret_cast<const char*>(pool.data()), h.poolBytes);
  if (t.runs_.empty() || t.runs_.front() >> 8 != 0) return Error{"the folding table does not start at U+0000"};
  for (size_t i = 0; i < t.runs_.size(); ++i)
    if ((t.runs_[i] & 0xFF) > static_cast<uint8_t>(Kind::Hangul) || (i > 0 && t.runs_[i] >> 8 <= t.runs_[i - 1] >> 8))
      return Error{"the folding table's runs are out of order"};
  for (size_t i = 1; i < t.mapped_.size(); i += 2) {
    if ((t.mapped_[i] >> 8) + (t.mapped_[i] & 0xFF) > t.pool_.size()) return Error{"a form outside the folding table"};
    if (i > 1 && t.mapped_[i - 1] <= t.mapped_[i - 3]) return Error{"the folding table's forms are out of order"};
  }
  if (!std::is_sorted(t.classes_.begin(), t.classes_.end())) return Error{"the folding table's classes are out of order"};
  for (size_t i = 0; i < pairs.size(); i += 3) t.compositions_.push_back({pairs[i], pairs[i + 1], pairs[i + 2]});
  if (!std::is_sorted(t.compositions_.begin(), t.compositions_.end(), [](const auto& x, const auto& y) {
        return std::pair{x.first, x.second} < std::pair{y.first, y.second};
      }))
    return Error{"the folding table's compositions are out of order"};
  return t;
}

FoldingTableParts::Kind FoldingTable::kindOf(char32_t c) const {
  const auto it = std::upper_bound(runs_.begin(), runs_.end(), c, [](char32_t v, uint32_t run) { return v < run >> 8; });
  return static_cast<Kind>(*(it - 1) & 0xFF);  // runs_ begins at U+0000, so `it` is past the first
}

std::string_view FoldingTable::mappedForm(char32_t c) const {
  size_t lo = 0, hi = mapped_.size() / 2;
  while (lo < hi) {
    const size_t mid = (lo + hi) / 2;
    if (mapped_[2 * mid] < c) lo = mid + 1;
    else hi = mid;
  }
  if (lo == mapped_.size() / 2 || mapped_[2 * lo] != c) return " ";  // not in the table: a separator
  const uint32_t at = mapped_[2 * lo + 1];
  return std::string_view(pool_).substr(at >> 8, at & 0xFF);
}

uint8_t FoldingTable::combiningClass(char32_t c) const {
  const auto it = std::lower_bound(classes_.begin(), classes_.end(), static_cast<uint32_t>(c) << 8);
  return it != classes_.end() && *it >> 8 == c ? static_cast<uint8_t>(*it & 0xFF) : 0;
}

char32_t FoldingTable::compose(char32_t a, char32_t b) const {
  if (a >= kLBase && a < kLBase + kLCount && b >= kVBase && b < kVBase + kVCount)
    return kSBase + ((a - kLBase) * kVCount + (b - kVBase)) * kTCount;
  if (a >= kSBase && a < kSBase + kSCount && (a - kSBase) % kTCount == 0 && b > kTBase && b < kTBase + kTCount)
    return a + (b - kTBase);
  const auto it = std::lower_bound(compositions_.begin(), compositions_.end(), std::pair{a, b},
                                   [](const FoldingTableParts::Composition& k, std::pair<char32_t, char32_t> v) {
                                     return std::pair{k.first, k.second} < v;
                                   });
  return it != compositions_.end() && it->first == a && it->second == b ? it->composite : 0;
}

// GLib's NFC of a text whose characters have no canonical decomposition left: the marks of each
// run put in combining-class order, then each joined to the starter before it when nothing
// between them blocks it.
std::string FoldingTable::composed(const std::string& decomposed) const {
  std::u32string w = decodeValid(decomposed);
  for (size_t start = 0; start < w.size();) {
    size_t end = start;
    while (end < w.size() && combiningClass(w[end]) != 0) ++end;
    std::stable_sort(w.begin() + static_cast<std::ptrdiff_t>(start), w.begin() + static_cast<std::ptrdiff_t>(end),
                     [&](char32_t x, char32_t y) { return combiningClass(x) < combiningClass(y); });
    start = end + 1;
  }
  size_t lastStart = 0;
  int lastClass = 0;
  for (size_t i = 0; i < w.size(); ++i) {
    const int cc = combiningClass(w[i]);
    if (i > 0 && (lastClass == 0 || lastClass < cc)) {
      if (const char32_t joined = compose(w[lastStart], w[i])) {
        w[lastStart] = joined;
        w.erase(i, 1);
        --i;
        lastClass = i == lastStart ? 0 : combiningClass(w[i]);
        continue;
      }
    }
    if (cc == 0) lastStart = i;
    lastClass = cc;
  }
  std::string out;
  for (const char32_t c : w) appendUtf8(out, c);
  return out;
}

std::string FoldingTable::fold(std::string_view utf8) const {
  FoldedText folded;
  std::string letter;
  char32_t c = 0;
  for (size_t at = 0; at < utf8.size();) {
    const size_t n = decodeAt(utf8, at, c);
    at += n ? n : 1;
    if (!n) {
      folded.separator();
      continue;
    }
    switch (kindOf(c)) {
      case Kind::Keep:
        letter.clear();
        appendUtf8(letter, c);
        folded.piece(letter);
        break;
      case Kind::Space: folded.separator(); break;
      case Kind::Drop: break;
      case Kind::Mapped: folded.form(mappedForm(c)); break;
      case Kind::Hangul: {
        const char32_t s = c - kSBase;
        letter.clear();
        appendUtf8(letter, kLBase + s / kNCount);
        appendUtf8(letter, kVBase + s % kNCount / kTCount);
        if (s % kTCount) appendUtf8(letter, kTBase + s % kTCount);
        folded.piece(letter);
        break;
      }
    }
  }
  std::string& out = folded.text();
  if (std::any_of(out.begin(), out.end(), [](char b) { return static_cast<unsigned char>(b) >= 0x80; }))
    return composed(out);
  return std::move(out);
}

}  // namespace nocturo
