#pragma once
#include <array>
#include <string>
#include <unordered_map>
#include <vector>

#include "core/Result.hpp"
#include "platform/gl/GlApi.hpp"
#include "platform/gl/ShaderDialect.hpp"
#include "platform/gl/ShaderSources.hpp"

namespace nocturo {

// A linked GLSL program and what it asks for. Uniforms whose names start with "u" followed by
// a capital (uModel, uViewProj…) are the renderer's own; every other uniform is a material
// parameter of the same name ("_Rotation", "fInnerRadius", "_MainTex"…), bound from the
// material when it has one and otherwise reset to the value the shader source gives it, so
// one material's setting never leaks into the next draw.
class GlProgram {
 public:
  struct Parameter {
    std::string name;
    GLint location = -1;
    GLenum type = GL_FLOAT;          // GL_FLOAT, GL_FLOAT_VEC3 or GL_FLOAT_VEC4
    std::array<float, 4> initial{};  // the source's initialiser, else 0
  };
  struct Sampler {
    std::string name;
    GLint location = -1;
    int unit = 0;
  };

  // Compiles both stages in the dialect of the current context (contextDialect()).
  static Result<GlProgram> build(const ShaderSource& source, const std::string& label);
  static Result<GlProgram> build(const ShaderSource& source, const std::string& label, GlslDialect dialect);
  // GLSL ES for an OpenGL ES or WebGL context, desktop GLSL otherwise.
  static GlslDialect contextDialect();
  GlProgram() = default;
  GlProgram(GlProgram&& other) noexcept;
  GlProgram& operator=(GlProgram&& other) noexcept;
  GlProgram(const GlProgram&) = delete;
  GlProgram& operator=(const GlProgram&) = delete;
  ~GlProgram();

  GLuint id() const { return id_; }
  // Location of one of the renderer's own uniforms, −1 when the program does not use it.
  GLint location(const std::string& name) const;
  const std::vector<Parameter>& parameters() const { return parameters_; }
  const std::vector<Sampler>& samplers() const { return samplers_; }

 private:
  void introspect(const std::vector<UniformDefault>& defaults);

  GLuint id_ = 0;
  std::unordered_map<std::string, GLint> own_;
  std::vector<Parameter> parameters_;
  std::vector<Sampler> samplers_;
};

}  // namespace nocturo
