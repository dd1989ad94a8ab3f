#pragma once

namespace nocturo {

class StoredSettings;

// A stored value that is no place or offset (a hand-edited "c_lat" of 1e30, a "zisa_sec" of
// 2^31, a NaN) is dropped from what the run reads, so every reader gets its own default, and
// one log line names it. Latitudes within ±90°, longitudes within ±180°, offsets within ±18 h,
// azimuths 0 to 360°, elevations ±90°, all finite.
void checkStoredRanges(StoredSettings& settings);

}  // namespace nocturo
