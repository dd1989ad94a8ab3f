#pragma once
// The files of the place data shipped with the browser build, as nocturo-gazetteer writes them
// into one directory: the gazetteer table, the folding table, and the zone tables
// (kZoneTableFiles, copied as the system has them).

namespace nocturo {

inline constexpr const char* kShippedGazetteerFile = "gazetteer.table";
inline constexpr const char* kShippedFoldingFile = "folding.table";
// Where the browser build's file system holds that directory (the files preloaded into it).
inline constexpr const char* kShippedPlacesDirectory = "/places";

}  // namespace nocturo
