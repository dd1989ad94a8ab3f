#pragma once
#include <string>

namespace nocturo {

class Input;
class InputField;

// One frame of typing into a focused field: the frame's committed text (control characters
// dropped, up to characterLimit code points), "backspace" removing the last code point, then
// "return" ending the edit. Tells onValueChanged once if the text changed; returns true when
// "return" ended the edit (the field is no longer focused, onEndEdit and then onSubmit were told).
bool typeInto(InputField& field, const Input& input);
// Ends the edit of a focused field: unfocuses it and tells onEndEdit.
void endEdit(InputField& field);

// Code points of UTF-8 text (continuation bytes are not counted).
size_t codePointCount(const std::string& utf8);
// Drops the last code point.
void popCodePoint(std::string& utf8);

}  // namespace nocturo
