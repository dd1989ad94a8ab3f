#pragma once
#include <string>
#include <vector>

#include "platform/Color.hpp"

namespace nocturo {

enum class ShaderKind { Lit, Moon, Sun, Planet, Atmosphere, Marker };

// A picture a shader falls back to when the material gives none for that parameter; when the
// file is missing too, a flat colour.
struct DefaultTexture {
  std::string parameter;
  std::string path;
  Color flat;
};

struct MaterialLook {
  ShaderKind shader = ShaderKind::Lit;
  std::vector<DefaultTexture> textures;
  bool additive = false;  // drawn after the solid meshes, added onto them, writing no depth
  // Light every surface gets besides the scene's lights (the environment's share).
  float ambient = 0.45f;
  // Drawn last, over everything, blended by the picture's alpha: a flat sign on the view.
  bool overlay = false;
};

// The one table from a material's name to the shader that draws it (names compared without
// regard to case):
//
//   "earth", "ground", "atmosphere_ground"  Planet: "_MainTex" (default the xplanet Earth
//        map), "_NightTex" (default xplanet's night lights), "_LightScale", and the ground
//        half of the atmospheric scattering when the material carries the atmosphere's
//        parameters ("fInnerRadius" > 0)
//   "moon"                                  Moon: "_MainTex" (default the OpenUniverse moon
//        map) lit by the scene's lights, plus "_EmissionColor"
//   "sun"                                   Sun: "_Color", limb-darkened, needs no light
//   "atmosphere", "atmosphere_sky", "sky_shell"  Atmosphere: the sky half of the scattering,
//        added round the planet (the object has the planet's size; the shell is drawn at
//        fOuterRadius / fInnerRadius of it)
//   "mercury", "venus", "mars", "jupiter", "saturn", "uranus", "neptune", "pluto"  Lit, with
//        OpenUniverse's map of that planet as the default "_MainTex" and little ambient light
//   "marker"                                Marker: "_Color" × "_MainTex", unlit, blended
//        over the view in the order drawn (the map's bearings and needle: pictures on quads)
//   anything else                           Lit: "_Color" × "_MainTex", plus "_EmissionColor",
//        with a generous ambient share so that markers and needles show their colour under
//        the scene's dim twilight light
//
// A camera's sky material, whatever its name, is drawn as the star field: "_Rotation"
// (degrees about the vertical), "_Tint" (the sky's colour behind the stars), "_StarColor".
const MaterialLook& lookOf(const std::string& materialName);

}  // namespace nocturo
