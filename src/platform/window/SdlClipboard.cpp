#include "platform/window/SdlClipboard.hpp"

#include <SDL.h>

#include "core/Log.hpp"
#include "platform/gl/Utf8.hpp"

namespace nocturo {

std::string SdlClipboard::text() const {
  char* held = SDL_GetClipboardText();  // never null: "" when there is none or on failure
  if (!held) return {};
  // Another program's text is not to be trusted to be well-formed.
  std::string text = sanitizeUtf8(held);
  SDL_free(held);
  return text;
}

void SdlClipboard::setText(const std::string& utf8) {
  if (SDL_SetClipboardText(utf8.c_str()) != 0) Log::line(std::string("clipboard: ") + SDL_GetError());
}

}  // namespace nocturo
