/*
 * Compiles and links a pair of shaders, then sorts the program's active uniforms into the tables a
 * renderer binds from. build() returns an Error with the driver's log when a stage or the link
 * fails; on success introspect() runs before the program is handed out, while the uniforms still
 * hold the values from the shader source. A GlProgram owns its GL object, and a move passes that
 * on, leaving id 0 behind.
 */
#include "platform/window/GlProgram.hpp"

#include <cctype>
#include <utility>

namespace nocturo {
namespace {

std::string infoLog(GLuint object, bool isProgram) {
  GLint length = 0;
  if (isProgram) glGetProgramiv(object, GL_INFO_LOG_LENGTH, &length);
  else glGetShaderiv(object, GL_INFO_LOG_LENGTH, &length);
  // A reported length of 0 means there is no log; the one byte is then trimmed to an empty string.
  // Otherwise the length counts the closing null, which the trimming also removes.
  std::string log(static_cast<size_t>(std::max(length, 1)), '\0');
  if (isProgram) glGetProgramInfoLog(object, length, nullptr, log.data());
  else glGetShaderInfoLog(object, length, nullptr, log.data());
  while (!log.empty() && (log.back() == '\0' || log.back() == '\n')) log.pop_back();
  return log;
}

Result<GLuint> compile(GLenum stage, const char* source, const std::string& label) {
  GLuint shader = glCreateShader(stage);
  glShaderSource(shader, 1, &source, nullptr);
  glCompileShader(shader);
  GLint ok = GL_FALSE;
  glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
  if (ok == GL_TRUE) return shader;
  // The log goes away with the shader object, so it is read before the delete.
  std::string log = infoLog(shader, false);
  glDeleteShader(shader);
  return Error{label + (stage == GL_VERTEX_SHADER ? " vertex" : " fragment") + " shader: " + log};
}

// "uModel" is the renderer's; "u" alone, "uv" or "_MainTex" are not.
bool isOwnUniform(const std::string& name) {
  // The cast matters because isupper() is undefined for a negative char.
  return name.size() > 1 && name[0] == 'u' && std::isupper(static_cast<unsigned char>(name[1]));
}

}  // namespace

Result<GlProgram> GlProgram::build(const char* vertexSource, const char* fragmentSource, const std::string& label) {
  auto vs = compile(GL_VERTEX_SHADER, vertexSource, label);
  if (!vs) return Error{vs.error()};
  auto fs = compile(GL_FRAGMENT_SHADER, fragmentSource, label);
  if (!fs) {
    glDeleteShader(*vs);
    return Error{fs.error()};
  }
  GlProgram program;
  program.id_ = glCreateProgram();
  glAttachShader(program.id_, *vs);
  glAttachShader(program.id_, *fs);
  glLinkProgram(program.id_);
  // An attached shader is only marked for deletion; GL frees it when the program goes.
  glDeleteShader(*vs);
  glDeleteShader(*fs);
  GLint ok = GL_FALSE;
  glGetProgramiv(program.id_, GL_LINK_STATUS, &ok);
  if (ok != GL_TRUE) return Error{label + " program: " + infoLog(program.id_, true)};
  program.introspect();
  return program;
}

void GlProgram::introspect() {
  GLint count = 0;
  glGetProgramiv(id_, GL_ACTIVE_UNIFORMS, &count);
  // glUniform1i() below writes to the program in use, so this one must be current.
  glUseProgram(id_);
  int unit = 0;
  for (GLint i = 0; i < count; ++i) {
    char buffer[256];
    GLsizei length = 0;
    GLint size = 0;
    GLenum type = 0;
    glGetActiveUniform(id_, static_cast<GLuint>(i), sizeof buffer, &length, &size, &type, buffer);
    std::string name(buffer, static_cast<size_t>(length));
    // GL reports an array as "uItems[0]"; cut to "uItems", it still finds the location of the
    // first element.
    if (auto bracket = name.find('['); bracket != std::string::npos) name.resize(bracket);
    GLint location = glGetUniformLocation(id_, name.c_str());
    // A uniform that fits none of these branches, such as a matrix without the "u" prefix, is
    // listed nowhere and keeps its shader value.
    if (isOwnUniform(name)) {
      own_[name] = location;
    } else if (type == GL_SAMPLER_2D) {
      // Units are handed out from 0 in the order samplers are met and stored in the program, so
      // drawing only needs to bind a texture to the recorded unit.
      glUniform1i(location, unit);
      samplers_.push_back({name, location, unit++});
    } else if (type == GL_FLOAT || type == GL_FLOAT_VEC3 || type == GL_FLOAT_VEC4) {
      Parameter p{name, location, type, {}};
      // A vec4 fills all four floats; a smaller type leaves the rest at 0.
      glGetUniformfv(id_, location, p.initial.data());
      parameters_.push_back(std::move(p));
    }
  }
  glUseProgram(0);
}

GLint GlProgram::location(const std::string& name) const {
  auto it = own_.find(name);
  // GL ignores a glUniform call on location −1, so a caller may set a uniform this program lacks.
  return it == own_.end() ? -1 : it->second;
}

GlProgram::GlProgram(GlProgram&& other) noexcept
    : id_(std::exchange(other.id_, 0)),
      own_(std::move(other.own_)),
      parameters_(std::move(other.parameters_)),
      samplers_(std::move(other.samplers_)) {}

GlProgram& GlProgram::operator=(GlProgram&& other) noexcept {
  if (this != &other) {
    if (id_) glDeleteProgram(id_);
    id_ = std::exchange(other.id_, 0);
    own_ = std::move(other.own_);
    parameters_ = std::move(other.parameters_);
    samplers_ = std::move(other.samplers_);
  }
  return *this;
}

GlProgram::~GlProgram() {
  if (id_) glDeleteProgram(id_);
}

}  // namespace nocturo
