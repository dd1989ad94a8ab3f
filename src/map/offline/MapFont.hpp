#pragma once
#include <memory>
#include <string>
#include <vector>

#include "map/offline/MapCanvas.hpp"

namespace nocturo {

// The TrueType face the embedded map writes its labels with (DejaVu Sans, Debian's
// fonts-dejavu-core), read once.
class MapFont {
 public:
  // The shared face, or null when no font file is installed (the map then has no labels).
  static const MapFont* shared();
  static std::unique_ptr<MapFont> load(const std::string& path);
  ~MapFont();

  // UTF-8 text as a mask pixelHeight high; baseline is the mask row of the baseline.
  Coverage render(const std::string& utf8, float pixelHeight, int* baseline = nullptr) const;

 private:
  MapFont() = default;
  struct Face;
  std::vector<unsigned char> bytes_;
  std::unique_ptr<Face> face_;
};

}  // namespace nocturo
