#include <gtest/gtest.h>

#include "platform/TriggerZones.hpp"
#include "platform/UiControls.hpp"
#include "support/EngineFixture.hpp"
#include "support/Printers.hpp"

namespace nocturo {
namespace {

// A canvas of the default reference resolution on the default 1080 × 1920 screen, so one
// layout unit is one pixel and centred elements sit around (540, 960).
class UiSystemTest : public testing::EngineFixture {
 protected:
  UiSystemTest() {
    canvasObject = &scene().create("Canvas");
    canvas = &canvasObject->addComponent<Canvas>();
  }
  SceneObject& element(const std::string& name, SceneObject* parent, Vector2 position, Vector2 size) {
    SceneObject& o = scene().create(name, parent ? parent : canvasObject);
    auto& t = o.addComponent<RectTransform>();
    t.anchoredPosition = position;
    t.sizeDelta = size;
    return o;
  }
  Button& button(const std::string& name, SceneObject* parent, Vector2 position, Vector2 size, int& clicks) {
    SceneObject& o = element(name, parent, position, size);
    o.addComponent<ImageControl>();
    auto& b = o.addComponent<Button>();
    b.onClick = [&clicks] { ++clicks; };
    return b;
  }
  // A 400 × 400 view at the centre with a 400 × 2000 content whose top sits at the view's top.
  ScrollRect& list(bool inertia = true) {
    SceneObject& view = element("View", nullptr, {0, 0}, {400, 400});
    auto& scroll = view.addComponent<ScrollRect>();
    scroll.inertia = inertia;
    SceneObject& content = element("Content", &view, {0, 0}, {400, 2000});
    auto& t = *content.getComponent<RectTransform>();
    t.anchorMin = t.anchorMax = {0.5f, 1};
    t.pivot = {0.5f, 1};
    content.addComponent<ImageControl>();
    scroll.content = &content;
    return scroll;
  }
  Vector2 contentPosition(const ScrollRect& s) { return s.content->getComponent<RectTransform>()->anchoredPosition; }

  SceneObject* canvasObject = nullptr;
  Canvas* canvas = nullptr;
};

TEST_F(UiSystemTest, ATapByPositionReachesTheTopmostButtonOnly) {
  int below = 0, above = 0, covered = 0;
  button("Below", nullptr, {-300, 0}, {200, 100}, below);
  button("Above", nullptr, {-300, 0}, {100, 100}, above);  // drawn later, over Below's middle
  button("Covered", nullptr, {300, 0}, {200, 100}, covered);
  element("Cover", nullptr, {300, 0}, {300, 300}).addComponent<ImageControl>();
  SceneObject& labelled = element("Labelled", nullptr, {0, 500}, {200, 100}).getComponent<RectTransform>()->gameObject();
  int labelledClicks = 0;
  labelled.addComponent<Button>().onClick = [&] { ++labelledClicks; };
  element("Caption", &labelled, {0, 0}, {200, 100}).addComponent<TextLabel>().text = "Go";
  frames(1);

  struct Case {
    Vector2 at;
    int below, above, covered, labelled;
  };
  const Case cases[] = {
      {{240 - 80, 960}, 1, 0, 0, 0},  // Below's left end, beside Above
      {{240, 960}, 0, 1, 0, 0},       // the middle, where Above lies over Below
      {{840, 960}, 0, 0, 0, 0},       // Covered, under the cover image
      {{540, 1460}, 0, 0, 0, 1},      // the caption: its button takes it
      {{540, 100}, 0, 0, 0, 0},       // nothing there
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::PrintToString(c.at));
    below = above = covered = labelledClicks = 0;
    tap(c.at);
    EXPECT_EQ(below, c.below);
    EXPECT_EQ(above, c.above);
    EXPECT_EQ(covered, c.covered);
    EXPECT_EQ(labelledClicks, c.labelled);
  }
}

TEST_F(UiSystemTest, ATapIsAPressAndAReleaseOverTheSameControl) {
  int left = 0, right = 0;
  button("Left", nullptr, {-200, 0}, {200, 100}, left);
  Button& r = button("Right", nullptr, {200, 0}, {200, 100}, right);
  ASSERT_TRUE(tapControl("Right"));
  EXPECT_EQ(right, 1);
  drag({340, 960}, {740, 960}, 3);  // from Left onto Right
  EXPECT_EQ(left, 0);
  EXPECT_EQ(right, 1);
  r.interactable = false;
  ASSERT_TRUE(tapControl("Right"));
  EXPECT_EQ(right, 1);
  // With the mouse: button 0 down and up over the control.
  backend_.input.setMousePosition({340, 960, 0});
  backend_.input.pressMouse(0);
  frames(1);
  backend_.input.releaseMouse(0);
  frames(1);
  EXPECT_EQ(left, 1);
  EXPECT_FALSE(tapControl("Nowhere"));
}

TEST_F(UiSystemTest, ADragScrollsAndTheContentGlidesOnAfterwards) {
  ScrollRect& scroll = list();
  std::vector<Vector2> reported;
  scroll.onValueChanged = [&](Vector2 p) { reported.push_back(p); };
  frames(1);
  // Up by 300 pixels over 10 frames: the drag starts once the finger has moved past the
  // threshold (at the first step, 30 pixels up) and follows it from there.
  // (The frame that lifts the finger already glides.)
  drag({540, 800}, {540, 1100}, 10);
  EXPECT_GT(contentPosition(scroll).y, 270);
  EXPECT_LT(contentPosition(scroll).y, 300);
  EXPECT_FLOAT_EQ(contentPosition(scroll).x, 0);
  EXPECT_FALSE(scroll.dragging);
  EXPECT_GT(scroll.velocity.y, 1000);  // 30 pixels a frame is 1800 per second
  ASSERT_FALSE(reported.empty());
  EXPECT_EQ(reported.back(), contentPosition(scroll));

  const float released = contentPosition(scroll).y;
  const float speed = scroll.velocity.y;
  frames(60);  // one second of glide keeps decelerationRate of the speed
  EXPECT_GT(contentPosition(scroll).y, released + 100);
  EXPECT_NEAR(scroll.velocity.y, speed * scroll.decelerationRate, speed * 0.02f);
  frames(600);
  EXPECT_EQ(scroll.velocity.y, 0);
  const float rest = contentPosition(scroll).y;
  frames(5);
  EXPECT_EQ(contentPosition(scroll).y, rest);
}

TEST_F(UiSystemTest, WithoutInertiaTheContentStopsWithTheFinger) {
  ScrollRect& scroll = list(false);
  frames(1);
  drag({540, 800}, {540, 1100}, 10);
  frames(10);
  EXPECT_FLOAT_EQ(contentPosition(scroll).y, 270);
}

TEST_F(UiSystemTest, TheWheelScrollsTheViewUnderTheMouse) {
  ScrollRect& scroll = list();
  scroll.scrollSensitivity = 25;
  frames(1);
  backend_.input.setMousePosition({540, 960, 0});
  backend_.input.scrollWheel(-2);  // towards the user: the content moves up
  frames(1);
  EXPECT_FLOAT_EQ(contentPosition(scroll).y, 50);
  backend_.input.setMousePosition({10, 10, 0});  // outside the view
  backend_.input.scrollWheel(-2);
  frames(1);
  EXPECT_FLOAT_EQ(contentPosition(scroll).y, 50);
}

TEST_F(UiSystemTest, AClampedViewKeepsItsContentOverIt) {
  ScrollRect& scroll = list();
  scroll.movementType = ScrollRect::Movement::Clamped;
  frames(1);
  drag({540, 1100}, {540, 800}, 10);  // down, past the top of the content
  EXPECT_FLOAT_EQ(contentPosition(scroll).y, 0);
  for (int i = 0; i < 8; ++i) drag({540, 800}, {540, 1100}, 10);  // far past its end
  frames(120);
  EXPECT_FLOAT_EQ(contentPosition(scroll).y, 1600);  // 2000 high, 400 showing
  EXPECT_EQ(scroll.velocity.y, 0);
}

TEST_F(UiSystemTest, AButtonInAScrollViewIsTappedButADragOnItScrolls) {
  ScrollRect& scroll = list();
  int clicks = 0;
  auto& entry = *button("Entry", scroll.content, {0, -50}, {400, 100}, clicks).gameObject().getComponent<RectTransform>();
  entry.anchorMin = entry.anchorMax = {0.5f, 1};
  frames(1);
  ASSERT_TRUE(tapControl("Entry"));
  EXPECT_EQ(clicks, 1);
  drag({540, 1100}, {540, 1160}, 6);
  EXPECT_EQ(clicks, 1);
  EXPECT_GT(contentPosition(scroll).y, 0);
}

TEST_F(UiSystemTest, ATappedFieldTakesTypedTextUntilReturn) {
  SceneObject& o = element("Search", nullptr, {0, 0}, {600, 80});
  auto& field = o.addComponent<InputField>();
  field.placeholder = "City name";
  field.characterLimit = 6;
  auto& shown = o.addComponent<TextLabel>();
  std::vector<std::string> changes, ends, submits;
  field.onValueChanged = [&](const std::string& t) { changes.push_back(t); };
  field.onEndEdit = [&](const std::string& t) { ends.push_back(t); };
  field.onSubmit = [&](const std::string& t) { submits.push_back(t); };
  frames(1);
  EXPECT_EQ(shown.text, "City name");

  backend_.input.typeText("ignored");
  frames(1);
  EXPECT_EQ(field.text, "");
  ASSERT_TRUE(tapControl("Search"));
  EXPECT_TRUE(field.focused);
  backend_.input.typeText("Tōkyō\t!!");  // a tab is dropped; the limit keeps six code points
  frames(1);
  EXPECT_EQ(field.text, "Tōkyō!");
  backend_.input.tapKey("backspace");
  frames(1);
  backend_.input.tapKey("backspace");
  frames(1);
  EXPECT_EQ(field.text, "Tōky");
  EXPECT_EQ(shown.text, "Tōky");
  EXPECT_EQ(changes, (std::vector<std::string>{"Tōkyō!", "Tōkyō", "Tōky"}));
  backend_.input.tapKey("return");
  frames(1);
  EXPECT_FALSE(field.focused);
  EXPECT_EQ(ends, (std::vector<std::string>{"Tōky"}));
  EXPECT_EQ(submits, (std::vector<std::string>{"Tōky"}));

  ASSERT_TRUE(tapControl("Search"));
  tap({10, 10});  // a press elsewhere ends the edit too, without submitting
  EXPECT_FALSE(field.focused);
  EXPECT_EQ(ends.size(), 2u);
  EXPECT_EQ(submits.size(), 1u);
}

TEST_F(UiSystemTest, LayoutScalesFromTheReferenceResolution) {
  auto place = [&](const std::string& name, Vector2 anchor, Vector2 position, Vector2 size) -> RectTransform& {
    auto& t = *element(name, nullptr, position, size).getComponent<RectTransform>();
    t.anchorMin = t.anchorMax = t.pivot = anchor;
    return t;
  };
  RectTransform& topRight = place("TopRight", {1, 1}, {-20, -20}, {200, 100});
  RectTransform& bottomLeft = place("BottomLeft", {0, 0}, {0, 0}, {1080, 100});
  RectTransform& band = *element("Band", nullptr, {0, 0}, {-100, 200}).getComponent<RectTransform>();
  band.anchorMin = {0, 0.5f};
  band.anchorMax = {1, 0.5f};
  auto& title = band.gameObject().addComponent<TextLabel>();
  title.text = "Next full moon";
  title.fontSize = 40;

  struct Case {
    int width, height;
    float scale;
    ScreenRect topRight, bottomLeft, band;
    int fontPixels;
  };
  // 1280 × 720 against 1080 × 1920, halfway between fitting the width and the height:
  // 2^((log2(1280/1080) + log2(720/1920)) / 2) = 2/3.
  const Case cases[] = {
      {1080, 1920, 1, {860, 1800, 200, 100}, {0, 0, 1080, 100}, {50, 860, 980, 200}, 40},
      {1280, 720, 2.0f / 3, {1280 - 20 * 2.0f / 3 - 200 * 2.0f / 3, 720 - 20 * 2.0f / 3 - 100 * 2.0f / 3,
                             200 * 2.0f / 3, 100 * 2.0f / 3},
       {0, 0, 720, 100 * 2.0f / 3}, {100.0f / 3, 360 - 200.0f / 3, 1280 - 200.0f / 3, 400.0f / 3}, 27},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.width);
    backend_.input.setScreenSize(c.width, c.height);
    frames(1);
    EXPECT_NEAR(canvas->scaleFactor, c.scale, 1e-5f);
    for (auto [got, want] : {std::pair{topRight.screenRect, c.topRight}, {bottomLeft.screenRect, c.bottomLeft},
                             {band.screenRect, c.band}}) {
      EXPECT_NEAR(got.x, want.x, 1e-3f);
      EXPECT_NEAR(got.y, want.y, 1e-3f);
      EXPECT_NEAR(got.width, want.width, 1e-3f);
      EXPECT_NEAR(got.height, want.height, 1e-3f);
    }
    // In the recorded draw list: the label's text at its rectangle, its font in pixels.
    const DrawList& drawn = backend_.renderer().lastFrame();
    EXPECT_EQ(drawn.screenWidth, c.width);
    auto text = std::find_if(drawn.ui.begin(), drawn.ui.end(), [](const UiDraw& d) { return d.kind == UiDraw::Kind::Text; });
    ASSERT_NE(text, drawn.ui.end());
    EXPECT_EQ(text->text, "Next full moon");
    EXPECT_EQ(text->rect, band.screenRect);
    EXPECT_EQ(text->fontSize, c.fontPixels);
    // Fixed-advance metrics: 14 code points of half the pixel size, 1.2 lines, in layout units.
    EXPECT_NEAR(title.preferredSize.x, 14 * 0.5f * c.fontPixels / c.scale, 1e-3f);
    EXPECT_NEAR(title.preferredSize.y, 1.2f * c.fontPixels / c.scale, 1e-3f);
  }
}

TEST_F(UiSystemTest, TransformsMoveAndScaleElementsAndNestedUnits) {
  SceneObject& panel = element("Panel", nullptr, {0, 0}, {400, 200});
  SceneObject& marker = element("Marker", &panel, {10, 0}, {20, 20});
  panel.localScale = {2, 2, 1};
  marker.localPosition = {50, 0, 0};  // as a widget or a tween moves it
  frames(1);
  EXPECT_EQ(panel.getComponent<RectTransform>()->screenRect, (ScreenRect{140, 760, 800, 400}));
  // 60 units right of the panel's centre, in the panel's doubled units.
  EXPECT_EQ(marker.getComponent<RectTransform>()->screenRect, (ScreenRect{540 + 120 - 20, 940, 40, 40}));
}

class ZoneLog : public Component {
 public:
  std::vector<std::string> events;
  void onTriggerEnter2D(SceneObject& other) override { events.push_back("enter " + other.name()); }
  void onTriggerExit2D(SceneObject& other) override { events.push_back("exit " + other.name()); }
};

TEST_F(UiSystemTest, ZonesOnUiElementsFollowTheirScrolledRectangles) {
  ScrollRect& scroll = list(false);
  SceneObject& item = element("Item", scroll.content, {0, -500}, {400, 100});
  item.getComponent<RectTransform>()->anchorMin = item.getComponent<RectTransform>()->anchorMax = {0.5f, 1};
  item.addComponent<TriggerZone2D>().size = {400, 100};
  SceneObject& picker = element("Picker", nullptr, {0, 0}, {400, 100});
  picker.addComponent<TriggerZone2D>().size = {400, 100};
  auto& log = picker.addComponent<ZoneLog>();
  frames(2);
  EXPECT_TRUE(log.events.empty());
  drag({540, 800}, {540, 1100}, 10);  // the item comes up 270 pixels, to 30 below the picker
  EXPECT_EQ(log.events, (std::vector<std::string>{"enter Item"}));
}

}  // namespace
}  // namespace nocturo
