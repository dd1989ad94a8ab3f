#pragma once
#include <cstdint>
#include <vector>

namespace nocturo {

// Built-in meshes, made in code. Vertices are position (3), normal (3), texture coordinate
// (2); texture coordinates have v = 0 at the top row of the picture.
struct MeshData {
  std::vector<float> vertices;  // 8 floats per vertex
  std::vector<uint32_t> indices;
};

// "sphere": radius 0.5 (a unit-diameter ball, the usual engine primitive) with its polar axis
// on y. A point of latitude φ and east longitude λ lies at 0.5 (cos φ cos λ, sin φ,
// cos φ sin λ), and an equirectangular map (longitude −180° at the left edge, north at the
// top) wraps it so: turning the object by λ about y and then by 90° − φ about z brings that
// place to the top, which is how the map page turns the globe.
MeshData makeSphere(int longitudeSegments, int latitudeSegments);

// "quad": 1 × 1 in the x–y plane, centred, facing −z (towards a camera in front of it at
// negative z), the picture upright.
MeshData makeQuad();

}  // namespace nocturo
