#pragma once
#include <string>

#include "platform/gl/GlApi.hpp"
#include "platform/gl/GlProgram.hpp"

namespace nocturo {

struct Mat4;
struct StarCatalogue;

// The night sky's stars as points on the celestial sphere, the celestial pole on +y. Built
// once from the catalogue file on first use; without the file the sky is its colour alone.
class StarField {
 public:
  explicit StarField(std::string cataloguePath);
  ~StarField();
  StarField(const StarField&) = delete;
  StarField& operator=(const StarField&) = delete;

  // Binds the star program; the caller then binds the sky material's parameters and calls
  // drawPoints. False when there is nothing to draw.
  bool begin(const Mat4& viewRotationProj, float pointScale);
  void drawPoints();
  const GlProgram& program() const { return program_; }
  size_t count() const { return static_cast<size_t>(count_); }

  // Direction of a star in the scene (left-handed, y to the celestial north pole, right
  // ascension 0 h on +x, 6 h on +z), and how it is drawn: point size in pixels and
  // brightness 0..1 from the visual magnitude.
  static void place(float declinationDegrees, float rightAscensionHours, float direction[3]);
  static void look(float magnitude, float& size, float& brightness);

 private:
  void build();

  std::string path_;
  bool built_ = false;
  GlProgram program_;
  GLuint vao_ = 0, vbo_ = 0;
  GLsizei count_ = 0;
  bool pointSizeSwitch_ = false;  // desktop GL: gl_PointSize counts only once switched on
};

}  // namespace nocturo
