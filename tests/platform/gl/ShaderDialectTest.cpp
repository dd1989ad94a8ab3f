// The first lines of a stage and the uniform initialisers GLSL ES does not allow.
#include "platform/gl/ShaderDialect.hpp"

#include <gtest/gtest.h>

#include <clocale>

#include "platform/gl/ShaderSources.hpp"

namespace nocturo {
namespace {

TEST(ShaderDialectTest, EachDialectOpensWithItsVersionAndEsWithPrecisions) {
  PreparedStage desktop = prepareStage("void main() {}\n", GlslDialect::Desktop330);
  PreparedStage es = prepareStage("void main() {}\n", GlslDialect::Es300);
  EXPECT_EQ(desktop.text, "#version 330 core\nvoid main() {}\n");
  EXPECT_EQ(es.text.rfind("#version 300 es\n", 0), 0u) << es.text;
  EXPECT_NE(es.text.find("precision highp float;"), std::string::npos);
  EXPECT_NE(es.text.find("precision highp int;"), std::string::npos);
  EXPECT_EQ(es.text.substr(es.text.size() - 15), "void main() {}\n");
}

TEST(ShaderDialectTest, InitialisersBecomeDefaultsAndLeaveTheText) {
  struct Case {
    const char* line;
    const char* kept;  // the line as the compiler sees it
    const char* name;  // "" when no default is taken
    std::array<float, 4> value;
  } cases[] = {
      {"uniform float g = -0.995;", "uniform float g;", "g", {-0.995f, 0, 0, 0}},
      {"uniform vec4 _Color = vec4(1.0);", "uniform vec4 _Color;", "_Color", {1, 1, 1, 1}},
      {"  uniform vec4 _Color = vec4(1.0, 0.93, 0.78, 1.0);  // warm", "  uniform vec4 _Color;  // warm", "_Color",
       {1, 0.93f, 0.78f, 1}},
      {"uniform vec3 tint = vec3(0.5, 2, 1e-1);", "uniform vec3 tint;", "tint", {0.5f, 2, 0.1f, 0}},
      {"uniform float _Rotation = 0.0;", "uniform float _Rotation;", "_Rotation", {0, 0, 0, 0}},
      {"uniform mat4 uModel;", "uniform mat4 uModel;", "", {}},
      {"uniform vec4 a = vec4(1.0, 2.0);", "uniform vec4 a = vec4(1.0, 2.0);", "", {}},  // two of four: not ours
      {"uniform float b = sqrt(2.0);", "uniform float b = sqrt(2.0);", "", {}},
      {"float x = 1.0;", "float x = 1.0;", "", {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    PreparedStage stage = prepareStage(std::string(c.line) + "\n", GlslDialect::Desktop330);
    EXPECT_EQ(stage.text, std::string("#version 330 core\n") + c.kept + "\n");
    if (*c.name == '\0') {
      EXPECT_TRUE(stage.defaults.empty());
      continue;
    }
    ASSERT_EQ(stage.defaults.size(), 1u);
    EXPECT_EQ(stage.defaults[0].name, c.name);
    for (int i = 0; i < 4; ++i) EXPECT_FLOAT_EQ(stage.defaults[0].value[i], c.value[i]) << i;
  }
}

TEST(ShaderDialectTest, ALocaleWithADecimalCommaReadsTheSameDefaults) {
  const char* was = std::setlocale(LC_NUMERIC, nullptr);
  const std::string saved = was ? was : "C";
  if (!std::setlocale(LC_NUMERIC, "de_DE.UTF-8") && !std::setlocale(LC_NUMERIC, "fr_FR.UTF-8"))
    GTEST_SKIP() << "no locale with a decimal comma here";
  PreparedStage stage = prepareStage("uniform float g2 = 0.990025;\n", GlslDialect::Es300);
  std::setlocale(LC_NUMERIC, saved.c_str());
  ASSERT_EQ(stage.defaults.size(), 1u);
  EXPECT_FLOAT_EQ(stage.defaults[0].value[0], 0.990025f);
}

// GLSL ES rejects any initialiser on a uniform: none of the renderer's may reach its compiler.
TEST(ShaderDialectTest, NoRendererSourceKeepsAUniformInitialiser) {
  const std::pair<const char*, ShaderSource> programs[] = {
      {"lit", litShader()},       {"moon", moonShader()},     {"sun", sunShader()},
      {"marker", markerShader()}, {"planet", planetShader()}, {"atmosphere", atmosphereShader()},
      {"stars", starShader()},    {"ui", uiShader()},
  };
  for (const auto& [name, source] : programs) {
    for (const std::string* stage : {&source.vertex, &source.fragment}) {
      SCOPED_TRACE(std::string(name) + (stage == &source.vertex ? " vertex" : " fragment"));
      PreparedStage es = prepareStage(*stage, GlslDialect::Es300);
      size_t at = 0;
      while ((at = es.text.find("uniform ", at)) != std::string::npos) {
        const size_t end = es.text.find(';', at);
        EXPECT_EQ(es.text.substr(at, end - at).find('='), std::string::npos) << es.text.substr(at, end - at);
        at = end;
      }
      EXPECT_EQ(es.text.find("#version", 1), std::string::npos) << "a second version line";
    }
  }
}

}  // namespace
}  // namespace nocturo
