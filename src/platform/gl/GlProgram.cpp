#include "platform/gl/GlProgram.hpp"

#include <cctype>
#include <string_view>
#include <utility>

namespace nocturo {
namespace {

std::string infoLog(GLuint object, bool isProgram) {
  GLint length = 0;
  if (isProgram) glGetProgramiv(object, GL_INFO_LOG_LENGTH, &length);
  else glGetShaderiv(object, GL_INFO_LOG_LENGTH, &length);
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
  std::string log = infoLog(shader, false);
  glDeleteShader(shader);
  return Error{label + (stage == GL_VERTEX_SHADER ? " vertex" : " fragment") + " shader: " + log};
}

// The program's own value of a parameter, which the source's initialiser gave it.
void setInitial(const GlProgram::Parameter& p) {
  const std::array<float, 4>& v = p.initial;
  if (p.type == GL_FLOAT) glUniform1f(p.location, v[0]);
  else if (p.type == GL_FLOAT_VEC3) glUniform3f(p.location, v[0], v[1], v[2]);
  else glUniform4f(p.location, v[0], v[1], v[2], v[3]);
}

// "uModel" is the renderer's; "u" alone, "uv" or "_MainTex" are not.
bool isOwnUniform(const std::string& name) {
  return name.size() > 1 && name[0] == 'u' && std::isupper(static_cast<unsigned char>(name[1]));
}

}  // namespace

GlslDialect GlProgram::contextDialect() {
#if defined(__EMSCRIPTEN__)
  return GlslDialect::Es300;
#else
  // "OpenGL ES 3.2 Mesa 22.3.6" against "4.5 (Core Profile) Mesa 22.3.6".
  const auto* version = reinterpret_cast<const char*>(glGetString(GL_VERSION));
  return version && std::string_view(version).starts_with("OpenGL ES") ? GlslDialect::Es300 : GlslDialect::Desktop330;
#endif
}

Result<GlProgram> GlProgram::build(const ShaderSource& source, const std::string& label) {
  return build(source, label, contextDialect());
}

Result<GlProgram> GlProgram::build(const ShaderSource& source, const std::string& label, GlslDialect dialect) {
  PreparedStage vertex = prepareStage(source.vertex, dialect);
  PreparedStage fragment = prepareStage(source.fragment, dialect);
  auto vs = compile(GL_VERTEX_SHADER, vertex.text.c_str(), label);
  if (!vs) return Error{vs.error()};
  auto fs = compile(GL_FRAGMENT_SHADER, fragment.text.c_str(), label);
  if (!fs) {
    glDeleteShader(*vs);
    return Error{fs.error()};
  }
  GlProgram program;
  program.id_ = glCreateProgram();
  glAttachShader(program.id_, *vs);
  glAttachShader(program.id_, *fs);
  glLinkProgram(program.id_);
  glDeleteShader(*vs);
  glDeleteShader(*fs);
  GLint ok = GL_FALSE;
  glGetProgramiv(program.id_, GL_LINK_STATUS, &ok);
  if (ok != GL_TRUE) return Error{label + " program: " + infoLog(program.id_, true)};
  std::vector<UniformDefault> defaults = std::move(vertex.defaults);
  defaults.insert(defaults.end(), fragment.defaults.begin(), fragment.defaults.end());
  program.introspect(defaults);
  return program;
}

void GlProgram::introspect(const std::vector<UniformDefault>& defaults) {
  GLint count = 0;
  glGetProgramiv(id_, GL_ACTIVE_UNIFORMS, &count);
  glUseProgram(id_);
  int unit = 0;
  for (GLint i = 0; i < count; ++i) {
    char buffer[256];
    GLsizei length = 0;
    GLint size = 0;
    GLenum type = 0;
    glGetActiveUniform(id_, static_cast<GLuint>(i), sizeof buffer, &length, &size, &type, buffer);
    std::string name(buffer, static_cast<size_t>(length));
    if (auto bracket = name.find('['); bracket != std::string::npos) name.resize(bracket);
    GLint location = glGetUniformLocation(id_, name.c_str());
    if (isOwnUniform(name)) {
      own_[name] = location;
    } else if (type == GL_SAMPLER_2D) {
      glUniform1i(location, unit);
      samplers_.push_back({name, location, unit++});
    } else if (type == GL_FLOAT || type == GL_FLOAT_VEC3 || type == GL_FLOAT_VEC4) {
      Parameter p{name, location, type, {}};
      for (const UniformDefault& d : defaults)
        if (d.name == name) p.initial = d.value;
      setInitial(p);
      parameters_.push_back(std::move(p));
    }
  }
  glUseProgram(0);
}

GLint GlProgram::location(const std::string& name) const {
  auto it = own_.find(name);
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
