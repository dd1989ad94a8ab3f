/*
 * Turns SDL key codes into the engine's key names in two steps: letters and digits are computed
 * from the code itself, and other keys are looked up in a fixed table. A key found by neither
 * gives an empty string.
 */
#include "platform/window/KeyNames.hpp"

#include <SDL.h>

#include <unordered_map>

namespace nocturo {
namespace {

// Built inside the function on first use, so it is ready even if a static initialiser elsewhere
// asks for a key name. The values are string literals, which keyName copies into the string it
// returns.
const std::unordered_map<SDL_Keycode, const char*>& namedKeys() {
  static const std::unordered_map<SDL_Keycode, const char*> table = {
      {SDLK_UP, "up"}, {SDLK_DOWN, "down"}, {SDLK_LEFT, "left"}, {SDLK_RIGHT, "right"},
      {SDLK_ESCAPE, "escape"}, {SDLK_SPACE, "space"}, {SDLK_RETURN, "return"},
      {SDLK_KP_ENTER, "enter"}, {SDLK_BACKSPACE, "backspace"}, {SDLK_TAB, "tab"},
      {SDLK_DELETE, "delete"}, {SDLK_INSERT, "insert"}, {SDLK_HOME, "home"}, {SDLK_END, "end"},
      {SDLK_PAGEUP, "page up"}, {SDLK_PAGEDOWN, "page down"},
      {SDLK_LSHIFT, "left shift"}, {SDLK_RSHIFT, "right shift"},
      {SDLK_LCTRL, "left ctrl"}, {SDLK_RCTRL, "right ctrl"},
      {SDLK_LALT, "left alt"}, {SDLK_RALT, "right alt"},
      {SDLK_LGUI, "left cmd"}, {SDLK_RGUI, "right cmd"},
      {SDLK_F1, "f1"}, {SDLK_F2, "f2"}, {SDLK_F3, "f3"}, {SDLK_F4, "f4"}, {SDLK_F5, "f5"},
      {SDLK_F6, "f6"}, {SDLK_F7, "f7"}, {SDLK_F8, "f8"}, {SDLK_F9, "f9"}, {SDLK_F10, "f10"},
      {SDLK_F11, "f11"}, {SDLK_F12, "f12"},
      {SDLK_MINUS, "-"}, {SDLK_EQUALS, "="}, {SDLK_COMMA, ","}, {SDLK_PERIOD, "."},
      {SDLK_SLASH, "/"}, {SDLK_SEMICOLON, ";"}, {SDLK_QUOTE, "'"}, {SDLK_LEFTBRACKET, "["},
      {SDLK_RIGHTBRACKET, "]"}, {SDLK_BACKSLASH, "\\"}, {SDLK_BACKQUOTE, "`"},
      // Keypad keys in brackets, so "[1]" never reads as the "1" above the letters.
      {SDLK_KP_0, "[0]"}, {SDLK_KP_1, "[1]"}, {SDLK_KP_2, "[2]"}, {SDLK_KP_3, "[3]"},
      {SDLK_KP_4, "[4]"}, {SDLK_KP_5, "[5]"}, {SDLK_KP_6, "[6]"}, {SDLK_KP_7, "[7]"},
      {SDLK_KP_8, "[8]"}, {SDLK_KP_9, "[9]"}, {SDLK_KP_PLUS, "[+]"}, {SDLK_KP_MINUS, "[-]"},
      {SDLK_KP_MULTIPLY, "[*]"}, {SDLK_KP_DIVIDE, "[/]"}, {SDLK_KP_PERIOD, "[.]"},
  };
  return table;
}

}  // namespace

std::string keyName(int sdlKeycode) {
  // SDL gives printable keys their character's code, so 97 becomes "a" by a plain cast. The ranges
  // must be checked first: arrow and function keys have codes far beyond a char, and the cast
  // would cut them down to unrelated characters.
  if (sdlKeycode >= SDLK_a && sdlKeycode <= SDLK_z) return std::string(1, static_cast<char>(sdlKeycode));
  if (sdlKeycode >= SDLK_0 && sdlKeycode <= SDLK_9) return std::string(1, static_cast<char>(sdlKeycode));
  auto it = namedKeys().find(sdlKeycode);
  return it == namedKeys().end() ? std::string() : std::string(it->second);
}

}  // namespace nocturo
