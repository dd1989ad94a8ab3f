#pragma once
#include <string>
#include <utility>
#include <vector>

#include "platform/DrawList.hpp"

namespace nocturo {

class GlProgram;
class Material;
class TextureStore;
struct MaterialLook;

// Sets every material parameter the bound program asks for: floats, colours and vectors by
// name from the material (the shader's own value when the material has none), textures from
// the draw's resolved ids, else the look's default picture, else white.
void bindMaterial(const GlProgram& program, const Material* material,
                  const std::vector<std::pair<std::string, TextureId>>& textures, const MaterialLook& look,
                  TextureStore& store);

}  // namespace nocturo
