#include <gtest/gtest.h>

#include <functional>

#include "app/Main.hpp"
#include "platform/Render.hpp"
#include "platform/UiControls.hpp"
#include "scene/LookAt.hpp"
#include "support/app/AppFixture.hpp"
#include "support/Printers.hpp"
#include "ui/UI_script.hpp"

namespace nocturo {
namespace {

// A panel at 0 is in view; H and -H are its hidden places on either side. The info panel uses the
// same distance on y instead of x.
constexpr float H = 2400;  // the configured hide offsets

class PagesTest : public testing::AppFixture {
 protected:
  UI_script& ui() { return *app.ui; }
  CameraClear clear() { return app.main->bg_cam->clearFlags; }
  const SceneObject* rigAim() { return app.cameraRig->getComponent<LookAt>()->target; }
  const SceneObject* sunAim() { return app.sun->getComponent<LookAt>()->target; }
  Color marker(int i) { return ui().UIpos_objs[i]->getComponent<ImageControl>()->color; }
  void page(int n) {
    ui().changeUI_Page(n);
    settle();
  }
  // Reaches a shown page the way a user would, from the start.
  void reach(int shown) {
    // Running the app again drops whatever the previous case left behind. State 0 is the app as
    // started, with no page change made yet, and state 3 is the info panel opened over the map
    // page.
    run();
    if (shown == 1) page(1);
    if (shown == 2) page(2);
    if (shown == 3) {
      page(1);
      ui().showInfoUI();
      settle();
    }
  }
};

TEST_F(PagesTest, EveryCellOfThePageTable) {
  struct Case {
    int shown, asked;
    int uiPos;
    // Hidden places depend on the way taken: 1 to 2 pushes the map to -H, while 0 to 2 leaves it
    // at H because it was never opened.
    float location, map, phase;  // x of each panel afterwards
    CameraClear clear;
    bool bar, mapObjects;
    float rigY;
    bool aimsAtMoon;
  };
  using C = CameraClear;
  const Case cases[] = {
      {0, 0, 0, 0, H, H, C::Skybox, false, false, 63, false},
      {0, 1, 1, -H, 0, H, C::Skybox, true, true, 63, false},
      {0, 2, 2, -H, H, 0, C::SolidColor, true, false, 0, true},
      {1, 0, 0, 0, H, H, C::Skybox, false, false, 63, false},
      {1, 1, 1, -H, 0, H, C::Skybox, true, true, 63, false},
      {1, 2, 2, -H, -H, 0, C::SolidColor, true, false, 0, true},
      {2, 0, 0, 0, H, H, C::Skybox, false, false, 63, false},
      {2, 1, 1, -H, 0, H, C::Skybox, true, true, 63, false},
      {2, 2, 2, -H, H, 0, C::SolidColor, true, false, 0, true},
      // With the info panel open over the map page, nothing but the asked page moves, and the
      // panel stays open.
      {3, 0, 0, 0, 0, H, C::Skybox, false, true, 63, false},
      {3, 1, 1, -H, 0, H, C::Skybox, true, true, 63, false},
      {3, 2, 3, -H, 0, H, C::SolidColor, true, true, 0, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.shown << " -> " << c.asked);
    reach(c.shown);
    // reach() may itself have changed pages and logged the same text, so the log is emptied to
    // leave only lines from the change under test.
    log.lines.clear();
    page(c.asked);
    EXPECT_TRUE(log.contains("TergetPosition1")) << "every cell applies the place first";
    EXPECT_TRUE(log.contains("changeUI:" + std::to_string(c.asked) + " UIpos:" + std::to_string(c.shown)));
    EXPECT_EQ(ui().UIpos, c.uiPos);
    EXPECT_FLOAT_EQ(app.locationPage->position().x, c.location);
    EXPECT_FLOAT_EQ(app.mapPage->position().x, c.map);
    EXPECT_FLOAT_EQ(app.phasePage->position().x, c.phase);
    EXPECT_EQ(clear(), c.clear);
    EXPECT_EQ(app.commonBar->activeSelf(), c.bar);
    EXPECT_EQ(app.mapObjects->activeSelf(), c.mapObjects);
    EXPECT_EQ(app.cameraRig->position(), (Vector3{0, c.rigY, 0}));
    EXPECT_EQ(rigAim(), c.aimsAtMoon ? app.moon : ui().target);
    EXPECT_EQ(sunAim(), rigAim());
    EXPECT_EQ(app.infoPanel->position().y, c.shown == 3 ? 0 : H);
  }
}

TEST_F(PagesTest, LeavingThePhasePageLiftsTheRigAndGlidesItDown) {
  reach(2);
  // Called without settle() because the lift to 300 happens at once and would be gone after the
  // glide. Fifteen frames later the rig must still be between 300 and 63.
  ui().changeUI_Page(1);
  EXPECT_EQ(app.cameraRig->position(), (Vector3{0, 300, 0}));
  frames(15);
  const float y = app.cameraRig->position().y;
  EXPECT_GT(y, 63);
  EXPECT_LT(y, 300);
  settle();
  EXPECT_EQ(app.cameraRig->position(), (Vector3{0, 63, 0}));
}

TEST_F(PagesTest, SwipesStopAtBothEndsAndMarkersFollowThePage) {
  run();
  ui().swipePage(1);
  EXPECT_EQ(ui().UIpos, 0) << "swipes wait for the first page change";
  page(0);
  // Pairs of swipe direction and the UIpos expected after it. A swipe of 1 at page 2 and one of -1
  // at page 0 change nothing.
  const int expected[][2] = {{-1, 0}, {1, 1}, {1, 2}, {1, 2}, {-1, 1}, {-1, 0}, {-1, 0}};
  for (const auto& [direction, after] : expected) {
    SCOPED_TRACE(::testing::Message() << direction << " to " << after);
    ui().swipePage(direction);
    settle();
    EXPECT_EQ(ui().UIpos, after);
    for (int i = 0; i < 3; ++i) EXPECT_EQ(marker(i), i == after ? config.point_color : config.normal_color);
  }
  EXPECT_TRUE(log.contains("swipe:-1  UIPOS:0"));
}

TEST_F(PagesTest, TheInfoPanelTogglesOverAPageAndSwipesOverItOnlyResetTheSky) {
  run();
  page(2);
  ui().showInfoUI();
  settle();
  EXPECT_EQ(ui().UIpos, 3);
  EXPECT_EQ(app.infoPanel->position(), (Vector3{0, 0, 0}));
  // Forward asks for page 4: the sky comes back, nothing else changes.
  ui().swipePage(1);
  settle();
  EXPECT_EQ(clear(), CameraClear::Skybox);
  EXPECT_EQ(ui().UIpos, 3);
  EXPECT_FLOAT_EQ(app.phasePage->position().x, 0);
  // Backward asks for page 2: solid background, no panel moves.
  ui().swipePage(-1);
  settle();
  EXPECT_EQ(clear(), CameraClear::SolidColor);
  EXPECT_EQ(ui().UIpos, 3);
  // The second call closes the panel and returns to 2, the page it was opened over, whatever the
  // swipes in between asked for.
  ui().showInfoUI();
  settle();
  EXPECT_EQ(ui().UIpos, 2);
  EXPECT_EQ(app.infoPanel->position(), config.info_hide_offset);
  // showInfo and hideInfo leave the toggle alone.
  ui().showInfo();
  settle();
  EXPECT_EQ(ui().UIpos, 3);
  // The flag is false although the panel is open, so it tells only what showInfoUI did and cannot
  // stand for UIpos == 3.
  EXPECT_FALSE(ui().isShowInfo);
  ui().hideInfo();
  settle();
  EXPECT_EQ(ui().UIpos, 2);
}

// The earth is active right after the start. The first change to another page turns it off, and
// going to page 0 does not bring it back.
TEST_F(PagesTest, TheEarthStaysHiddenUntilTheMapPageOpens) {
  run();
  EXPECT_TRUE(app.earth->activeSelf());
  page(2);
  EXPECT_FALSE(app.earth->activeSelf());
  page(0);
  EXPECT_FALSE(app.earth->activeSelf());
  page(1);
  EXPECT_TRUE(app.earth->activeSelf());
}

TEST_F(PagesTest, ShowAndHideLocationLeaveThePlaceTheSkyAndTheBarAlone) {
  run();
  page(1);
  // page(1) has logged the place being applied, so the log is emptied before checking that the
  // next two calls do not apply it.
  log.lines.clear();
  ui().hide_location_ui();
  settle();
  EXPECT_EQ(ui().UIpos, 2);
  EXPECT_FLOAT_EQ(app.phasePage->position().x, 0);
  EXPECT_EQ(clear(), CameraClear::Skybox);
  EXPECT_TRUE(app.commonBar->activeSelf());
  ui().show_location_ui();
  settle();
  EXPECT_EQ(ui().UIpos, 0);
  EXPECT_FLOAT_EQ(app.phasePage->position().x, H);
  EXPECT_FLOAT_EQ(app.mapPage->position().x, 0) << "the map page is not closed";
  EXPECT_TRUE(app.commonBar->activeSelf());
  EXPECT_FALSE(log.contains("TergetPosition1"));
  EXPECT_TRUE(log.contains("hide_location_ui"));
  EXPECT_TRUE(log.contains("show_location_ui"));
}

// A page change during a running move: the rig set at once stays where it was set.
TEST_F(PagesTest, ARigSetAtOnceIsNotCarriedOffByAnEarlierMove) {
  reach(2);
  ui().changeUI_Page(1);  // the rig is lifted and starts down toward 63
  frames(3);
  ui().showInfoUI();
  // UIpos is 3 here, so the swipe asks for page 2. If the earlier glide were still running after
  // this, the rig would end at 63 instead of 0.
  ui().swipePage(-1);  // asks for the phase page over the info panel: rig at once to 0
  settle();
  EXPECT_EQ(app.cameraRig->position(), (Vector3{0, 0, 0}));
}

TEST_F(PagesTest, ExitEndsTheApplication) {
  run();
  click("LocationPage/ExitButton");
  EXPECT_TRUE(engine().quitRequested());
}

}  // namespace
}  // namespace nocturo
