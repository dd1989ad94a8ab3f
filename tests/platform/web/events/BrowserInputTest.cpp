// The browser's events, as html5.h reports their fields, become the engine's input.
#include "platform/web/events/BrowserInput.hpp"

#include <gtest/gtest.h>

#include <optional>

#include "platform/Input.hpp"

namespace nocturo {
namespace {

// A phone's canvas: 360 × 640 CSS pixels drawn at a device pixel ratio of 3.
constexpr CanvasGeometry kPhone{360, 640, 1080, 1920};

std::optional<Touch> touch(const Input& input, int id) {
  for (const Touch& t : input.touches())
    if (t.fingerId == id) return t;
  return std::nullopt;
}

TEST(BrowserInputTest, CssPixelsLandOnTheDrawingBuffersPixelsFromTheBottom) {
  struct Case {
    CanvasGeometry canvas;
    double x, y;
    Vector2 expected;
  } cases[] = {
      {kPhone, 0, 0, {0, 1919}},
      {kPhone, 100, 200, {300, 1919 - 600}},
      {kPhone, 360, 640, {1080, -1}},
      {{800, 600, 800, 600}, 10, 10, {10, 589}},
      {{1280, 720, 2560, 1440}, 0.5, 0.5, {1, 1438}},  // a ratio of 2: half a CSS pixel is one
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.canvas.pixelWidth) + " at " + std::to_string(c.x) + "," + std::to_string(c.y));
    BrowserInput browser;
    browser.setCanvas(c.canvas);
    Vector2 p = browser.toScreen(c.x, c.y);
    EXPECT_FLOAT_EQ(p.x, c.expected.x);
    EXPECT_FLOAT_EQ(p.y, c.expected.y);
  }
}

TEST(BrowserInputTest, ATapIsATouchAtTheCanvasPointAndTwoFingersAreTwoTouches) {
  BrowserInput browser;
  browser.setCanvas(kPhone);
  Input input;
  browser.apply(BrowserTouch{BrowserTouch::Kind::Start, {{17, 100, 200}}}, input);
  input.beginFrame();
  ASSERT_TRUE(touch(input, 1));
  EXPECT_EQ(touch(input, 1)->phase, TouchPhase::Began);
  EXPECT_FLOAT_EQ(touch(input, 1)->position.x, 300);
  EXPECT_FLOAT_EQ(touch(input, 1)->position.y, 1319);
  EXPECT_FALSE(input.getMouseButton(0)) << "a finger is not the mouse";
  browser.apply(BrowserTouch{BrowserTouch::Kind::Start, {{4, 10, 10}}}, input);
  browser.apply(BrowserTouch{BrowserTouch::Kind::Move, {{17, 110, 200}}}, input);
  input.beginFrame();
  EXPECT_EQ(touch(input, 1)->phase, TouchPhase::Moved);
  EXPECT_FLOAT_EQ(touch(input, 1)->position.x, 330);
  ASSERT_TRUE(touch(input, 2));
  browser.apply(BrowserTouch{BrowserTouch::Kind::End, {{17, 110, 200}}}, input);
  browser.apply(BrowserTouch{BrowserTouch::Kind::Cancel, {{4, 10, 10}}}, input);
  input.beginFrame();
  EXPECT_EQ(touch(input, 1)->phase, TouchPhase::Ended);
  EXPECT_EQ(touch(input, 2)->phase, TouchPhase::Canceled);
}

TEST(BrowserInputTest, TheMouseDragsAsTouchZeroAndItsButtonsTakeTheEnginesOrder) {
  BrowserInput browser;
  browser.setCanvas({800, 600, 800, 600});
  Input input;
  browser.apply(BrowserMouse{BrowserMouse::Kind::Down, 2, 5, 5}, input);  // secondary
  browser.apply(BrowserMouse{BrowserMouse::Kind::Down, 1, 5, 5}, input);  // middle
  input.beginFrame();
  EXPECT_TRUE(input.getMouseButtonDown(1));
  EXPECT_TRUE(input.getMouseButtonDown(2));
  EXPECT_TRUE(input.touches().empty());
  browser.apply(BrowserMouse{BrowserMouse::Kind::Down, 0, 10, 10}, input);
  browser.apply(BrowserMouse{BrowserMouse::Kind::Move, 0, 50, 10}, input);
  input.beginFrame();
  ASSERT_TRUE(touch(input, 0));
  EXPECT_FLOAT_EQ(touch(input, 0)->position.x, 50);
  EXPECT_FLOAT_EQ(input.mousePosition().y, 589);
  browser.apply(BrowserMouse{BrowserMouse::Kind::Up, 0, 60, 10}, input);
  input.beginFrame();
  EXPECT_EQ(touch(input, 0)->phase, TouchPhase::Ended);
  EXPECT_TRUE(input.getMouseButtonUp(0));
}

TEST(BrowserInputTest, AWheelNotchIsOneLineAwayFromTheUserWhenRolledUp) {
  struct Case {
    BrowserWheel wheel;
    float lines;
  } cases[] = {
      {{-100, BrowserWheel::Mode::Pixel}, 1},   // Chrome, Safari: a notch up
      {{300, BrowserWheel::Mode::Pixel}, -3},   // three notches down
      {{-3, BrowserWheel::Mode::Line}, 1},      // Firefox
      {{1, BrowserWheel::Mode::Page}, -1},
      {{-12.5, BrowserWheel::Mode::Pixel}, 0.125f},  // a touchpad's glide
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.wheel.deltaY);
    BrowserInput browser;
    Input input;
    browser.apply(c.wheel, input);
    input.beginFrame();
    EXPECT_FLOAT_EQ(input.mouseWheelLines(), c.lines);
  }
}

TEST(BrowserInputTest, KeysGoByNameAndTheirTextIsTypedShortcutsTypeNothing) {
  BrowserInput browser;
  Input input;
  browser.apply(BrowserKey{true, false, "ArrowRight", "ArrowRight"}, input);
  browser.apply(BrowserKey{true, false, "T", "KeyT"}, input);
  browser.apply(BrowserKey{true, true, "T", "KeyT"}, input);  // held: a repeat
  browser.apply(BrowserKey{true, false, "v", "KeyV", true}, input);  // ctrl+v
  input.beginFrame();
  EXPECT_TRUE(input.getKeyDown("right"));
  EXPECT_TRUE(input.getKeyDown("t"));
  EXPECT_EQ(input.textTyped(), "TT");
  EXPECT_TRUE(input.getKeyDown("v"));
  browser.apply(BrowserKey{false, false, "ArrowRight", "ArrowRight"}, input);
  browser.apply(BrowserText{"東京\xff"}, input);  // committed by the page; a bad byte is dropped
  input.beginFrame();
  EXPECT_TRUE(input.getKeyUp("right"));
  EXPECT_EQ(input.textTyped(), "東京");
}

}  // namespace
}  // namespace nocturo
