#pragma once
#include <string>
#include <string_view>

namespace nocturo {

// The engine's name (Input.hpp) of a DOM key: letters and digits by the physical key (so
// shift, caps lock and the layout's digit row do not change them, as the desktop's names do
// not), named keys by KeyboardEvent.key, the left and right modifiers and the keypad by
// KeyboardEvent.code ("[1]" for the keypad's 1). Empty for a key the engine has no name for.
std::string engineKeyName(std::string_view key, std::string_view code);

// The text a key press types: KeyboardEvent.key when it is one character and neither
// control nor command is held (those are shortcuts), else nothing. "Enter", "Tab" and other
// named keys type nothing; neither does "Unidentified", which a phone's keyboard sends while
// its input method composes.
std::string typedText(std::string_view key, bool ctrl, bool meta);

// Whether the page keeps a key press from the browser (cancels its default action): a key
// the app reads or one that types, so that Space, the arrows and Backspace neither scroll
// nor go back. Shortcuts with control or command, the function keys (reload, full screen,
// the developer tools) and keys without a name stay the browser's.
bool keyTakenFromBrowser(std::string_view key, std::string_view code, bool ctrl, bool meta);

}  // namespace nocturo
