#pragma once
#include <optional>
#include <string>

#include "core/Vector.hpp"

namespace nocturo {

class Engine;
struct AppScene;

// What a script (or a browser test) reads off the app's scene: a control's place on the screen
// and the text the screen shows.

// The centre of the visible part of the shown control (button or input field) whose object
// path is `name` or ends with "/name", as the last frame drew it.
std::optional<Vector2> controlCentre(Engine& engine, const std::string& name);

// The "dump" line: active page, target time, current place and offset, and the text of every
// shown text label by object path ("Parent/Child", "cityname[2]" among same-named siblings).
std::string sceneDump(Engine& engine, const AppScene& scene);

}  // namespace nocturo
