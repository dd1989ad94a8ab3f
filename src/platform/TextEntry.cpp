/*
 * Applies one frame of keyboard input to a one-line text field, treating UTF-8 text by whole code
 * points. Typed text goes in first, then backspace, then return, so the change callback hears the
 * settled text before the edit ends.
 */
#include "platform/TextEntry.hpp"

#include "platform/Input.hpp"
#include "platform/UiControls.hpp"

namespace nocturo {
namespace {

// Continuation bytes have the form 10xxxxxx: in C3 A9 the second is one, since A9 & C0 = 80.
bool continuation(unsigned char c) { return (c & 0xC0) == 0x80; }

// The typed text as it may go into a one-line field: no line ends, tabs or other controls.
std::string printable(const std::string& utf8) {
  std::string kept;
  for (unsigned char c : utf8)
    if (c >= 0x20 && c != 0x7F) kept.push_back(static_cast<char>(c));
  return kept;
}

}  // namespace

size_t codePointCount(const std::string& utf8) {
  size_t n = 0;
  for (unsigned char c : utf8) n += continuation(c) ? 0 : 1;
  return n;
}

void popCodePoint(std::string& utf8) {
  while (!utf8.empty() && continuation(static_cast<unsigned char>(utf8.back()))) utf8.pop_back();
  if (!utf8.empty()) utf8.pop_back();
}

bool typeInto(InputField& field, const Input& input) {
  const std::string before = field.text;
  const std::string typed = printable(input.textTyped());
  for (size_t i = 0; i < typed.size();) {
    // Extends to the end of the code point, so the limit admits or drops it whole.
    size_t end = i + 1;
    while (end < typed.size() && continuation(static_cast<unsigned char>(typed[end]))) ++end;
    if (field.characterLimit == 0 || codePointCount(field.text) < field.characterLimit)
      field.text.append(typed, i, end - i);
    i = end;
  }
  if (input.getKeyDown("backspace")) popCodePoint(field.text);
  if (field.text != before && field.onValueChanged) field.onValueChanged(field.text);
  if (!input.getKeyDown("return")) return false;
  endEdit(field);
  if (field.onSubmit) field.onSubmit(field.text);
  return true;
}

void endEdit(InputField& field) {
  if (!field.focused) return;
  // Cleared before the callback, which thus finds the field unfocused.
  field.focused = false;
  if (field.onEndEdit) field.onEndEdit(field.text);
}

}  // namespace nocturo
