#pragma once
#include <string>

namespace nocturo {

// The engine's name of an SDL key code ("up", "f1", "a", "return", "left shift"…), or "" for
// a key the engine has no name for. Letters and digits come from the key code, so they follow
// the user's keyboard layout: the fly-by keys named by letter stay under those letters.
std::string keyName(int sdlKeycode);

}  // namespace nocturo
