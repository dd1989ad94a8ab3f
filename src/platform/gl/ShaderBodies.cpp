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
out vec3 vCentre;  // the object's origin and x axis in the world, for the moon's face
out vec3 vAxisX;
void main() {
  vec4 world = uModel * vec4(aPosition, 1.0);
  vObject = aPosition;
  vCentre = uModel[3].xyz;
  vAxisX = mat3(uModel) * vec3(1.0, 0.0, 0.0);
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
// The moon keeps its near side to the observer, as the real one does to the Earth: the map is
// looked up in a frame whose forward axis points at the camera, so the middle of the map (the
// near side's centre) is the middle of the disc wherever the moon stands in the sky. Its north
// points at the celestial pole as seen on the sky: the pole stands in the north at the
// latitude's height, and the latitude is the tilt the moon's carrier holds about z (its x axis
// at w = latitude + 115°). A map fixed on the sphere showed the observer whatever side the
// moon's place turned towards it: at Tokyo with the moon in the south, the pole, where the
// map's rows meet. The lookup is done at each fragment, and the mesh's coordinates give only
// its footprint, so the mipmaps stay seamless.
const char* const kMoonFragment = R"(
uniform sampler2D _MainTex;
uniform vec4 _Color = vec4(1.0);
uniform vec4 _EmissionColor = vec4(0.0, 0.0, 0.0, 1.0);
uniform vec3 uCameraPosition;
in vec3 vCentre;
in vec3 vAxisX;
const float kPi = 3.14159265;
void main() {
  vec3 toCamera = normalize(uCameraPosition - vCentre);
  float latitude = atan(vAxisX.y, vAxisX.x) - radians(115.0);
  // The horizon frame's north is −x (azimuth 0), its up +y.
  vec3 pole = vec3(-cos(latitude), sin(latitude), 0.0);
  vec3 north = pole - toCamera * dot(pole, toCamera);
  // Seen straight along the pole's line (the moon at the pole's own place), any up will do.
  if (dot(north, north) < 1e-6) north = vec3(0.0, 1.0, 0.0) - toCamera * toCamera.y;
  if (dot(north, north) < 1e-6) north = vec3(0.0, 0.0, 1.0) - toCamera * toCamera.z;
  north = normalize(north);
  vec3 east = cross(north, toCamera);
  vec3 d = normalize(vWorld - vCentre);
  vec3 l = vec3(dot(d, east), dot(d, north), dot(d, toCamera));
  vec2 uv = vec2(atan(l.x, l.z) / (2.0 * kPi) + 0.5, 0.5 - asin(clamp(l.y, -1.0, 1.0)) / kPi);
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
