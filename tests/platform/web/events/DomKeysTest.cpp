// DOM keys by the engine's names, and the text a key press types.
#include "platform/web/events/DomKeys.hpp"

#include <gtest/gtest.h>

namespace nocturo {
namespace {

TEST(DomKeysTest, KeysHaveTheNamesTheDesktopGivesThem) {
  struct Case {
    const char* key;
    const char* code;
    const char* name;
  } cases[] = {
      {"ArrowUp", "ArrowUp", "up"},      {"Escape", "Escape", "escape"},
      {" ", "Space", "space"},           {"Enter", "Enter", "return"},
      {"Enter", "NumpadEnter", "enter"}, {"Backspace", "Backspace", "backspace"},
      {"a", "KeyA", "a"},                {"A", "KeyA", "a"},  // shift or caps lock held
      {"q", "KeyA", "a"},                // AZERTY: the key where QWERTY has A
      {"!", "Digit1", "1"},              {"1", "Numpad1", "[1]"},
      {"Shift", "ShiftRight", "right shift"}, {"Control", "ControlLeft", "left ctrl"},
      {"Meta", "MetaLeft", "left cmd"},  {"F12", "F12", "f12"},
      {"PageDown", "PageDown", "page down"}, {"-", "Minus", "-"},
      {"k", "", "k"},                    // a phone's keyboard with no physical key
      {"é", "", ""},                     {"Unidentified", "", ""},
      {"AudioVolumeUp", "AudioVolumeUp", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.key) + " / " + c.code);
    EXPECT_EQ(engineKeyName(c.key, c.code), c.name);
  }
}

TEST(DomKeysTest, OnlyOneCharacterWithoutAShortcutModifierIsText) {
  struct Case {
    const char* key;
    bool ctrl, meta;
    const char* text;
  } cases[] = {
      {"a", false, false, "a"},  {"É", false, false, "É"},     {"😀", false, false, "😀"},
      {" ", false, false, " "},  {"c", true, false, ""},       {"c", false, true, ""},
      {"Enter", false, false, ""}, {"Tab", false, false, ""},  {"Unidentified", false, false, ""},
      {"Dead", false, false, ""},  {"", false, false, ""},     {"\x7f", false, false, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.key);
    EXPECT_EQ(typedText(c.key, c.ctrl, c.meta), c.text);
  }
}

TEST(DomKeysTest, ThePageKeepsWhatTheAppReadsAndLeavesTheBrowsersShortcuts) {
  struct Case {
    const char* key;
    const char* code;
    bool ctrl;
    bool taken;
  } cases[] = {
      {" ", "Space", false, true},          // would scroll the page
      {"Backspace", "Backspace", false, true},
      {"ArrowDown", "ArrowDown", false, true},
      {"é", "", false, true},               // typed
      {"F5", "F5", false, false},           // reload
      {"F12", "F12", false, false},         // developer tools
      {"r", "KeyR", true, false},           // ctrl+R
      {"AudioVolumeUp", "AudioVolumeUp", false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.code);
    EXPECT_EQ(keyTakenFromBrowser(c.key, c.code, c.ctrl, false), c.taken);
  }
}

}  // namespace
}  // namespace nocturo
