#include "platform/web/events/DomKeys.hpp"

#include <unordered_map>

#include "platform/gl/Utf8.hpp"

namespace nocturo {
namespace {

// By KeyboardEvent.key: the same whichever side or layout.
const std::unordered_map<std::string_view, const char*>& byKey() {
  static const std::unordered_map<std::string_view, const char*> table = {
      {"ArrowUp", "up"}, {"ArrowDown", "down"}, {"ArrowLeft", "left"}, {"ArrowRight", "right"},
      {"Escape", "escape"}, {" ", "space"}, {"Backspace", "backspace"}, {"Tab", "tab"},
      {"Delete", "delete"}, {"Insert", "insert"}, {"Home", "home"}, {"End", "end"},
      {"PageUp", "page up"}, {"PageDown", "page down"},
      {"F1", "f1"}, {"F2", "f2"}, {"F3", "f3"}, {"F4", "f4"}, {"F5", "f5"}, {"F6", "f6"},
      {"F7", "f7"}, {"F8", "f8"}, {"F9", "f9"}, {"F10", "f10"}, {"F11", "f11"}, {"F12", "f12"},
  };
  return table;
}

// By KeyboardEvent.code: the side of a modifier, the keypad, Enter against the keypad's.
const std::unordered_map<std::string_view, const char*>& byCode() {
  static const std::unordered_map<std::string_view, const char*> table = {
      {"Enter", "return"}, {"NumpadEnter", "enter"},
      {"ShiftLeft", "left shift"}, {"ShiftRight", "right shift"},
      {"ControlLeft", "left ctrl"}, {"ControlRight", "right ctrl"},
      {"AltLeft", "left alt"}, {"AltRight", "right alt"},
      {"MetaLeft", "left cmd"}, {"MetaRight", "right cmd"},
      {"Minus", "-"}, {"Equal", "="}, {"Comma", ","}, {"Period", "."}, {"Slash", "/"},
      {"Semicolon", ";"}, {"Quote", "'"}, {"BracketLeft", "["}, {"BracketRight", "]"},
      {"Backslash", "\\"}, {"Backquote", "`"},
      {"Numpad0", "[0]"}, {"Numpad1", "[1]"}, {"Numpad2", "[2]"}, {"Numpad3", "[3]"},
      {"Numpad4", "[4]"}, {"Numpad5", "[5]"}, {"Numpad6", "[6]"}, {"Numpad7", "[7]"},
      {"Numpad8", "[8]"}, {"Numpad9", "[9]"}, {"NumpadAdd", "[+]"}, {"NumpadSubtract", "[-]"},
      {"NumpadMultiply", "[*]"}, {"NumpadDivide", "[/]"}, {"NumpadDecimal", "[.]"},
  };
  return table;
}

char lower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

}  // namespace

std::string engineKeyName(std::string_view key, std::string_view code) {
  // "KeyA".."KeyZ", "Digit0".."Digit9".
  if (code.size() == 4 && code.substr(0, 3) == "Key" && code[3] >= 'A' && code[3] <= 'Z')
    return std::string(1, lower(code[3]));
  if (code.size() == 6 && code.substr(0, 5) == "Digit" && code[5] >= '0' && code[5] <= '9')
    return std::string(1, code[5]);
  if (auto it = byCode().find(code); it != byCode().end()) return it->second;
  if (auto it = byKey().find(key); it != byKey().end()) return it->second;
  // A phone's keyboard may leave code empty: a plain letter or digit still has its name.
  if (key.size() == 1 && ((key[0] >= 'a' && key[0] <= 'z') || (key[0] >= 'A' && key[0] <= 'Z') ||
                          (key[0] >= '0' && key[0] <= '9')))
    return std::string(1, lower(key[0]));
  if (key == "Enter") return "return";
  return {};
}

bool keyTakenFromBrowser(std::string_view key, std::string_view code, bool ctrl, bool meta) {
  if (ctrl || meta) return false;
  const std::string name = engineKeyName(key, code);
  const bool functionKey = name.size() >= 2 && name[0] == 'f' && name[1] >= '1' && name[1] <= '9';
  return functionKey ? false : !name.empty() || !typedText(key, ctrl, meta).empty();
}

std::string typedText(std::string_view key, bool ctrl, bool meta) {
  if (ctrl || meta || key.empty()) return {};
  const std::vector<char32_t> codepoints = decodeUtf8(key);
  if (codepoints.size() != 1 || codepoints[0] < 0x20 || codepoints[0] == 0x7F) return {};
  return sanitizeUtf8(key);
}

}  // namespace nocturo
