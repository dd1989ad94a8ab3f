#include "map/offline/ShoreLines.hpp"
#include "map/offline/GmtLibrary.hpp"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <mutex>

namespace nocturo {
namespace {

std::mutex& gmtLock() {
  static std::mutex m;
  return m;
}

// GMT's messages go to the debug log's callers as results; its own printing is dropped.
int quiet(FILE*, const char*) { return 0; }

class Session {
 public:
  explicit Session(const GmtLibrary& gmt)
      : gmt_(gmt), api_(gmt.createSession("nocturo", 0, GMT_SESSION_NOEXIT | GMT_SESSION_EXTERNAL, quiet)) {
    // GMT otherwise keeps a gmt.history of its last options in the working directory.
    if (api_) gmt_.setDefault(api_, "GMT_HISTORY", "false");
  }
  ~Session() {
    if (api_) gmt_.destroySession(api_);
  }
  Session(const Session&) = delete;
  Session& operator=(const Session&) = delete;
  void* api() const { return api_; }

 private:
  const GmtLibrary& gmt_;
  void* api_;
};

std::string region(double w, double e, double s, double n) {
  char text[160];
  std::snprintf(text, sizeof text, "-R%.6f/%.6f/%.6f/%.6f", w, e, s, n);
  return text;
}

// One of coast's dumps (-W shores, -I rivers, -N borders) as polylines.
Result<std::vector<GeoLine>> dumpLines(const GmtLibrary& gmt, void* api, const std::string& r, char resolution,
                                       const std::string& what) {
  char name[GMT_VF_LEN] = {};
  if (gmt.openVirtualFile(api, GMT_IS_DATASET, GMT_IS_LINE, GMT_OUT, nullptr, name) != GMT_NOERROR)
    return Error{"GMT: no virtual file"};
  const std::string args = r + " -D" + resolution + " -M " + what + " ->" + name;
  if (gmt.callModule(api, "coast", GMT_MODULE_CMD, const_cast<char*>(args.c_str())) != GMT_NOERROR) {
    gmt.closeVirtualFile(api, name);
    return Error{"GMT coast " + what + " failed"};
  }
  auto* data = static_cast<GMT_DATASET*>(gmt.readVirtualFile(api, name));
  std::vector<GeoLine> lines;
  for (uint64_t t = 0; data && t < data->n_tables; ++t)
    for (uint64_t s = 0; s < data->table[t]->n_segments; ++s) {
      const GMT_DATASEGMENT* seg = data->table[t]->segment[s];
      if (seg->n_rows < 2 || seg->n_columns < 2) continue;
      GeoLine line;
      line.lon.assign(seg->data[0], seg->data[0] + seg->n_rows);
      line.lat.assign(seg->data[1], seg->data[1] + seg->n_rows);
      lines.push_back(std::move(line));
    }
  gmt.closeVirtualFile(api, name);
  if (data) gmt.destroyData(api, &data);
  return lines;
}

Result<LandMask> landMask(const GmtLibrary& gmt, void* api, double w, double e, double s, double n, char resolution,
                          int columns, int rows) {
  char name[GMT_VF_LEN] = {};
  if (gmt.openVirtualFile(api, GMT_IS_GRID, GMT_IS_SURFACE, GMT_OUT, nullptr, name) != GMT_NOERROR)
    return Error{"GMT: no virtual grid"};
  // Node registration, columns × rows nodes; lakes wet, islands in lakes dry.
  const std::string args = region(w, e, s, n) + " -I" + std::to_string(columns) + "+n/" + std::to_string(rows) +
                           "+n -D" + resolution + " -N0/1/0/1/0 -G" + name;
  if (gmt.callModule(api, "grdlandmask", GMT_MODULE_CMD, const_cast<char*>(args.c_str())) != GMT_NOERROR) {
    gmt.closeVirtualFile(api, name);
    return Error{"GMT grdlandmask failed"};
  }
  auto* grid = static_cast<GMT_GRID*>(gmt.readVirtualFile(api, name));
  LandMask mask;
  if (grid) {
    const GMT_GRID_HEADER* h = grid->header;
    mask.columns = static_cast<int>(h->n_columns), mask.rows = static_cast<int>(h->n_rows);
    mask.west = h->wesn[0], mask.east = h->wesn[1], mask.south = h->wesn[2], mask.north = h->wesn[3];
    mask.land.resize(static_cast<size_t>(mask.columns) * mask.rows);
    // Without padding (the session's pad is 0) the nodes lie row after row from the north.
    for (size_t i = 0; i < mask.land.size(); ++i) mask.land[i] = grid->data[i] > 0.5f ? 1 : 0;
    gmt.destroyData(api, &grid);
  }
  gmt.closeVirtualFile(api, name);
  if (mask.land.empty()) return Error{"GMT grdlandmask gave no grid"};
  return mask;
}

}  // namespace

float LandMask::at(double lon, double lat) const {
  if (columns < 2 || rows < 2) return 0;
  const double fx = (lon - west) / (east - west) * (columns - 1), fy = (north - lat) / (north - south) * (rows - 1);
  if (fx < 0 || fy < 0 || fx > columns - 1 || fy > rows - 1) return 0;
  const int x0 = std::min(static_cast<int>(fx), columns - 2), y0 = std::min(static_cast<int>(fy), rows - 2);
  const float tx = static_cast<float>(fx - x0), ty = static_cast<float>(fy - y0);
  auto v = [&](int x, int y) { return static_cast<float>(land[static_cast<size_t>(y) * columns + x]); };
  const float top = v(x0, y0) + (v(x0 + 1, y0) - v(x0, y0)) * tx;
  const float bottom = v(x0, y0 + 1) + (v(x0 + 1, y0 + 1) - v(x0, y0 + 1)) * tx;
  return top + (bottom - top) * ty;
}

char shoreResolution(double metresPerPixel) {
  // GSHHG's resolutions are about 25 km, 5 km, 1 km and 200 m between points.
  if (metresPerPixel > 5000) return 'c';
  if (metresPerPixel > 1000) return 'l';
  if (metresPerPixel > 200) return 'i';
  return 'h';
}

Result<ShoreData> readShores(double w, double e, double s, double n, char resolution, int maskColumns, int maskRows) {
  // The library is opened here, at the first map that draws its ground, not with the program.
  Result<const GmtLibrary*> loaded = gmtLibrary();
  if (!loaded) return Error{loaded.error()};
  const GmtLibrary& gmt = **loaded;
  std::lock_guard<std::mutex> lock(gmtLock());
  Session session(gmt);
  if (!session.api()) return Error{"GMT: no session"};
  const std::string r = region(w, e, s, n);
  ShoreData data;
  Result<LandMask> mask =
      landMask(gmt, session.api(), w, e, s, n, resolution, std::max(maskColumns, 2), std::max(maskRows, 2));
  if (!mask) return Error{mask.error()};
  data.mask = std::move(*mask);
  // A failed dump of rivers or borders leaves them out; the shores are the map.
  if (auto shores = dumpLines(gmt, session.api(), r, resolution, "-W")) data.shores = std::move(*shores);
  else return Error{shores.error()};
  if (auto rivers = dumpLines(gmt, session.api(), r, resolution, "-I1 -I2")) data.rivers = std::move(*rivers);
  if (auto borders = dumpLines(gmt, session.api(), r, resolution, "-N1")) data.borders = std::move(*borders);
  return data;
}

}  // namespace nocturo

