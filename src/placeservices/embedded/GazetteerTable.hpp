#pragma once
// The gazetteer as one compact file, read by mapping it: the places with their folded names,
// the sorted word index and the latitude order, as the Gazetteer holds them once it has
// folded and sorted, so a run that finds the table does neither.
//
// Layout (little-endian, as the machine that made it; a table is a cache of this machine):
//   header   "NOCGAZT\n", format version (u32), section count (u32), source stamp (u64 size,
//            i64 modification time in ns)
//   sections count × {tag (4 bytes), 0 (u32), offset (u64), size (u64)}
//   "STRS"   UTF-8 texts, each once
//   "PLAC"   per place: name, state, country, code, zone and the four folded forms as
//            (offset, length) u32 pairs into STRS; latitude, longitude (f64); population (u32)
//   "WORD"   per word: place index, byte offset in the folded name (u32 each), sorted
//   "BLAT"   place indices (u32) by latitude
// A reader skips sections it does not know, so more can be added (names in other languages)
// without a new format version.
#include <cstdint>
#include <string>

#include "core/Result.hpp"
#include "placeservices/embedded/Gazetteer.hpp"

namespace nocturo {

// What a table was made from: the data file's size and modification time. A table whose stamp
// differs from its source's is stale.
struct GazetteerSource {
  uint64_t size = 0;
  int64_t modifiedNs = 0;
  friend bool operator==(const GazetteerSource&, const GazetteerSource&) = default;
};

// Writes the table next to its final place and renames it there, so a reader never sees half.
Result<bool> writeGazetteerTable(const Gazetteer& gazetteer, const GazetteerSource& source, const std::string& path);
// The parts of a table made from `source`; an error for a missing or stale table, or one that
// is not a table, is cut short, or points outside itself.
Result<Gazetteer::Parts> readGazetteerTable(const std::string& path, const GazetteerSource& source);

}  // namespace nocturo
