#include "platform/gl/MaterialBinding.hpp"

#include <cmath>
#include <limits>

#include "platform/Render.hpp"
#include "platform/gl/GlProgram.hpp"
#include "platform/gl/MaterialLooks.hpp"
#include "platform/gl/TextureStore.hpp"

namespace nocturo {
namespace {

constexpr float kAbsent = std::numeric_limits<float>::quiet_NaN();

// The material's value for a parameter, or false when it has none. A four-component uniform
// may be given as a colour or as a vector; the material keeps the two apart.
bool materialValue(const Material& m, const GlProgram::Parameter& p, std::array<float, 4>& out) {
  if (p.type == GL_FLOAT) {
    float v = m.getFloat(p.name, kAbsent);
    if (std::isnan(v)) return false;
    out = {v, 0, 0, 0};
    return true;
  }
  Color c = m.getColor(p.name, {kAbsent, kAbsent, kAbsent, kAbsent});
  if (!std::isnan(c.r)) {
    out = {c.r, c.g, c.b, c.a};
    return true;
  }
  Vector4 v = m.getVector(p.name, {kAbsent, kAbsent, kAbsent, kAbsent});
  if (std::isnan(v.x)) return false;
  out = {v.x, v.y, v.z, v.w};
  return true;
}

void setUniform(const GlProgram::Parameter& p, const std::array<float, 4>& v) {
  switch (p.type) {
    case GL_FLOAT: glUniform1f(p.location, v[0]); break;
    case GL_FLOAT_VEC3: glUniform3f(p.location, v[0], v[1], v[2]); break;
    default: glUniform4f(p.location, v[0], v[1], v[2], v[3]); break;
  }
}

GLuint samplerTexture(const std::string& name, const std::vector<std::pair<std::string, TextureId>>& textures,
                      const MaterialLook& look, TextureStore& store) {
  for (const auto& [parameter, id] : textures)
    if (parameter == name)
      if (GLuint t = store.texture(id)) return t;
  for (const DefaultTexture& d : look.textures)
    if (d.parameter == name) {
      GLuint t = store.file(d.path);
      return t ? t : store.solid(d.flat);
    }
  return store.white();
}

}  // namespace

void bindMaterial(const GlProgram& program, const Material* material,
                  const std::vector<std::pair<std::string, TextureId>>& textures, const MaterialLook& look,
                  TextureStore& store) {
  for (const GlProgram::Parameter& p : program.parameters()) {
    std::array<float, 4> value = p.initial;
    if (material) materialValue(*material, p, value);
    setUniform(p, value);
  }
  for (const GlProgram::Sampler& s : program.samplers()) {
    glActiveTexture(GL_TEXTURE0 + static_cast<GLenum>(s.unit));
    glBindTexture(GL_TEXTURE_2D, samplerTexture(s.name, textures, look, store));
  }
  glActiveTexture(GL_TEXTURE0);
}

}  // namespace nocturo
