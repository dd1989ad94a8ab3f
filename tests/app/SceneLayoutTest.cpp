#include <gtest/gtest.h>

#include "platform/DrawListBuilder.hpp"
#include "platform/UiControls.hpp"
#include "platform/UiLayout.hpp"
#include "share/_Share.hpp"
#include "support/app/AppFixture.hpp"
#include "support/Printers.hpp"
#include "ui/DateViewer.hpp"
#include "ui/UI_script.hpp"
#include "ui/_LocationUI_Main.hpp"

namespace nocturo {
namespace {

// The composed layout on the two reference screens: every control of a page is on the screen,
// large enough for a finger, and the topmost thing at its centre; every fixed text fits.
class SceneLayoutTest : public testing::AppFixture {
 protected:
  struct Screen {
    int width, height;
  };
  static constexpr Screen kReferenceScreens[] = {{1080, 1920}, {1280, 720}};

  // The app started on that screen with one found place in its list.
  void runOn(Screen s) {
    backend_.input.setScreenSize(s.width, s.height);
    run();
    app.cityList->addCityName(48.8566f, 2.3522f, "Paris, France");
  }

  void expectUsable(SceneObject& root, int width, int height) {
    const ScreenRect screen{0, 0, static_cast<float>(width), static_cast<float>(height)};
    std::vector<SceneObject*> stack{&root};
    while (!stack.empty()) {
      SceneObject* o = stack.back();
      stack.pop_back();
      if (!o->activeSelf()) continue;
      for (SceneObject* c : o->children()) stack.push_back(c);
      const UiElement* e = engine().ui().find(o);
      if (!e) continue;
      SCOPED_TRACE(objectPath(*o));
      const ScreenRect& r = e->bounds;
      if (o->getComponent<Button>() || o->getComponent<InputField>()) {
        EXPECT_GE(r.x, screen.x - 0.5f);
        EXPECT_GE(r.y, screen.y - 0.5f);
        EXPECT_LE(r.x + r.width, screen.width + 0.5f);
        EXPECT_LE(r.y + r.height, screen.height + 0.5f);
        EXPECT_GE(std::min(r.width, r.height), 40.0f) << "a finger needs about 7 mm";
        const UiHit hit = engine().ui().hitTest(r.center());
        EXPECT_TRUE(hit.button == o->getComponent<Button>() && hit.field == o->getComponent<InputField>())
            << "covered by " << (hit.object ? objectPath(*hit.object) : "nothing");
      }
      if (auto* label = o->getComponent<TextLabel>(); label && !label->text.empty() && r.width > 0) {
        EXPECT_LE(label->preferredSize.x * e->unitScale, r.width + 0.5f) << label->text;
      }
    }
  }

  struct ShownText {
    std::string path;
    ScreenRect rect;
  };

  // The labels with text under `root` that are drawn: active all the way down, with a laid
  // out rectangle.
  std::vector<ShownText> shownTexts(SceneObject& root) {
    std::vector<ShownText> shown;
    std::vector<SceneObject*> stack{&root};
    while (!stack.empty()) {
      SceneObject* o = stack.back();
      stack.pop_back();
      if (!o->activeSelf()) continue;
      for (SceneObject* c : o->children()) stack.push_back(c);
      const UiElement* e = engine().ui().find(o);
      auto* label = o->getComponent<TextLabel>();
      if (e && label && !label->text.empty()) shown.push_back({objectPath(*o), e->bounds});
    }
    return shown;
  }

  static bool overlap(const ScreenRect& a, const ScreenRect& b) {
    constexpr float kTouch = 0.5f;  // rows that only share an edge do not overlap
    return a.x + kTouch < b.x + b.width && b.x + kTouch < a.x + a.width && a.y + kTouch < b.y + b.height &&
           b.y + kTouch < a.y + a.height;
  }
};

TEST_F(SceneLayoutTest, EveryPageIsUsableOnBothReferenceScreens) {
  for (const Screen s : kReferenceScreens) {
    SCOPED_TRACE(::testing::Message() << s.width << "x" << s.height);
    runOn(s);
    frames(2);
    expectUsable(*app.locationPage, s.width, s.height);
    for (int page : {1, 2}) {
      SCOPED_TRACE(page);
      app.ui->changeUI_Page(page);
      settle();
      frames(1);
      expectUsable(*app.commonBar, s.width, s.height);
      expectUsable(page == 1 ? *app.mapPage : *app.phasePage, s.width, s.height);
    }
    app.ui->showInfoUI();
    settle();
    frames(1);
    expectUsable(*app.infoPanel, s.width, s.height);
    app.ui->showInfoUI();
    settle();
    app.dateViewer->pickDay();
    frames(2);
    expectUsable(*app.dateViewer->gameObject().findChild("Picker"), s.width, s.height);
  }
}

// The phase page stacks five rows under the common bar; a landscape page is 1080 units tall
// against portrait's 1920, so rows placed for portrait alone ran into each other there.
TEST_F(SceneLayoutTest, PhasePageTextsStayOnScreenWithoutOverlapping) {
  for (const Screen s : kReferenceScreens) {
    SCOPED_TRACE(::testing::Message() << s.width << "x" << s.height);
    runOn(s);
    app.ui->changeUI_Page(2);
    settle();
    frames(2);
    std::vector<ShownText> texts = shownTexts(*app.phasePage);
    // The place, the phase bar's three marks, the two next-phase rows (caption and date) and
    // five texts on each rise/set bar; the moon's state, the sun's day (three hour marks and
    // six rows of name, morning and evening), the rise/set convention and the month's button;
    // all filled by the first sky update: without them the page would be checked half empty.
    ASSERT_EQ(texts.size(), 18u + 1 + 3 + 18 + 1 + 1);
    const std::vector<ShownText> bar = shownTexts(*app.commonBar);
    texts.insert(texts.end(), bar.begin(), bar.end());
    const float width = static_cast<float>(s.width), height = static_cast<float>(s.height);
    for (std::size_t i = 0; i < texts.size(); ++i) {
      const ShownText& t = texts[i];
      SCOPED_TRACE(t.path);
      EXPECT_GE(t.rect.x, -0.5f);
      EXPECT_GE(t.rect.y, -0.5f);
      EXPECT_LE(t.rect.x + t.rect.width, width + 0.5f);
      EXPECT_LE(t.rect.y + t.rect.height, height + 0.5f);
      for (std::size_t j = i + 1; j < texts.size(); ++j) {
        EXPECT_FALSE(overlap(t.rect, texts[j].rect)) << "overlaps " << texts[j].path;
      }
    }
    expectUsable(*app.phasePage, s.width, s.height);

    // The share status, shown while a capture is made, stays on the screen as well.
    app.share.share->state->text = "Capture OK";
    frames(2);
    const UiElement* status = engine().ui().find(&app.share.share->state->gameObject());
    ASSERT_NE(status, nullptr);
    EXPECT_GE(status->bounds.x, -0.5f);
    EXPECT_LE(status->bounds.x + status->bounds.width, width + 0.5f);
    app.share.share->state->text.clear();
  }
}

// The location page's texts stay on the screen and clear of each other in both layouts: one
// column in portrait, two in landscape.
TEST_F(SceneLayoutTest, LocationPageTextsStayOnScreenWithoutOverlapping) {
  for (const Screen s : kReferenceScreens) {
    SCOPED_TRACE(::testing::Message() << s.width << "x" << s.height);
    runOn(s);
    frames(2);
    const std::vector<ShownText> texts = shownTexts(*app.locationPage);
    ASSERT_GE(texts.size(), 12u);
    for (std::size_t i = 0; i < texts.size(); ++i) {
      SCOPED_TRACE(texts[i].path);
      const ScreenRect& r = texts[i].rect;
      EXPECT_GE(r.x, -0.5f);
      EXPECT_GE(r.y, -0.5f);
      EXPECT_LE(r.x + r.width, static_cast<float>(s.width) + 0.5f);
      EXPECT_LE(r.y + r.height, static_cast<float>(s.height) + 0.5f);
      for (std::size_t j = i + 1; j < texts.size(); ++j)
        EXPECT_FALSE(overlap(r, texts[j].rect)) << "overlaps " << texts[j].path;
    }
  }
}

// The city list shows at least three whole entries on both screens, says by its indicator
// that it holds more than it shows, and scrolls by the wheel and by a drag, within its ends.
TEST_F(SceneLayoutTest, TheCityListShowsThreeEntriesAndThatItScrolls) {
  for (const Screen s : kReferenceScreens) {
    SCOPED_TRACE(::testing::Message() << s.width << "x" << s.height);
    runOn(s);
    SceneObject& view = *app.cityListContent->parent();
    auto indicators = [&] {
      int n = 0;
      for (const UiDraw& d : backend_.renderer().lastFrame().ui)
        n += d.kind == UiDraw::Kind::Quad && d.objectPath == objectPath(view);
      return n;
    };
    frames(2);
    EXPECT_EQ(indicators(), 0) << "one entry fits: nothing to scroll";
    for (int i = 2; i <= 12; ++i) app.cityList->addCityName(48.8566f, 2.3522f, "Paris " + std::to_string(i));
    frames(2);
    const ScreenRect shown = engine().ui().find(&view)->bounds;
    int whole = 0;
    for (SceneObject* entry : app.cityListContent->children()) {
      const ScreenRect r = engine().ui().find(entry)->bounds;
      whole += r.y >= shown.y - 0.5f && r.y + r.height <= shown.y + shown.height + 0.5f;
    }
    EXPECT_GE(whole, 3);
    EXPECT_EQ(indicators(), 1);

    auto contentY = [&] { return app.cityListContent->getComponent<RectTransform>()->anchoredPosition.y; };
    backend_.input.setMousePosition({shown.center().x, shown.center().y, 0});
    backend_.input.scrollWheel(-2);  // towards the user: further down the list
    frames(2);
    const float wheeled = contentY();
    EXPECT_GT(wheeled, 0);
    drag(shown.center(), {shown.center().x, shown.center().y + 100}, 10);
    frames(60);
    EXPECT_GT(contentY(), wheeled + 50) << "a drag up moves the list up";
    backend_.input.scrollWheel(-200);
    frames(2);
    const ScreenRect last = engine().ui().find(app.cityListContent->children().back())->bounds;
    EXPECT_NEAR(last.y, shown.y, 0.5f) << "the last entry stops at the bottom";

    app.cityList->resetCityList();  // a new search, scrolled down as the list was
    app.cityList->addCityName(51.5072f, -0.1276f, "London");
    frames(3);
    const ScreenRect first = engine().ui().find(app.cityListContent->children().front())->bounds;
    EXPECT_NEAR(first.y + first.height, shown.y + shown.height, 0.5f) << "its one entry in view at the top";
  }
}

}  // namespace
}  // namespace nocturo

namespace nocturo {
namespace {

// The moon's month over the pages: its rows and captions clear of each other, and what is
// not a row (they scroll under the view's clip) on the screen.
TEST_F(SceneLayoutTest, TheMonthsRowsStayClearOfEachOther) {
  for (const Screen s : kReferenceScreens) {
    SCOPED_TRACE(::testing::Message() << s.width << "x" << s.height);
    runOn(s);
    app.ui->changeUI_Page(2);
    settle();
    frames(2);
    SceneObject* open = app.phasePage->findChild("MonthButton");
    ASSERT_NE(open, nullptr);
    open->getComponent<Button>()->onClick();
    frames(2);
    // What each text shows: its rectangle within the list's clip.
    std::vector<ShownText> texts;
    for (const auto& o : engine().scene().objects()) {
      bool inPanel = false;
      for (const SceneObject* p = o.get(); p && !inPanel; p = p->parent()) inPanel = p == app.monthView.panel;
      const UiElement* e = engine().ui().find(o.get());
      const auto* label = o->getComponent<TextLabel>();
      if (!inPanel || !o->activeInHierarchy() || !e || !label || label->text.empty()) continue;
      const ScreenRect shown = intersect(e->bounds, e->clip);
      if (shown.width > 0 && shown.height > 0) texts.push_back({objectPath(*o) + " " + label->text, shown});
    }
    ASSERT_GT(texts.size(), 20u);
    for (std::size_t i = 0; i < texts.size(); ++i) {
      const ShownText& t = texts[i];
      SCOPED_TRACE(t.path);
      EXPECT_GE(t.rect.y, -0.5f);
      EXPECT_LE(t.rect.y + t.rect.height, static_cast<float>(s.height) + 0.5f);
      for (std::size_t j = i + 1; j < texts.size(); ++j)
        EXPECT_FALSE(overlap(t.rect, texts[j].rect)) << "overlaps " << texts[j].path;
    }
  }
}

}  // namespace
}  // namespace nocturo
