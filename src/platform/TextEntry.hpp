#pragma once
#include <string>

namespace nocturo {

class Clipboard;
class Input;
class InputField;

// One frame of typing into a focused field: the frame's keystrokes in the order they came —
// committed text (line ends, tabs and other controls dropped; up to characterLimit code
// points, the rest said in the notice), caret keys, Backspace and Delete (each repeat of a
// held key counts again), ctrl+A, ctrl+X/C/V through the clipboard — until Return or Escape
// ends the edit. Tells onValueChanged once if the text changed. Returns true when the edit
// ended: the field is no longer focused and onEndEdit was told, and after Return onSubmit.
bool typeInto(InputField& field, const Input& input, Clipboard& clipboard);
// Ends the edit of a focused field: unfocuses it and tells onEndEdit.
void endEdit(InputField& field);

// Text from the clipboard as it may go into a one-line field: line breaks and tabs become
// single spaces, the ends are trimmed, other controls dropped.
std::string oneLine(const std::string& utf8);

}  // namespace nocturo
