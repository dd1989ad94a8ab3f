#pragma once
#include <cstddef>

#include "platform/DrawList.hpp"

namespace nocturo {

class InputField;
class TextMetrics;

// Lays out what a field shows inside its rectangle (pixels) with its text at `fontSize`
// pixels, into field.look: the text area between a margin on the left and, on the right, the
// notice and the clear control; the text's start, scrolled on from the last frame's just
// enough to keep the caret inside the area (and back to the start while unfocused); the
// caret, shown when `caretOn`; the selection. The caret and the clear control are measured
// in the back end's font, so they sit where the renderer puts the glyphs.
void layoutInputField(InputField& field, const ScreenRect& bounds, int fontSize, bool caretOn,
                      const TextMetrics& metrics);

// The caret offset in the field's text nearest to screen x, as last laid out.
size_t caretAtX(const InputField& field, float x, const TextMetrics& metrics);

}  // namespace nocturo
