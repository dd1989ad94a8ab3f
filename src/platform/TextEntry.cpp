#include "platform/TextEntry.hpp"

#include "platform/Devices.hpp"
#include "platform/Input.hpp"
#include "platform/TextEdit.hpp"
#include "platform/UiControls.hpp"

namespace nocturo {
namespace {

bool isControl(unsigned char c) { return c < 0x20 || c == 0x7F; }

// The typed text as it may go into a one-line field: no line ends, tabs or other controls.
std::string printable(const std::string& utf8) {
  std::string kept;
  for (unsigned char c : utf8)
    if (!isControl(c)) kept.push_back(static_cast<char>(c));
  return kept;
}

enum class Ends { No, Submit, Leave };

// A key with ctrl (or the command key) held; true when it meant something.
bool shortcut(InputField& field, const Keystroke& k, Clipboard& clipboard) {
  if (k.key == "a") {
    selectAll(field);
  } else if (k.key == "c" || k.key == "insert") {
    if (hasSelection(field)) clipboard.setText(selectedText(field));
  } else if (k.key == "x") {
    if (!hasSelection(field)) return true;
    clipboard.setText(selectedText(field));
    deleteBackward(field);
  } else if (k.key == "v") {
    insertText(field, oneLine(clipboard.text()));
  } else {
    return false;
  }
  return true;
}

Ends press(InputField& field, const Keystroke& k, Clipboard& clipboard) {
  if (k.key == "return" || k.key == "enter") return k.repeat ? Ends::No : Ends::Submit;
  if (k.key == "escape") return Ends::Leave;
  if (k.control && shortcut(field, k, clipboard)) return Ends::No;
  // The older keys for the same, still in many fingers: shift+Delete, shift+Insert.
  if (k.shift && k.key == "delete" && hasSelection(field)) {
    clipboard.setText(selectedText(field));
    deleteBackward(field);
  } else if (k.shift && k.key == "insert") {
    insertText(field, oneLine(clipboard.text()));
  } else if (k.key == "backspace") {
    deleteBackward(field);
  } else if (k.key == "delete") {
    deleteForward(field);
  } else if (k.key == "left") {
    moveCaret(field, CaretMove::Left, k.shift);
  } else if (k.key == "right") {
    moveCaret(field, CaretMove::Right, k.shift);
  } else if (k.key == "home" || k.key == "up") {  // one line: up and down go to its ends
    moveCaret(field, CaretMove::Home, k.shift);
  } else if (k.key == "end" || k.key == "down") {
    moveCaret(field, CaretMove::End, k.shift);
  }
  return Ends::No;
}

}  // namespace

std::string oneLine(const std::string& utf8) {
  std::string line;
  bool gap = false;
  for (unsigned char c : utf8) {
    if (c == '\n' || c == '\r' || c == '\t') {
      gap = !line.empty();
      continue;
    }
    if (isControl(c)) continue;
    if (gap) line.push_back(' ');
    gap = false;
    line.push_back(static_cast<char>(c));
  }
  return line;
}

bool typeInto(InputField& field, const Input& input, Clipboard& clipboard) {
  normalizeCaret(field);
  const std::string before = field.text;
  Ends ends = Ends::No;
  for (const Keystroke& k : input.keystrokes()) {
    if (k.key.empty()) insertText(field, printable(k.text));
    else ends = press(field, k, clipboard);
    if (ends != Ends::No) break;  // what was typed after Return or Escape is not the field's
  }
  if (field.text != before && field.onValueChanged) field.onValueChanged(field.text);
  if (ends == Ends::No) return false;
  endEdit(field);
  if (ends == Ends::Submit && field.onSubmit) field.onSubmit(field.text);
  return true;
}

void endEdit(InputField& field) {
  if (!field.focused) return;
  // Cleared before the callback, which thus finds the field unfocused.
  field.focused = false;
  if (field.onEndEdit) field.onEndEdit(field.text);
}

}  // namespace nocturo
