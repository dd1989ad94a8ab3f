#include "platform/gl/SceneRenderer.hpp"

#include <algorithm>
#include <cmath>

#include "core/Log.hpp"
#include "platform/Render.hpp"
#include "platform/gl/GlMath.hpp"
#include "platform/gl/MaterialBinding.hpp"
#include "platform/gl/ShaderSources.hpp"
#include "platform/gl/StarCatalogue.hpp"
#include "platform/gl/TextureStore.hpp"

namespace nocturo {
namespace {

constexpr int kMaxLights = 4;
// The night sky's colour behind the stars when the sky material names none.
constexpr Color kNightSky{0.004f, 0.006f, 0.018f, 1};

ShaderSource sourceOf(ShaderKind kind) {
  switch (kind) {
    case ShaderKind::Moon: return moonShader();
    case ShaderKind::Sun: return sunShader();
    case ShaderKind::Planet: return planetShader();
    case ShaderKind::Atmosphere: return atmosphereShader();
    case ShaderKind::Marker: return markerShader();
    case ShaderKind::Lit: break;
  }
  return litShader();
}

// The inverse transpose of the model's upper 3 × 3 for T·R·S is R·S⁻¹.
Mat4 normalMatrix(const WorldTransform& t) {
  auto inverse = [](float s) { return std::fabs(s) > 1e-12f ? 1.0f / s : 0.0f; };
  return Mat4::rotation(t.rotation) * Mat4::scaling({inverse(t.scale.x), inverse(t.scale.y), inverse(t.scale.z)});
}

}  // namespace

struct SceneRenderer::Frame {
  float aspect = 1;
  int viewportHeight = 1;
  Mat4 viewProj;
  Vector3 cameraPosition;
  int lightCount = 0;
  float lightDirection[kMaxLights * 3] = {};
  float lightColor[kMaxLights * 3] = {};
};

SceneRenderer::SceneRenderer(TextureStore& textures, const std::string& fileRoot)
    : textures_(textures), stars_(fileRoot + kBrightStarCataloguePath) {}

void SceneRenderer::warnOnce(const std::string& text) {
  if (warned_.insert(text).second) Log::line(text);
}

const GlProgram* SceneRenderer::program(ShaderKind kind) {
  auto it = programs_.find(kind);
  if (it != programs_.end()) return it->second.get();
  ShaderSource source = sourceOf(kind);
  auto built = GlProgram::build(source, "shader " + std::to_string(static_cast<int>(kind)));
  if (!built) Log::line(built.error());
  auto& slot = programs_[kind];
  if (built) slot = std::make_unique<GlProgram>(std::move(*built));
  return slot.get();
}

const GlMesh* SceneRenderer::mesh(const std::string& name) {
  auto it = meshes_.find(name);
  if (it != meshes_.end()) return it->second.get();
  std::unique_ptr<GlMesh> made;
  if (name == "sphere") made = std::make_unique<GlMesh>(makeSphere(64, 32));
  else if (name == "quad") made = std::make_unique<GlMesh>(makeQuad());
  else warnOnce("renderer: no built-in mesh \"" + name + "\"");
  return (meshes_[name] = std::move(made)).get();
}

void SceneRenderer::drawCamera(const CameraDraw& camera, float scaleX, float scaleY) {
  GLint x = static_cast<GLint>(std::lround(camera.viewport.x * scaleX));
  GLint y = static_cast<GLint>(std::lround(camera.viewport.y * scaleY));
  GLsizei w = static_cast<GLsizei>(std::lround(camera.viewport.width * scaleX));
  GLsizei h = static_cast<GLsizei>(std::lround(camera.viewport.height * scaleY));
  if (w <= 0 || h <= 0) return;
  glViewport(x, y, w, h);
  glEnable(GL_SCISSOR_TEST);
  glScissor(x, y, w, h);

  Frame frame;
  frame.aspect = static_cast<float>(w) / static_cast<float>(h);
  frame.viewportHeight = h;
  frame.viewProj = Mat4::perspective(camera.fieldOfView, frame.aspect, camera.nearClip, camera.farClip, camera.lensShift) *
                   Mat4::view(camera.transform);
  frame.cameraPosition = camera.transform.position;
  for (const LightDraw& light : camera.lights) {
    if (frame.lightCount == kMaxLights) break;
    Vector3 d = light.direction.normalized();
    float* dir = frame.lightDirection + frame.lightCount * 3;
    float* col = frame.lightColor + frame.lightCount * 3;
    dir[0] = d.x, dir[1] = d.y, dir[2] = d.z;
    col[0] = light.color.r * light.intensity, col[1] = light.color.g * light.intensity, col[2] = light.color.b * light.intensity;
    ++frame.lightCount;
  }

  clearAndSky(camera, frame);
  glEnable(GL_DEPTH_TEST);
  glDepthFunc(GL_LESS);
  // The built-in meshes wind counter-clockwise seen from outside, and the view keeps the
  // screen's orientation, so OpenGL's default front face is the outside.
  glEnable(GL_CULL_FACE);
  glCullFace(GL_BACK);
  for (const MeshDraw& m : camera.meshes) {
    const MaterialLook& look = lookOf(m.material ? m.material->name() : "");
    if (!look.additive && !look.overlay) drawMesh(m, frame);
  }
  // Shells show their far half: the glow rings the limb, and the ground's own scattering
  // covers the disc.
  glCullFace(GL_FRONT);
  glEnable(GL_BLEND);
  glBlendFunc(GL_ONE, GL_ONE);
  glDepthMask(GL_FALSE);
  for (const MeshDraw& m : camera.meshes)
    if (lookOf(m.material ? m.material->name() : "").additive) drawMesh(m, frame);
  // Signs lie on the view, either side up, in the order the scene lists them.
  glDisable(GL_CULL_FACE);
  glDisable(GL_DEPTH_TEST);
  glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  for (const MeshDraw& m : camera.meshes)
    if (lookOf(m.material ? m.material->name() : "").overlay) drawMesh(m, frame);
  glDepthMask(GL_TRUE);
  glDisable(GL_BLEND);
  glCullFace(GL_BACK);
  glDisable(GL_DEPTH_TEST);
  glDisable(GL_SCISSOR_TEST);
}

void SceneRenderer::clearAndSky(const CameraDraw& camera, const Frame& frame) {
  bool sky = camera.clear == CameraClear::Skybox && camera.skybox;
  Color c = sky ? camera.skybox->getColor("_Tint", kNightSky) : camera.background;
  glClearColor(c.r, c.g, c.b, 1);
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  if (!sky) return;
  // Only the camera's rotation turns the sky; its distance is never reached.
  WorldTransform turned{{}, camera.transform.rotation, {1, 1, 1}};
  Mat4 viewRotationProj = Mat4::perspective(camera.fieldOfView, frame.aspect, 0.1f, 10.0f, camera.lensShift) * Mat4::view(turned);
  // Stars keep their apparent size from a desktop window to a tall phone screen.
  float pointScale = std::clamp(static_cast<float>(frame.viewportHeight) / 900.0f, 1.0f, 3.0f);
  if (!stars_.begin(viewRotationProj, pointScale)) return;
  bindMaterial(stars_.program(), camera.skybox, camera.skyboxTextures, lookOf(""), textures_);
  stars_.drawPoints();
}

void SceneRenderer::drawMesh(const MeshDraw& draw, const Frame& frame) {
  const MaterialLook& look = lookOf(draw.material ? draw.material->name() : "");
  const GlMesh* geometry = mesh(draw.mesh);
  const GlProgram* shader = program(look.shader);
  if (!geometry || !shader) return;
  glUseProgram(shader->id());
  glUniformMatrix4fv(shader->location("uModel"), 1, GL_FALSE, Mat4::model(draw.transform).m.data());
  glUniformMatrix4fv(shader->location("uNormalMatrix"), 1, GL_FALSE, normalMatrix(draw.transform).m.data());
  glUniformMatrix4fv(shader->location("uViewProj"), 1, GL_FALSE, frame.viewProj.m.data());
  glUniform3f(shader->location("uCameraPosition"), frame.cameraPosition.x, frame.cameraPosition.y, frame.cameraPosition.z);
  glUniform1f(shader->location("uAmbient"), look.ambient);
  glUniform1i(shader->location("uLightCount"), frame.lightCount);
  if (frame.lightCount > 0) {
    glUniform3fv(shader->location("uLightDirection"), frame.lightCount, frame.lightDirection);
    glUniform3fv(shader->location("uLightColor"), frame.lightCount, frame.lightColor);
  }
  bindMaterial(*shader, draw.material, draw.textures, look, textures_);
  geometry->draw();
}

}  // namespace nocturo
