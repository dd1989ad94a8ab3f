// The shaders of the bodies: one vertex shader for meshes, and the fragment shaders of the
// plain lit surface, the moon and the sun.
#include "platform/gl/ShaderChunks.hpp"
#include "platform/gl/ShaderSources.hpp"

namespace nocturo {

const char* const kMeshVertex = R"(
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec2 aUv;
uniform mat4 uModel;
uniform mat4 uNormalMatrix;
uniform mat4 uViewProj;
out vec3 vWorld;
out vec3 vNormal;
out vec2 vUv;
out vec3 vObject;
void main() {
  vec4 world = uModel * vec4(aPosition, 1.0);
  vObject = aPosition;
  vWorld = world.xyz;
  vNormal = mat3(uNormalMatrix) * aNormal;
  vUv = aUv;
  gl_Position = uViewProj * world;
}
)";

const char* const kLights = R"(
const int kMaxLights = 4;
uniform int uLightCount;
uniform vec3 uLightDirection[kMaxLights];
uniform vec3 uLightColor[kMaxLights];
// Diffuse light on a surface of normal n. A scene without lights is drawn fully lit, so a body
// never goes black for want of a light object.
vec3 diffuse(vec3 n) {
  if (uLightCount == 0) return vec3(1.0);
  vec3 sum = vec3(0.0);
  for (int i = 0; i < uLightCount; ++i) sum += uLightColor[i] * max(dot(n, -uLightDirection[i]), 0.0);
  return sum;
}
)";

namespace {

const char* const kBodyInputs = R"(
in vec3 vWorld;
in vec3 vNormal;
in vec2 vUv;
in vec3 vObject;
out vec4 fragColor;
)";

const char* const kLitFragment = R"(
uniform sampler2D _MainTex;
uniform vec4 _Color = vec4(1.0);
uniform vec4 _EmissionColor = vec4(0.0, 0.0, 0.0, 1.0);
uniform float uAmbient;
void main() {
  vec4 albedo = texture(_MainTex, vUv) * _Color;
  vec3 lit = albedo.rgb * (uAmbient + diffuse(normalize(vNormal))) + _EmissionColor.rgb;
  fragColor = vec4(min(lit, vec3(1.0)), albedo.a);
}
)";

// The emission is added over the whole disc: by day it is the sky's colour, so the unlit part
// of the moon melts into the sky as it does outdoors; at night it is black.
// The map is looked up from the sphere's own direction at each fragment rather than from the
// texture coordinates interpolated over the mesh's triangles: near a pole those squeeze a
// whole row of the map into each thin triangle, a pinch that the turned moon shows. The
// mesh's coordinates still give the lookup's footprint, so the mipmaps stay seamless.
const char* const kMoonFragment = R"(
uniform sampler2D _MainTex;
uniform vec4 _Color = vec4(1.0);
uniform vec4 _EmissionColor = vec4(0.0, 0.0, 0.0, 1.0);
const float kPi = 3.14159265;
void main() {
  vec3 d = normalize(vObject);
  vec2 uv = vec2(atan(d.z, d.x) / (2.0 * kPi) + 0.5, 0.5 - asin(clamp(d.y, -1.0, 1.0)) / kPi);
  vec3 albedo = textureGrad(_MainTex, uv, dFdx(vUv), dFdy(vUv)).rgb * _Color.rgb;
  vec3 lit = albedo * diffuse(normalize(vNormal)) + _EmissionColor.rgb;
  fragColor = vec4(min(lit, vec3(1.0)), 1.0);
}
)";

// Linear limb darkening I(μ) = 1 − u (1 − μ) with u = 0.6, the Sun's value in visible light.
const char* const kSunFragment = R"(
uniform vec4 _Color = vec4(1.0, 0.93, 0.78, 1.0);
uniform vec4 _EmissionColor = vec4(0.0, 0.0, 0.0, 1.0);
uniform vec3 uCameraPosition;
void main() {
  float mu = max(dot(normalize(vNormal), normalize(uCameraPosition - vWorld)), 0.0);
  float limb = 1.0 - 0.6 * (1.0 - mu);
  fragColor = vec4(min(_Color.rgb * limb + _EmissionColor.rgb, vec3(1.0)), 1.0);
}
)";

const char* const kMarkerFragment = R"(
uniform sampler2D _MainTex;
uniform vec4 _Color = vec4(1.0);
void main() { fragColor = texture(_MainTex, vUv) * _Color; }
)";

ShaderSource bodyShader(const char* fragment) {
  return {kMeshVertex, std::string(kLights) + kBodyInputs + fragment};
}

}  // namespace

ShaderSource litShader() { return bodyShader(kLitFragment); }
ShaderSource moonShader() { return bodyShader(kMoonFragment); }
ShaderSource sunShader() { return bodyShader(kSunFragment); }
ShaderSource markerShader() { return bodyShader(kMarkerFragment); }

}  // namespace nocturo
