#include "platform/gl/StarField.hpp"

#include <algorithm>
#include <cmath>
#include <vector>

#include "core/Files.hpp"
#include "core/Log.hpp"
#include "platform/gl/GlMath.hpp"
#include "platform/gl/ShaderSources.hpp"
#include "platform/gl/StarCatalogue.hpp"

namespace nocturo {

StarField::StarField(std::string cataloguePath) : path_(std::move(cataloguePath)) {}

StarField::~StarField() {
  if (vbo_) glDeleteBuffers(1, &vbo_);
  if (vao_) glDeleteVertexArrays(1, &vao_);
}

void StarField::place(float declinationDegrees, float rightAscensionHours, float direction[3]) {
  constexpr float kRadians = 3.14159265f / 180.0f;
  float dec = declinationDegrees * kRadians;
  float ra = rightAscensionHours * 15.0f * kRadians;
  // The equatorial frame (x to 0 h, y to 6 h, z to the pole) is right-handed; swapping y and
  // z makes it the scene's left-handed, y-up frame without mirroring the sky.
  direction[0] = std::cos(dec) * std::cos(ra);
  direction[1] = std::sin(dec);
  direction[2] = std::cos(dec) * std::sin(ra);
}

void StarField::look(float magnitude, float& size, float& brightness) {
  // Flux goes as 10^(−0.4 m); its square root keeps stars of magnitude 6 visible on a screen
  // next to Sirius, which is what the eye's own compression does.
  brightness = std::clamp(std::pow(10.0f, -0.2f * (magnitude - 1.5f)), 0.12f, 1.0f);
  size = std::clamp(1.5f + (3.5f - magnitude) * 0.6f, 1.5f, 5.0f);
}

void StarField::build() {
  built_ = true;
  auto text = Files::readText(path_);
  if (!text) {
    Log::line("star catalogue " + path_ + " is missing: the sky has no stars");
    return;
  }
  StarCatalogue catalogue = parseStarCatalogue(*text);
  if (catalogue.skippedLines > 0)
    Log::line("star catalogue: " + std::to_string(catalogue.skippedLines) + " unreadable lines skipped");
  ShaderSource source = starShader();
  auto program = GlProgram::build(source, "stars");
  if (!program) {
    Log::line(program.error());
    return;
  }
  program_ = std::move(*program);
  // OpenGL ES always takes the point size from the shader and has no switch for it.
  pointSizeSwitch_ = GlProgram::contextDialect() == GlslDialect::Desktop330;
  std::vector<float> vertices;
  vertices.reserve(catalogue.stars.size() * 5);
  for (const Star& s : catalogue.stars) {
    float d[3], size = 0, brightness = 0;
    place(s.declination, s.rightAscension, d);
    look(s.magnitude, size, brightness);
    vertices.insert(vertices.end(), {d[0], d[1], d[2], size, brightness});
  }
  count_ = static_cast<GLsizei>(catalogue.stars.size());
  glGenVertexArrays(1, &vao_);
  glGenBuffers(1, &vbo_);
  glBindVertexArray(vao_);
  glBindBuffer(GL_ARRAY_BUFFER, vbo_);
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices.size() * sizeof(float)), vertices.data(), GL_STATIC_DRAW);
  glEnableVertexAttribArray(0);
  glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, 5 * sizeof(float), reinterpret_cast<void*>(0));
  glEnableVertexAttribArray(1);
  glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, 5 * sizeof(float), reinterpret_cast<void*>(3 * sizeof(float)));
  glBindVertexArray(0);
}

bool StarField::begin(const Mat4& viewRotationProj, float pointScale) {
  if (!built_) build();
  if (count_ == 0 || !program_.id()) return false;
  glUseProgram(program_.id());
  glUniformMatrix4fv(program_.location("uViewRotationProj"), 1, GL_FALSE, viewRotationProj.m.data());
  glUniform1f(program_.location("uPointScale"), pointScale);
  return true;
}

void StarField::drawPoints() {
#if defined(GL_PROGRAM_POINT_SIZE)
  if (pointSizeSwitch_) glEnable(GL_PROGRAM_POINT_SIZE);
#endif
  glDisable(GL_DEPTH_TEST);
  glDepthMask(GL_FALSE);
  glEnable(GL_BLEND);
  glBlendFunc(GL_ONE, GL_ONE);
  glBindVertexArray(vao_);
  glDrawArrays(GL_POINTS, 0, count_);
  glBindVertexArray(0);
  glDisable(GL_BLEND);
  glDepthMask(GL_TRUE);
}

}  // namespace nocturo
