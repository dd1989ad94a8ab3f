/*
 * Drives the fly-by GUI without a screen by letting it draw into an overlay that records calls and
 * can pretend one button was clicked. The fixture composes the GUI for two planets and runs a
 * frame so that the first model appears. Tests then alternate between drawing passes, which list
 * captions and rectangles or press a button, and frames, which let key input and object removal
 * take effect.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/Engine.hpp"
#include "scene/FlyByScene.hpp"
#include "scene/MainGUI.hpp"
#include "support/EngineFixture.hpp"

namespace nocturo {
namespace {

// Records one GUI pass; the button whose caption is `press` reports a click.
struct RecordingOverlay {
  struct Rect {
    float x = 0, y = 0, width = 0, height = 0;
  };
  struct Call {
    std::string kind, text;
    Rect rect;
  };
  std::string press;
  std::vector<Call> calls;

  void beginArea(Rect r) { calls.push_back({"area", "", r}); }
  void endArea() { calls.push_back({"end", "", {}}); }
  void label(Rect r, const std::string& t) { calls.push_back({"label", t, r}); }
  // The call is recorded before the caption is compared, so a pressed button still shows up in the
  // list. The default empty press matches none of the captions drawn here.
  bool button(Rect r, const std::string& t) {
    calls.push_back({"button", t, r});
    return t == press;
  }
  // Keeps drawing order, which lets the tests compare whole sequences.
  std::vector<std::string> texts(const std::string& kind) const {
    std::vector<std::string> out;
    for (const Call& c : calls)
      if (c.kind == kind) out.push_back(c.text);
    return out;
  }
};

class MainGUITest : public testing::EngineFixture {
 protected:
  // The screen size and the GUI object's place are set before the first frame, since the planet is
  // expected at that place afterwards.
  MainGUITest() {
    backend_.input.setScreenSize(1280, 720);
    gui = &composeFlyByOverlay(engine(), nullptr, {"Earth", "Mars"});
    gui->gameObject().localPosition = {5, 0, -2};
    frames(1);
  }
  // Calls drawOverlay directly, outside the frame loop, with a new overlay each time, so calls of
  // earlier passes do not mix in.
  RecordingOverlay pass(const std::string& press = "") {
    RecordingOverlay o;
    o.press = press;
    gui->drawOverlay(o);
    return o;
  }
  MainGUI* gui = nullptr;
};

TEST_F(MainGUITest, ShowsTheFirstPlanetAtItsPlaceWithTheModelsRotation) {
  ASSERT_NE(gui->displayedPlanet, nullptr);
  EXPECT_EQ(gui->displayedPlanet->name(), "Earth");
  EXPECT_EQ(gui->displayedPlanet->parent(), &gui->gameObject());
  EXPECT_TRUE(gui->displayedPlanet->activeInHierarchy());
  const Vector3 p = gui->displayedPlanet->position();
  EXPECT_NEAR(p.x, 5, 1e-5);
  EXPECT_NEAR(p.z, -2, 1e-5);
  EXPECT_NEAR(angleBetween(gui->displayedPlanet->rotation(), gui->planets[0]->rotation()), 0, 1e-3);
}

TEST_F(MainGUITest, DrawsTheButtonColumnAndTheHelpPrompt) {
  RecordingOverlay o = pass();
  ASSERT_GE(o.calls.size(), 2u);
  const auto& first = o.calls.front().rect;
  EXPECT_EQ(o.calls.front().kind, "area");
  // Starting at 1100 with width 150, the column leaves 30 pixels free at the right edge.
  EXPECT_FLOAT_EQ(first.x, 1280 - 180);
  EXPECT_FLOAT_EQ(first.y, 20);
  EXPECT_FLOAT_EQ(first.width, 150);
  EXPECT_FLOAT_EQ(first.height, 500);
  EXPECT_EQ(o.texts("button"), (std::vector<std::string>{"Earth", "Mars", "Quit"}));
  EXPECT_EQ(o.texts("label"), (std::vector<std::string>{"Press F2 to hide GUI", "Press F1 to show help"}));
  int areas = 0;
  for (const auto& c : o.calls) {
    if (c.kind != "area") continue;
    // The second area is the help panel on the left.
    if (++areas == 2) {
      EXPECT_FLOAT_EQ(c.rect.x, 30);
      EXPECT_FLOAT_EQ(c.rect.width, 250);
      EXPECT_FLOAT_EQ(c.rect.height, 600);
    }
  }
  EXPECT_EQ(areas, 2);
  // Laid out downward, one under the other.
  float lastY = -1;
  for (const auto& c : o.calls)
    if (c.kind == "button") {
      // Strictly greater, so two buttons at the same height fail; the starting value -1 allows the
      // first one at 0.
      EXPECT_GT(c.rect.y, lastY);
      lastY = c.rect.y;
    }
}

TEST_F(MainGUITest, F1ListsTheFlyByKeysAndF2HidesEverything) {
  backend_.input.tapKey("f1");
  frames(1);
  std::vector<std::string> expected{"Press F2 to hide GUI", "Press F1 to hide help"};
  for (const char* line : MainGUI::helpLines()) expected.push_back(line);
  RecordingOverlay shown = pass();
  EXPECT_EQ(shown.texts("label"), expected);
  // Index 2 is the first help line, after the two prompts.
  EXPECT_EQ(shown.texts("label")[2], "CAMERA FLYBY COMMANDS :");
  EXPECT_EQ(shown.texts("label").back(), "Right click: Rotate Earth");

  backend_.input.pressKey("f2");
  frames(1);
  EXPECT_FALSE(gui->hideGui);  // on release, not on press
  backend_.input.releaseKey("f2");
  frames(1);
  // A hidden GUI draws no buttons, so even a pass that presses Quit cannot end the program.
  EXPECT_TRUE(pass("Quit").calls.empty());
  EXPECT_FALSE(engine().quitRequested());
  backend_.input.tapKey("f2");
  frames(1);
  EXPECT_EQ(pass().texts("label"), expected);  // the help kept its state
}

TEST_F(MainGUITest, PlanetButtonsReplaceTheShownModelAndQuitEnds) {
  pass("Mars");
  frames(1);
  ASSERT_NE(gui->displayedPlanet, nullptr);
  EXPECT_EQ(gui->displayedPlanet->name(), "Mars");
  // The shown copy carried the same name as its prototype, so this lookup would be ambiguous had
  // the copy survived the frame.
  EXPECT_EQ(scene().find("Earth"), gui->planets[0]);  // only the prototype is left
  SceneObject* mars = gui->displayedPlanet;
  pass("Mars");
  // Pressing the planet already shown still builds a new model. The old one is just marked for
  // removal, so the pointer may be used until the next frame runs.
  EXPECT_NE(gui->displayedPlanet, mars);
  EXPECT_TRUE(scene().isDoomed(*mars));
  frames(1);
  EXPECT_EQ(gui->gameObject().children().size(), 1u);  // one model shown at a time
  pass("Quit");
  EXPECT_TRUE(engine().quitRequested());
}

}  // namespace
}  // namespace nocturo
