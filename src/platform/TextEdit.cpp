#include "platform/TextEdit.hpp"

#include <algorithm>

#include "platform/UiControls.hpp"

namespace nocturo {
namespace {

bool continuation(unsigned char c) { return (c & 0xC0) == 0x80; }

size_t selectionStart(const InputField& f) { return std::min(f.caret, f.selectionAnchor); }
size_t selectionEnd(const InputField& f) { return std::max(f.caret, f.selectionAnchor); }

void placeCaret(InputField& f, size_t at) { f.caret = f.selectionAnchor = at; }

// Removes the selection; true when there was one.
bool eraseSelection(InputField& f) {
  if (!hasSelection(f)) return false;
  const size_t from = selectionStart(f);
  f.text.erase(from, selectionEnd(f) - from);
  placeCaret(f, from);
  return true;
}

// Room was made: a notice about text kept out no longer holds.
void madeRoom(InputField& f) {
  if (f.characterLimit == 0 || codePointCount(f.text) < f.characterLimit) f.notice.clear();
}

}  // namespace

size_t codePointCount(std::string_view utf8) {
  return static_cast<size_t>(std::count_if(utf8.begin(), utf8.end(), [](char c) { return !continuation(static_cast<unsigned char>(c)); }));
}

size_t previousBoundary(std::string_view utf8, size_t at) {
  at = std::min(at, utf8.size());
  if (at == 0) return 0;
  do --at;
  while (at > 0 && continuation(static_cast<unsigned char>(utf8[at])));
  return at;
}

size_t nextBoundary(std::string_view utf8, size_t at) {
  if (at >= utf8.size()) return utf8.size();
  do ++at;
  while (at < utf8.size() && continuation(static_cast<unsigned char>(utf8[at])));
  return at;
}

void normalizeCaret(InputField& f) {
  auto onBoundary = [&f](size_t at) {
    at = std::min(at, f.text.size());
    while (at > 0 && at < f.text.size() && continuation(static_cast<unsigned char>(f.text[at]))) --at;
    return at;
  };
  f.caret = onBoundary(f.caret);
  f.selectionAnchor = onBoundary(f.selectionAnchor);
}

bool hasSelection(const InputField& f) { return f.caret != f.selectionAnchor; }

std::string selectedText(const InputField& f) {
  return f.text.substr(selectionStart(f), selectionEnd(f) - selectionStart(f));
}

void moveCaret(InputField& f, CaretMove move, bool extend) {
  size_t to = f.caret;
  switch (move) {
    case CaretMove::Left:
      to = !extend && hasSelection(f) ? selectionStart(f) : previousBoundary(f.text, f.caret);
      break;
    case CaretMove::Right:
      to = !extend && hasSelection(f) ? selectionEnd(f) : nextBoundary(f.text, f.caret);
      break;
    case CaretMove::Home: to = 0; break;
    case CaretMove::End: to = f.text.size(); break;
  }
  f.caret = to;
  if (!extend) f.selectionAnchor = to;
}

void selectAll(InputField& f) {
  f.selectionAnchor = 0;
  f.caret = f.text.size();
}

bool insertText(InputField& f, std::string_view utf8) {
  if (utf8.empty()) return false;
  const bool erased = eraseSelection(f);
  size_t fits = utf8.size();
  if (f.characterLimit > 0) {
    const size_t have = codePointCount(f.text);
    size_t room = have < f.characterLimit ? f.characterLimit - have : 0;
    for (fits = 0; fits < utf8.size() && room > 0; --room) fits = nextBoundary(utf8, fits);
  }
  f.text.insert(f.caret, utf8.substr(0, fits));
  placeCaret(f, f.caret + fits);
  if (fits < utf8.size()) f.notice = limitNotice(f.characterLimit);
  else madeRoom(f);
  return erased || fits > 0;
}

bool deleteBackward(InputField& f) {
  if (!eraseSelection(f)) {
    if (f.caret == 0) return false;
    const size_t from = previousBoundary(f.text, f.caret);
    f.text.erase(from, f.caret - from);
    placeCaret(f, from);
  }
  madeRoom(f);
  return true;
}

bool deleteForward(InputField& f) {
  if (!eraseSelection(f)) {
    if (f.caret >= f.text.size()) return false;
    f.text.erase(f.caret, nextBoundary(f.text, f.caret) - f.caret);
  }
  madeRoom(f);
  return true;
}

std::string limitNotice(size_t characterLimit) { return std::to_string(characterLimit) + " characters at most"; }

}  // namespace nocturo
