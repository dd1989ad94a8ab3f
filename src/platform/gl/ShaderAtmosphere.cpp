// Atmospheric scattering after Sean O'Neil, "Accurate Atmospheric Scattering", GPU Gems 2,
// chapter 16 (2005): single scattering of sunlight by air (Rayleigh, ∝ 1/λ⁴) and aerosols
// (Mie), with density falling off as exp(−h / H0) above the ground, where H0 is the scale
// depth as a fraction of the atmosphere's thickness. The optical depth along a ray is
// approximated by the fitted polynomial scale() (valid for a scale depth of 0.25), the
// in-scattering integral by a few samples along the ray, per vertex; the phase functions are
// evaluated per fragment.
//
// Units: "planet units", where the planet's radius is fInnerRadius and the atmosphere's
// fOuterRadius; a vertex is taken into them from the object's world position, centred on the
// object, so the object may sit anywhere, be turned and be scaled.
#include "platform/gl/ShaderChunks.hpp"
#include "platform/gl/ShaderSources.hpp"

namespace nocturo {

const char* const kScattering = R"(
uniform vec4 v3LightPos;        // towards the sun (world)
uniform vec4 v3InvWavelength;   // 1 / λ⁴ for red, green, blue
uniform float fOuterRadius;
uniform float fOuterRadius2;
uniform float fInnerRadius;
uniform float fInnerRadius2;
uniform float fKrESun;
uniform float fKmESun;
uniform float fKr4PI;
uniform float fKm4PI;
uniform float fScale;               // 1 / (outer − inner)
uniform float fScaleDepth;
uniform float fScaleOverScaleDepth;
uniform vec3 uCameraPosition;
const int kSamples = 4;

// Optical depth (relative to the density at the ground) along a ray leaving at an angle whose
// cosine is cosAngle from the vertical.
float scaleDepth(float cosAngle) {
  float x = 1.0 - cosAngle;
  return fScaleDepth * exp(-0.00287 + x * (0.459 + x * (3.83 + x * (-6.80 + x * 5.25))));
}

// The sun's direction: the atmosphere's own parameter, else the first light's.
vec3 sunDirection() {
  if (dot(v3LightPos.xyz, v3LightPos.xyz) > 0.0) return normalize(v3LightPos.xyz);
  if (uLightCount > 0) return -normalize(uLightDirection[0]);
  return vec3(0.0, 1.0, 0.0);
}

// Where a ray from the camera enters the atmosphere: the camera itself when inside.
void rayStart(vec3 cam, vec3 ray, inout float far, out vec3 start) {
  float camHeight = length(cam);
  start = cam;
  if (camHeight > fOuterRadius) {
    float b = 2.0 * dot(cam, ray);
    float c = camHeight * camHeight - fOuterRadius2;
    float near = 0.5 * (-b - sqrt(max(0.0, b * b - 4.0 * c)));
    start = cam + ray * near;
    far -= near;
  }
}
)";

namespace {

const char* const kPlanetVertex = R"(
out vec3 vPrimary;      // light scattered towards the eye on the way
out vec3 vAttenuation;  // share of the ground's light that reaches the eye

void groundScattering(vec3 world) {
  vec3 centre = uModel[3].xyz;
  float k = fInnerRadius / max(length(world - centre), 1e-6);
  vec3 pos = (world - centre) * k;
  vec3 cam = (uCameraPosition - centre) * k;
  vec3 light = sunDirection();
  vec3 ray = pos - cam;
  float far = length(ray);
  ray /= far;
  vec3 start;
  rayStart(cam, ray, far, start);
  float camHeight = length(cam);
  float depth = camHeight > fOuterRadius ? exp((fInnerRadius - fOuterRadius) / fScaleDepth)
                                         : exp((fInnerRadius - camHeight) / fScaleDepth);
  float camScale = scaleDepth(dot(-ray, pos) / length(pos));
  float lightScale = scaleDepth(dot(light, pos) / length(pos));
  float camOffset = depth * camScale;
  float temp = lightScale + camScale;
  float sampleLength = far / float(kSamples);
  float scaledLength = sampleLength * fScale;
  vec3 sampleRay = ray * sampleLength;
  vec3 p = start + sampleRay * 0.5;
  vec3 front = vec3(0.0);
  vec3 attenuate = vec3(1.0);
  for (int i = 0; i < kSamples; ++i) {
    float d = exp(fScaleOverScaleDepth * (fInnerRadius - length(p)));
    float scatter = d * temp - camOffset;
    attenuate = exp(-scatter * (v3InvWavelength.xyz * fKr4PI + fKm4PI));
    front += attenuate * (d * scaledLength);
    p += sampleRay;
  }
  vPrimary = front * (v3InvWavelength.xyz * fKrESun + fKmESun);
  vAttenuation = attenuate;
}

void main() {
  meshVertex();
  vPrimary = vec3(0.0);
  vAttenuation = vec3(1.0);
  if (fInnerRadius > 0.0) groundScattering(vWorld);
}
)";

// "_LightScale" brightens the ground's own light (the night look raises it); "bleeding" widens
// the twilight band over which the night map's city lights fade in; "scatter_strength" scales
// the air's glow. Without atmosphere parameters the ground is lit by the scene's lights alone.
const char* const kPlanetFragment = R"(
in vec3 vWorld;
in vec3 vNormal;
in vec2 vUv;
in vec3 vPrimary;
in vec3 vAttenuation;
out vec4 fragColor;
uniform sampler2D _MainTex;
uniform sampler2D _NightTex;
uniform vec4 _Color = vec4(1.0);
uniform float _LightScale = 1.0;
uniform float fHdrExposure = 0.6;
uniform float scatter_strength = 1.0;
uniform float bleeding = 1.0;
void main() {
  vec3 n = normalize(vNormal);
  vec3 day = texture(_MainTex, vUv).rgb * _Color.rgb;
  vec3 colour;
  if (fInnerRadius > 0.0) {
    vec3 c = vPrimary * scatter_strength + day * vAttenuation * _LightScale;
    colour = 1.0 - exp(-fHdrExposure * c);
  } else {
    colour = min(day * (0.05 + diffuse(n)) * _LightScale, vec3(1.0));
  }
  float width = 0.15 * max(bleeding, 0.0) + 0.001;
  float dark = 1.0 - smoothstep(-width, width, dot(n, sunDirection()));
  colour += texture(_NightTex, vUv).rgb * dark * 0.8;
  fragColor = vec4(min(colour, vec3(1.0)), 1.0);
}
)";

const char* const kShellVertex = R"(
layout(location = 0) in vec3 aPosition;
uniform mat4 uModel;
uniform mat4 uViewProj;
out vec3 vPrimary;    // Rayleigh in-scattering
out vec3 vSecondary;  // Mie in-scattering
out vec3 vToCamera;

void main() {
  vec3 world = (uModel * vec4(aPosition, 1.0)).xyz;
  vec3 centre = uModel[3].xyz;
  // The shell's object has the planet's size; the shell itself lies at the outer radius.
  float k = fInnerRadius / max(length(world - centre), 1e-6);
  vec3 dir = normalize(world - centre);
  vec3 pos = dir * fOuterRadius;
  gl_Position = fInnerRadius > 0.0 ? uViewProj * vec4(centre + pos / k, 1.0) : vec4(2.0, 2.0, 2.0, 1.0);
  vec3 cam = (uCameraPosition - centre) * k;
  vec3 light = sunDirection();
  vec3 ray = pos - cam;
  float far = length(ray);
  ray /= far;
  vToCamera = cam - pos;
  // A point of the shell behind the planet is hidden by it, and the depth formula below has no
  // meaning along a ray through the ground (it grows without bound): such a point gives no
  // light, so the triangles across the limb fade into it instead of taking its overflow.
  float closest = -dot(cam, ray);
  if (closest > 0.0 && closest < far && length(cam + ray * closest) < fInnerRadius) {
    vPrimary = vec3(0.0);
    vSecondary = vec3(0.0);
    return;
  }
  vec3 start;
  rayStart(cam, ray, far, start);
  float startHeight = length(start);
  float camHeight = length(cam);
  float startDepth = camHeight > fOuterRadius ? exp(-1.0 / fScaleDepth)
                                              : exp(fScaleOverScaleDepth * (fInnerRadius - camHeight));
  float startOffset = startDepth * scaleDepth(dot(ray, start) / startHeight);
  float sampleLength = far / float(kSamples);
  float scaledLength = sampleLength * fScale;
  vec3 sampleRay = ray * sampleLength;
  vec3 p = start + sampleRay * 0.5;
  vec3 front = vec3(0.0);
  for (int i = 0; i < kSamples; ++i) {
    float height = length(p);
    float d = exp(fScaleOverScaleDepth * (fInnerRadius - height));
    float lightAngle = dot(light, p) / height;
    float cameraAngle = dot(ray, p) / height;
    // An optical depth: the fit's difference can dip below zero at grazing angles, where it
    // would brighten the light instead of dimming it.
    float scatter = max(startOffset + d * (scaleDepth(lightAngle) - scaleDepth(cameraAngle)), 0.0);
    vec3 attenuate = exp(-scatter * (v3InvWavelength.xyz * fKr4PI + fKm4PI));
    front += attenuate * (d * scaledLength);
    p += sampleRay;
  }
  vPrimary = front * (v3InvWavelength.xyz * fKrESun);
  vSecondary = front * fKmESun;
}
)";

// Drawn added onto what is behind it.
const char* const kShellFragment = R"(
in vec3 vPrimary;
in vec3 vSecondary;
in vec3 vToCamera;
out vec4 fragColor;
uniform float g = -0.995;
uniform float g2 = 0.990025;
uniform float fHdrExposure = 0.6;
uniform float scatter_strength = 1.0;
void main() {
  float cosTheta = dot(sunDirection(), vToCamera) / length(vToCamera);
  float rayleighPhase = 0.75 * (1.0 + cosTheta * cosTheta);
  float miePhase = 1.5 * ((1.0 - g2) / (2.0 + g2)) * (1.0 + cosTheta * cosTheta) /
                   pow(max(1.0 + g2 - 2.0 * g * cosTheta, 1e-6), 1.5);
  vec3 c = (rayleighPhase * vPrimary + miePhase * vSecondary) * scatter_strength;
  fragColor = vec4(1.0 - exp(-fHdrExposure * c), 1.0);
}
)";

}  // namespace

ShaderSource planetShader() {
  std::string vertex = kMeshVertex;
  // The mesh vertex shader's main() becomes a function the planet's main() calls first.
  vertex.replace(vertex.find("void main()"), 11, "void meshVertex()");
  return {kLights + vertex + kScattering + kPlanetVertex, std::string(kLights) + kScattering + kPlanetFragment};
}

ShaderSource atmosphereShader() {
  return {std::string(kLights) + kScattering + kShellVertex, std::string(kLights) + kScattering + kShellFragment};
}

}  // namespace nocturo
