#pragma once
// foldName without GLib: what GLib's case folding, compatibility decomposition and our folding
// rules make of each code point, and what its canonical composition needs (combining classes and
// composition pairs), made once with GLib (FoldingTableMaker) and read back as one compact file.
// A typed text folds to the same key as GLib folds it: each character's folded form in turn, the
// separators between them made single spaces, then GLib's canonical composition.
//
// Layout (little-endian):
//   header   "NOCFOLD\n", format version, run count, mapped count, pool bytes, class count,
//            composition count (u32 each)
//   runs     run count × u32: first code point << 8 | kind, in code point order from 0
//   mapped   per code point of a Mapped run: code point, pool offset << 8 | length (u32 each)
//   pool     the mapped forms (UTF-8, a space for each separator), padded to 4 bytes
//   classes  per code point of nonzero combining class: code point << 8 | class (u32)
//   pairs    per primary composite: first, second, composite (u32 each), sorted
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/Result.hpp"

namespace nocturo {

struct FoldingTableParts {
  enum class Kind : uint8_t {
    Keep = 0,    // the character itself
    Space = 1,   // a separator
    Drop = 2,    // nothing (accents, apostrophes)
    Mapped = 3,  // the form in `mapped`
    Hangul = 4,  // a precomposed syllable: its jamo, by the Unicode algorithm
  };
  struct Run {
    char32_t start;
    Kind kind;
  };
  struct Composition {
    char32_t first, second, composite;
  };
  std::vector<Run> runs;                                   // from code point 0, in order
  std::vector<std::pair<char32_t, std::string>> mapped;    // in code point order
  std::vector<std::pair<char32_t, uint8_t>> classes;       // nonzero combining classes
  std::vector<Composition> compositions;                   // sorted by (first, second)
};

// The file form of the parts.
std::string writeFoldingTable(const FoldingTableParts& parts);

class FoldingTable {
 public:
  // An error for bytes that are not a folding table of this version or point outside themselves.
  static Result<FoldingTable> parse(std::string_view bytes);

  // The folded name of foldName (NameFolding.hpp).
  std::string fold(std::string_view utf8) const;

  // One step of GLib's canonical composition: the primary composite of the two characters, or 0.
  char32_t compose(char32_t first, char32_t second) const;
  uint8_t combiningClass(char32_t c) const;

 private:
  FoldingTableParts::Kind kindOf(char32_t c) const;
  std::string_view mappedForm(char32_t c) const;
  std::string composed(const std::string& decomposed) const;

  std::vector<uint32_t> runs_, mapped_, classes_;
  std::vector<FoldingTableParts::Composition> compositions_;
  std::string pool_;
};

}  // namespace nocturo
