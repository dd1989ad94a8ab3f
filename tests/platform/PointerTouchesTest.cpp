// The mouse and a touch screen's fingers as the engine's touches, as every back end maps them.
#include "platform/PointerTouches.hpp"

#include <gtest/gtest.h>

#include <optional>

#include "platform/Input.hpp"

namespace nocturo {
namespace {

std::optional<Touch> touch(const Input& input, int id) {
  for (const Touch& t : input.touches())
    if (t.fingerId == id) return t;
  return std::nullopt;
}

TEST(PointerTouchesTest, ThePrimaryButtonIsTouchZeroWhileHeldOtherButtonsAreNot) {
  PointerTouches pointers;
  Input input;
  pointers.mouseButton(1, true, {5, 5}, input);  // right button: no touch
  input.beginFrame();
  EXPECT_TRUE(input.getMouseButtonDown(1));
  EXPECT_TRUE(input.touches().empty());
  pointers.mouseButton(1, false, {5, 5}, input);
  pointers.mouseButton(0, true, {10, 20}, input);
  input.beginFrame();
  ASSERT_TRUE(touch(input, 0));
  EXPECT_EQ(touch(input, 0)->phase, TouchPhase::Began);
  EXPECT_TRUE(input.getMouseButtonDown(0));
  pointers.mouseMoved({30, 20}, input);
  input.beginFrame();
  EXPECT_EQ(touch(input, 0)->phase, TouchPhase::Moved);
  EXPECT_FLOAT_EQ(touch(input, 0)->position.x, 30);
  EXPECT_FLOAT_EQ(input.mousePosition().x, 30);
  pointers.mouseButton(0, false, {40, 20}, input);
  input.beginFrame();
  EXPECT_EQ(touch(input, 0)->phase, TouchPhase::Ended);
  pointers.mouseMoved({50, 20}, input);  // hovering moves the mouse, not a touch
  input.beginFrame();
  EXPECT_TRUE(input.touches().empty());
  EXPECT_FLOAT_EQ(input.mousePosition().x, 50);
}

TEST(PointerTouchesTest, FingersAreNumberedFromOneInOrderAndAfreshOnceAllAreUp) {
  PointerTouches pointers;
  Input input;
  pointers.fingerDown(907, {1, 1}, input);
  pointers.fingerDown(12, {2, 2}, input);
  input.beginFrame();
  ASSERT_TRUE(touch(input, 1) && touch(input, 2));
  EXPECT_FLOAT_EQ(touch(input, 1)->position.x, 1);
  EXPECT_FLOAT_EQ(touch(input, 2)->position.x, 2);
  pointers.fingerUp(907, {1, 1}, false, input);
  pointers.fingerMoved(12, {3, 3}, input);
  input.beginFrame();
  EXPECT_EQ(touch(input, 1)->phase, TouchPhase::Ended);
  EXPECT_EQ(touch(input, 2)->phase, TouchPhase::Moved);
  pointers.fingerDown(55, {4, 4}, input);  // another is still down: numbering goes on
  input.beginFrame();
  ASSERT_TRUE(touch(input, 3));
  pointers.fingerUp(12, {3, 3}, true, input);
  pointers.fingerUp(55, {4, 4}, false, input);
  input.beginFrame();
  EXPECT_EQ(touch(input, 2)->phase, TouchPhase::Canceled);
  EXPECT_EQ(touch(input, 3)->phase, TouchPhase::Ended);
  pointers.fingerDown(907, {5, 5}, input);
  input.beginFrame();
  ASSERT_TRUE(touch(input, 1));
  EXPECT_EQ(touch(input, 1)->phase, TouchPhase::Began);
}

TEST(PointerTouchesTest, AFingerNeverSeenGoingDownIsIgnored) {
  PointerTouches pointers;
  Input input;
  pointers.fingerMoved(3, {1, 1}, input);
  pointers.fingerUp(3, {1, 1}, false, input);
  input.beginFrame();
  EXPECT_TRUE(input.touches().empty());
}

}  // namespace
}  // namespace nocturo
