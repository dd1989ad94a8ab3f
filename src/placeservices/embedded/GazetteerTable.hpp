#pragma once
// The gazetteer as one compact file, read by mapping it: the places with their folded names,
// the sorted word index and the latitude order, as the Gazetteer holds them once it has
// folded and sorted, so a run that finds the table does neither.
//
// Layout (little-endian, as the machine that made it: a cache of this machine, or a table
// shipped to a browser, whose WebAssembly is little-endian too):
//   header   "NOCGAZT\n", format version (u32), section count (u32), source stamp (u64 size,
//            i64 modification time in ns, u64 stamp of the translations)
//   sections count × {tag (4 bytes), 0 (u32), offset (u64), size (u64)}
//   "STRS"   UTF-8 texts, each once
//   "PLAC"   per place: name, state, country, code, zone and the four folded forms as
//            (offset, length) u32 pairs into STRS; latitude, longitude (f64); population,
//            GeoNames number (u32)
//   "WORD"   per word: name number, byte offset in the name's key (u32 each), sorted
//   "BLAT"   place indices (u32) by latitude
//   "ONAM"   per other-language name: place, text offset and length, key offset and length
//            (u32 each) into OTXT
//   "OTXT"   the other-language names and their keys
// A reader skips sections it does not know, so more can be added (names in other languages)
// without a new format version.
#include <cstdint>
#include <string>
#include <string_view>

#include "core/Result.hpp"
#include "placeservices/embedded/Gazetteer.hpp"

namespace nocturo {

// What a table was made from: the data file's size and modification time, and a stamp of the
// translation catalogues (their paths, sizes and times). A table whose stamp differs from its
// source's is stale.
struct GazetteerSource {
  uint64_t size = 0;
  int64_t modifiedNs = 0;
  uint64_t translations = 0;
  friend bool operator==(const GazetteerSource&, const GazetteerSource&) = default;
};

// Writes the table next to its final place and renames it there, so a reader never sees half.
Result<bool> writeGazetteerTable(const Gazetteer& gazetteer, const GazetteerSource& source, const std::string& path);
// The parts of a table's bytes: an error for a table made from another source than `source`
// (stale), or one that is not a table of this version, is cut short, or points outside itself.
// A null source trusts the table's stamp: a shipped table, whose source no browser can see.
Result<Gazetteer::Parts> parseGazetteerTable(std::string_view bytes, const GazetteerSource* source);
// A table shipped with the app, read whole (the browser's file system maps nothing): checked
// for its version and its bounds, its stamp trusted.
Result<Gazetteer::Parts> readShippedGazetteerTable(const std::string& path);

}  // namespace nocturo
