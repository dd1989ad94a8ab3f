// Scripted input and a still clock laid over a back end that draws.
#include <gtest/gtest.h>

#include "platform/DrawList.hpp"
#include "platform/Input.hpp"
#include "platform/headless/HeadlessBackend.hpp"
#include "platform/headless/ScriptedBackend.hpp"

namespace nocturo {
namespace {

// The two back ends get different dates and frame times, so a value taken from the wrong one shows
// up. The scripted one works on the drawing one itself, which is therefore declared first and
// outlives it.
TEST(ScriptedBackend, AddsTheScriptsEventsToTheDrawingBackEndsAndKeepsItsOwnClock) {
  HeadlessBackend drawing(DateTime::utc(2030, 1, 1));
  drawing.setFrameSeconds(0.5f);
  ScriptedBackend scripted(drawing, DateTime::utc(2025, 10, 7, 1));
  drawing.input.setScreenSize(320, 240);  // what a window reports of itself
  drawing.input.pressKey("a");
  scripted.input.tapKey("up");
  Input input;
  // One pump gathers the events of both sources; the key queries follow beginFrame().
  EXPECT_TRUE(scripted.pumpEvents(input));
  input.beginFrame();
  EXPECT_EQ(input.screenWidth(), 320);
  EXPECT_TRUE(input.getKey("a")) << "the drawing back end's own events";
  EXPECT_TRUE(input.getKeyDown("up")) << "and the script's, in the same frame";
  EXPECT_EQ(scripted.clock().utcNow(), DateTime::utc(2025, 10, 7, 1));
  EXPECT_FLOAT_EQ(scripted.frameSeconds(), 1.0f / 60);

  DrawList frame;
  frame.screenWidth = 320;
  scripted.draw(frame);
  EXPECT_EQ(drawing.renderer().lastFrame().screenWidth, 320) << "drawn by the drawing back end";
  // Comparing addresses proves that the capture is passed through, not copied.
  EXPECT_EQ(&scripted.capture(), &drawing.capture());
  // A close request on the wrapped back end surfaces as a false return from the scripted one.
  drawing.requestClose();
  EXPECT_FALSE(scripted.pumpEvents(input)) << "its window closed";
}

}  // namespace
}  // namespace nocturo
