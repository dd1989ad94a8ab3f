// The star field and the 2D layer.
#include "platform/gl/ShaderChunks.hpp"
#include "platform/gl/ShaderSources.hpp"

namespace nocturo {
namespace {

// Stars are points on the unit sphere seen from its centre: only the camera's rotation
// applies. "_Rotation" turns the sky about the vertical axis, +z toward +x for a positive
// angle, like every rotation of the scene.
const char* const kStarVertex = R"(
layout(location = 0) in vec3 aDirection;
layout(location = 1) in vec2 aLook;  // point size in pixels, brightness 0..1
uniform mat4 uViewRotationProj;
uniform float uPointScale;
uniform float _Rotation = 0.0;
out float vBrightness;
void main() {
  float a = radians(_Rotation);
  float c = cos(a);
  float s = sin(a);
  vec3 d = vec3(c * aDirection.x + s * aDirection.z, aDirection.y, -s * aDirection.x + c * aDirection.z);
  gl_Position = uViewRotationProj * vec4(d, 1.0);
  gl_PointSize = aLook.x * uPointScale;
  vBrightness = aLook.y;
}
)";

const char* const kStarFragment = R"(
in float vBrightness;
out vec4 fragColor;
uniform vec4 _StarColor = vec4(1.0, 1.0, 1.0, 1.0);
void main() {
  float r = length(gl_PointCoord - vec2(0.5)) * 2.0;
  float a = vBrightness * (1.0 - smoothstep(0.35, 1.0, r));
  fragColor = vec4(_StarColor.rgb * a, 1.0);
}
)";

const char* const kUiVertex = R"(
layout(location = 0) in vec2 aPosition;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;
uniform mat4 uProjection;
out vec2 vUv;
out vec4 vColor;
void main() {
  vUv = aUv;
  vColor = aColor;
  gl_Position = uProjection * vec4(aPosition, 0.0, 1.0);
}
)";

const char* const kUiFragment = R"(
in vec2 vUv;
in vec4 vColor;
out vec4 fragColor;
uniform sampler2D uTexture;
uniform float uCoverage;  // 1: a single-channel coverage texture (the glyph atlas): white, alpha from .r
void main() {
  vec4 t = texture(uTexture, vUv);
  fragColor = vColor * mix(t, vec4(1.0, 1.0, 1.0, t.r), uCoverage);
}
)";

}  // namespace

ShaderSource starShader() { return {kStarVertex, kStarFragment}; }
ShaderSource uiShader() { return {kUiVertex, kUiFragment}; }

}  // namespace nocturo
