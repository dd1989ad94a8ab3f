#pragma once
#include <string>
#include <string_view>

namespace nocturo {

class InputField;

// Editing a field's text by whole UTF-8 code points: the caret and the selection's anchor are
// byte offsets between code points, and no edit splits a multi-byte character.

enum class CaretMove { Left, Right, Home, End };

// Code points of UTF-8 text (continuation bytes are not counted).
size_t codePointCount(std::string_view utf8);
// The offset of the code point boundary before (after) `at`; 0 (size) at the ends.
size_t previousBoundary(std::string_view utf8, size_t at);
size_t nextBoundary(std::string_view utf8, size_t at);

// Puts caret and anchor back inside the text, each on the boundary at or before it.
void normalizeCaret(InputField& field);

// Moves the caret. With `extend` the anchor stays and the selection grows or shrinks;
// without it the selection goes, and Left/Right on a selection land at its start/end.
void moveCaret(InputField& field, CaretMove move, bool extend);
void selectAll(InputField& field);
bool hasSelection(const InputField& field);
std::string selectedText(const InputField& field);

// Replaces the selection (or inserts at the caret) with as much of `utf8` as the character
// limit leaves room for, whole code points from the front; what did not fit is said in the
// field's notice. True when the text changed.
bool insertText(InputField& field, std::string_view utf8);
// The selection, else the code point before (after) the caret. True when the text changed.
bool deleteBackward(InputField& field);
bool deleteForward(InputField& field);

// What the notice says when the limit kept text out.
std::string limitNotice(size_t characterLimit);

}  // namespace nocturo
