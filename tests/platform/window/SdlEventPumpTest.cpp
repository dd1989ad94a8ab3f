// SDL's events, pushed onto its real queue, as the engine's input sees them after a pump.
#include <SDL.h>
#include <gtest/gtest.h>

#include <cstring>

#include "WindowFixture.hpp"
#include "platform/Input.hpp"

namespace nocturo {
namespace {

// Pushes SDL events onto the real queue and checks what the engine's Input makes of them. push
// queues an event, and frame hands the queue to the backend's pumpEvents and then begins the next
// input frame; only after that do the presses, touches and text of the pushed events show in
// input. Tests therefore go in rounds of push, frame and check, and state such as a held button
// carries over from one round to the next.
class SdlEventPumpTest : public WindowFixture {
 protected:
  // Pumps what was pushed and begins the engine's next frame.
  bool frame() {
    bool open = backend->pumpEvents(input);
    input.beginFrame();
    return open;
  }

  // SDL_PushEvent returns 0 for an event a filter dropped and a negative number on error, so only
  // 1 means queued. A failure here ends push, not the test that called it.
  static void push(SDL_Event e) { ASSERT_EQ(SDL_PushEvent(&e), 1) << SDL_GetError(); }

  static SDL_Event mouseButton(Uint32 type, Uint8 button, int x, int y, Uint32 which = 0) {
    SDL_Event e{};
    e.type = type;
    e.button.button = button;
    e.button.x = x;
    e.button.y = y;
    e.button.which = which;
    return e;
  }
  static SDL_Event mouseMotion(int x, int y) {
    SDL_Event e{};
    e.type = SDL_MOUSEMOTION;
    e.motion.x = x;
    e.motion.y = y;
    return e;
  }
  static SDL_Event key(Uint32 type, SDL_Keycode code, Uint8 repeat = 0) {
    SDL_Event e{};
    e.type = type;
    e.key.keysym.sym = code;
    e.key.repeat = repeat;
    return e;
  }
  static SDL_Event text(const char* utf8, Uint32 type = SDL_TEXTINPUT) {
    SDL_Event e{};
    e.type = type;
    // Committed and composing text lie in different members of the event union, so the type picks
    // the one to fill.
    std::strncpy(type == SDL_TEXTINPUT ? e.text.text : e.edit.text, utf8, SDL_TEXTINPUTEVENT_TEXT_SIZE - 1);
    return e;
  }

  // SDL's y = 0 is the top row; the engine's is the bottom row.
  static float up(int sdlY) { return static_cast<float>(kHeight - 1 - sdlY); }

  Input input;
};

TEST_F(SdlEventPumpTest, ClickIsTheLeftButtonAndABriefFirstTouch) {
  push(mouseButton(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 50, 40));
  ASSERT_TRUE(frame());
  EXPECT_TRUE(input.getMouseButtonDown(0));
  EXPECT_EQ(input.mousePosition().x, 50);
  EXPECT_EQ(input.mousePosition().y, up(40));
  ASSERT_EQ(input.touches().size(), 1u);
  EXPECT_EQ(input.touches()[0].phase, TouchPhase::Began);
  EXPECT_EQ(input.touches()[0].position, (Vector2{50, up(40)}));
  EXPECT_EQ(input.screenWidth(), kWidth);
  EXPECT_EQ(input.screenHeight(), kHeight);

  push(mouseButton(SDL_MOUSEBUTTONUP, SDL_BUTTON_LEFT, 50, 40));
  ASSERT_TRUE(frame());
  EXPECT_TRUE(input.getMouseButtonUp(0));
  ASSERT_EQ(input.touches().size(), 1u);
  EXPECT_EQ(input.touches()[0].phase, TouchPhase::Ended);

  // The ended touch is reported for one frame, so a frame without events clears it.
  ASSERT_TRUE(frame());
  EXPECT_TRUE(input.touches().empty());
}

TEST_F(SdlEventPumpTest, DragWithTheLeftButtonMovesTheTouchOtherButtonsDoNot) {
  push(mouseButton(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_RIGHT, 10, 100));
  push(mouseMotion(60, 100));
  ASSERT_TRUE(frame());
  EXPECT_TRUE(input.getMouseButtonDown(1));
  EXPECT_TRUE(input.touches().empty()) << "only the left button touches";
  push(mouseButton(SDL_MOUSEBUTTONUP, SDL_BUTTON_RIGHT, 60, 100));

  push(mouseButton(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 10, 100));
  // The press gets a frame of its own, so that the frame after it can report the touch as moved.
  ASSERT_TRUE(frame());
  push(mouseMotion(60, 90));
  push(mouseMotion(110, 80));
  ASSERT_TRUE(frame());
  ASSERT_EQ(input.touches().size(), 1u);
  EXPECT_EQ(input.touches()[0].phase, TouchPhase::Moved);
  // Both motions are summed: from (10, 100) to (110, 80) is 100 to the right and 20 rows up. The
  // axis reads a tenth of the 100 pixels.
  EXPECT_EQ(input.touches()[0].deltaPosition, (Vector2{100, 20})) << "dragging up the screen is +y";
  EXPECT_FLOAT_EQ(input.getAxis("Mouse X"), 10.0f);
  push(mouseButton(SDL_MOUSEBUTTONUP, SDL_BUTTON_LEFT, 110, 80));
  ASSERT_TRUE(frame());
  EXPECT_EQ(input.touches()[0].phase, TouchPhase::Ended);
  EXPECT_EQ(input.touches()[0].position, (Vector2{110, up(80)}));
}

TEST_F(SdlEventPumpTest, KeysArriveByNameAndAutoRepeatIsNoNewPress) {
  struct Case {
    SDL_Keycode code;
    const char* name;
  } cases[] = {{SDLK_F1, "f1"}, {SDLK_F2, "f2"}, {SDLK_F12, "f12"}, {SDLK_UP, "up"}, {SDLK_a, "a"},
               {SDLK_q, "q"}, {SDLK_7, "7"}, {SDLK_RETURN, "return"}, {SDLK_BACKSPACE, "backspace"},
               {SDLK_SPACE, "space"}, {SDLK_DELETE, "delete"}, {SDLK_PAGEDOWN, "page down"},
               {SDLK_HOME, "home"}, {SDLK_LSHIFT, "left shift"}, {SDLK_ESCAPE, "escape"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    push(key(SDL_KEYDOWN, c.code));
    ASSERT_TRUE(frame());
    EXPECT_TRUE(input.getKeyDown(c.name));
    push(key(SDL_KEYDOWN, c.code, 1));
    push(key(SDL_KEYDOWN, c.code, 1));
    ASSERT_TRUE(frame());
    EXPECT_FALSE(input.getKeyDown(c.name));
    EXPECT_TRUE(input.getKey(c.name));
    // Still a keystroke each, for a text field: a held Backspace deletes on.
    ASSERT_EQ(input.keystrokes().size(), 2u);
    EXPECT_EQ(input.keystrokes()[1].key, c.name);
    EXPECT_TRUE(input.keystrokes()[1].repeat);
    push(key(SDL_KEYUP, c.code));
    ASSERT_TRUE(frame());
    EXPECT_TRUE(input.getKeyUp(c.name));
    EXPECT_FALSE(input.getKey(c.name));
  }
}

TEST_F(SdlEventPumpTest, CommittedTextArrivesAsValidUtf8AndCompositionDoesNot) {
  push(text("\xE6\x9D\xB1", SDL_TEXTEDITING));  // an input method still composing
  push(text("Z\xC3\xBCrich "));
  push(text("\xE6\x9D\xB1\xE4\xBA\xAC"));         // committed by the input method
  push(text("\xFF\xC3"));                          // bytes that are no UTF-8
  ASSERT_TRUE(frame());
  EXPECT_EQ(input.textTyped(), "Z\xC3\xBCrich \xE6\x9D\xB1\xE4\xBA\xAC");
}

TEST_F(SdlEventPumpTest, ModifiersHeldAtAKeystrokeGoWithIt) {
  push(key(SDL_KEYDOWN, SDLK_LCTRL));
  push(key(SDL_KEYDOWN, SDLK_v));
  push(key(SDL_KEYUP, SDLK_LCTRL));
  push(key(SDL_KEYDOWN, SDLK_RSHIFT));
  push(key(SDL_KEYDOWN, SDLK_LEFT));
  ASSERT_TRUE(frame());
  ASSERT_EQ(input.keystrokes().size(), 4u);
  EXPECT_TRUE(input.keystrokes()[1].control);
  EXPECT_EQ(input.keystrokes()[1].key, "v");
  EXPECT_FALSE(input.keystrokes()[3].control);
  EXPECT_TRUE(input.keystrokes()[3].shift);
}

// The clipboard fields paste from: under the offscreen driver SDL keeps the text itself.
TEST_F(SdlEventPumpTest, TheClipboardHoldsTextBothWays) {
  backend->clipboard().setText("M\xC3\xBCnchen");
  EXPECT_EQ(backend->clipboard().text(), "M\xC3\xBCnchen");
  SDL_SetClipboardText("\xD0\x9C\xD0\xBE\xD1\x81\xD0\xBA\xD0\xB2\xD0\xB0 \xFF");  // another program's, not all UTF-8
  EXPECT_EQ(backend->clipboard().text(), "\xD0\x9C\xD0\xBE\xD1\x81\xD0\xBA\xD0\xB2\xD0\xB0 ");
}

TEST_F(SdlEventPumpTest, WheelTouchesAndClosing) {
  SDL_Event wheel{};
  wheel.type = SDL_MOUSEWHEEL;
  // With 2 and 1.5 in the two fields, the expected 0.15 shows that the precise one is read, at a
  // tenth per notch; the whole number would give 0.2.
  wheel.wheel.y = 2;
  wheel.wheel.preciseY = 1.5f;
  push(wheel);
  ASSERT_TRUE(frame());
  EXPECT_FLOAT_EQ(input.getAxis("Mouse ScrollWheel"), 0.15f);

  SDL_Event finger{};
  finger.type = SDL_FINGERDOWN;
  finger.tfinger.fingerId = 77;
  // Finger positions are fractions of the window: 0.5 across is column 160 and 0.25 down is row 60
  // from the top.
  finger.tfinger.x = 0.5f;
  finger.tfinger.y = 0.25f;
  push(finger);
  // What SDL would fake from that finger for mouse-only programs: not a second touch.
  push(mouseButton(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 160, 60, SDL_TOUCH_MOUSEID));
  ASSERT_TRUE(frame());
  ASSERT_EQ(input.touches().size(), 1u);
  EXPECT_EQ(input.touches()[0].position, (Vector2{160, up(60)}));
  EXPECT_FALSE(input.getMouseButton(0));

  SDL_Event quit{};
  quit.type = SDL_QUIT;
  push(quit);
  EXPECT_FALSE(frame());
  // No second quit event is pushed; the backend must remember the first.
  EXPECT_FALSE(frame()) << "a closed window stays closed";
}

}  // namespace
}  // namespace nocturo
