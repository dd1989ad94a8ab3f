#include "platform/gl/ShaderDialect.hpp"

#include <optional>

#include "core/DecimalText.hpp"

namespace nocturo {
namespace {

bool isSpace(char c) { return c == ' ' || c == '\t'; }

std::string_view trim(std::string_view s) {
  while (!s.empty() && isSpace(s.front())) s.remove_prefix(1);
  while (!s.empty() && isSpace(s.back())) s.remove_suffix(1);
  return s;
}

// A GLSL float literal ("1.0", "-0.995", "2", "1e-6"), whatever the process's locale.
std::optional<float> parseLiteral(std::string_view text) {
  text = trim(text);
  float value = 0;
  auto [end, error] = readDecimal(text.data(), text.data() + text.size(), value);
  if (error != std::errc() || end != text.data() + text.size() || text.empty()) return std::nullopt;
  return value;
}

// The value of "1.0" or "vec4(1.0, 0.93, 0.78, 1.0)" for a uniform of `type`.
std::optional<std::array<float, 4>> parseInitialiser(std::string_view type, std::string_view text) {
  text = trim(text);
  std::array<float, 4> value{};
  if (type == "float") {
    auto v = parseLiteral(text);
    if (!v) return std::nullopt;
    value[0] = *v;
    return value;
  }
  if (type.size() != 4 || type.substr(0, 3) != "vec" || type[3] < '2' || type[3] > '4') return std::nullopt;
  const size_t n = static_cast<size_t>(type[3] - '0');
  if (text.substr(0, 5) != std::string(type) + "(" || text.back() != ')') return std::nullopt;
  std::string_view args = text.substr(5, text.size() - 6);
  std::vector<float> values;
  while (true) {
    const size_t comma = args.find(',');
    auto v = parseLiteral(args.substr(0, comma));
    if (!v) return std::nullopt;
    values.push_back(*v);
    if (comma == std::string_view::npos) break;
    args.remove_prefix(comma + 1);
  }
  if (values.size() == 1) values.assign(n, float(values[0]));  // a copy: assign may free what it reads
  if (values.size() != n) return std::nullopt;
  for (size_t i = 0; i < n; ++i) value[i] = values[i];
  return value;
}

// "uniform vec4 _Color = vec4(1.0);  // comment" → the line without " = vec4(1.0)", and the
// default; any other line comes back as it is.
std::string takeInitialiser(std::string_view line, std::vector<UniformDefault>& defaults) {
  std::string_view code = trim(line);
  if (code.substr(0, 8) != "uniform ") return std::string(line);
  const size_t equals = code.find('='), semicolon = code.find(';');
  if (equals == std::string_view::npos || semicolon == std::string_view::npos || semicolon < equals)
    return std::string(line);
  std::string_view declaration = trim(code.substr(8, equals - 8));  // "vec4 _Color"
  const size_t space = declaration.rfind(' ');
  if (space == std::string_view::npos) return std::string(line);
  std::string_view type = trim(declaration.substr(0, space)), name = declaration.substr(space + 1);
  auto value = parseInitialiser(type, code.substr(equals + 1, semicolon - equals - 1));
  if (!value) return std::string(line);
  defaults.push_back({std::string(name), *value});
  const size_t indent = line.find_first_not_of(" \t");
  return std::string(line.substr(0, indent)) + "uniform " + std::string(declaration) + std::string(code.substr(semicolon));
}

}  // namespace

std::string glslPrelude(GlslDialect dialect) {
  if (dialect == GlslDialect::Desktop330) return "#version 330 core\n";
  return "#version 300 es\nprecision highp float;\nprecision highp int;\n";
}

PreparedStage prepareStage(std::string_view body, GlslDialect dialect) {
  PreparedStage stage{glslPrelude(dialect), {}};
  while (!body.empty()) {
    const size_t end = body.find('\n');
    stage.text += takeInitialiser(body.substr(0, end), stage.defaults);
    if (end == std::string_view::npos) break;
    stage.text += '\n';
    body.remove_prefix(end + 1);
  }
  return stage;
}

}  // namespace nocturo
