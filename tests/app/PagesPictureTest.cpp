// The map and phase pages as drawn in the window: bearings where their azimuths point, a
// static map that belongs to the place shown, and phase-page texts that stay readable and
// off the moon.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "app/AppWindowFixture.hpp"
#include "app/Main.hpp"
#include "settings/SettingsKeys.hpp"
#include "map/BearingArtwork.hpp"
#include "map/StaticMapFrame.hpp"
#include "map/StaticMapQuery.hpp"
#include "map/_MapMoonSun.hpp"
#include "map/_googleMap.hpp"
#include "platform/Engine.hpp"
#include "platform/Render.hpp"
#include "platform/UiControls.hpp"
#include "platform/UiSystem.hpp"
#include "scene/FlyByView.hpp"
#include "ui/UI_script.hpp"

namespace nocturo {
namespace {

using testing::at;
using testing::bytes;
using testing::Rgb;

constexpr float kPi = 3.14159265f;
// 21:00 in Tokyo on 7 October 2025: the moon up in the east, the sun down in the west.
constexpr const char* kTokyoMap =
    "now 2025-10-07T12:00:00Z\nwait 1\ntap SearchField\ntype Tokyo\ntap SearchButton\nwait 1\ntap cityname[1]\nwait 3\n";

// A point of the world where a camera draws it: screen pixels, origin bottom-left.
struct Projected {
  float x, y, depth;
};
Projected project(const Camera& camera, Vector3 world, int width, int height) {
  const SceneObject& o = camera.gameObject();
  const Vector3 c = o.rotation().inverse() * (world - o.position());
  const float f = 1.0f / std::tan(camera.fieldOfView * kPi / 360);
  const float aspect = static_cast<float>(width) / height;
  return {(c.x / c.z * f / aspect + camera.lensShift.x + 1) / 2 * width,
          (c.y / c.z * f + camera.lensShift.y + 1) / 2 * height, c.z};
}

int near(Rgb a, Rgb b) { return std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b); }

// Pixels of a colour within a square around a point.
int pixelsOf(const Image& f, Rgb colour, float cx, float cy, int half) {
  int n = 0;
  for (int y = static_cast<int>(cy) - half; y <= static_cast<int>(cy) + half; ++y)
    for (int x = static_cast<int>(cx) - half; x <= static_cast<int>(cx) + half; ++x)
      if (x >= 0 && y >= 0 && x < f.width && y < f.height && near(at(f, x, y), colour) < 40) ++n;
  return n;
}

// WCAG relative luminance and contrast.
float luminance(Rgb c) {
  auto lin = [](int v) {
    const float s = v / 255.0f;
    return s <= 0.04045f ? s / 12.92f : std::pow((s + 0.055f) / 1.055f, 2.4f);
  };
  return 0.2126f * lin(c.r) + 0.7152f * lin(c.g) + 0.0722f * lin(c.b);
}
float contrast(Rgb a, Rgb b) {
  const float la = luminance(a), lb = luminance(b);
  return (std::max(la, lb) + 0.05f) / (std::min(la, lb) + 0.05f);
}

// The active text labels under a root, with their objects.
std::vector<const TextLabel*> labelsUnder(SceneObject* root) {
  std::vector<const TextLabel*> out;
  std::vector<SceneObject*> stack{root};
  while (!stack.empty()) {
    SceneObject* o = stack.back();
    stack.pop_back();
    if (!o->activeSelf()) continue;
    for (SceneObject* c : o->children()) stack.push_back(c);
    if (const auto* l = o->getComponent<TextLabel>(); l && !l->text.empty()) out.push_back(l);
  }
  return out;
}

class PagesPictureTest : public testing::AppWindowFixture {
 protected:
  // The moon's disc on the phase page: centre and radius in screen pixels.
  struct Disc {
    float x, y, r;
  };
  Disc moonDisc() {
    const Camera& camera = *app->scene().main->bg_cam;
    const Vector3 moon = app->scene().moon->position();
    const Projected p = project(camera, moon, backend->drawableWidth(), backend->drawableHeight());
    const float f = 1.0f / std::tan(camera.fieldOfView * kPi / 360);
    // The drawn sphere's radius: half its scale (a unit-diameter mesh).
    const float radius = 0.5f * app->scene().moon->findChild("MoonRotate")->localScale.x;
    return {p.x, p.y, radius / p.depth * f * backend->drawableHeight() / 2};
  }
};

TEST_F(PagesPictureTest, BearingArrowTipsStandWhereTheAzimuthsPointInTheirOwnColours) {
  play(kTokyoMap);
  const MapPage& page = app->scene().mapPageParts;
  app->scene().canvas->setActive(false);  // the page's buttons would cover parts of the view
  const Image f = frame();
  const Camera& camera = *page.mapCamera->getComponent<Camera>();
  struct Case {
    const char* name;
    SceneObject* arrow;
    float azimuth;
    BearingBody body;
  };
  Engine& e = app->engine();
  const Case cases[] = {{"moon", page.moonSun->moon_map, e.settings().getFloat(keys::moon_A, -1), BearingBody::Moon},
                        {"sun", page.moonSun->sun_map, e.settings().getFloat(keys::sun_A, -1), BearingBody::Sun}};
  std::vector<Projected> tips;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The glyph's centre, 0.88 of the arrow's reach out along the azimuth (north −x, east +z).
    const SceneObject* look = c.arrow->findChild("Up");
    ASSERT_TRUE(look);
    const float reach = look->localScale.y / 2 * 0.88f;
    const float a = c.azimuth * kPi / 180;
    const Projected tip = project(camera, {-reach * std::cos(a), 0, reach * std::sin(a)}, f.width, f.height);
    tips.push_back(tip);
    const Rgb own = bytes(bearingColour(c.body));
    const Rgb other = bytes(bearingColour(c.body == BearingBody::Moon ? BearingBody::Sun : BearingBody::Moon));
    EXPECT_GT(pixelsOf(f, own, tip.x, tip.y, 14), 12) << "the glyph in its colour at " << tip.x << "," << tip.y;
    EXPECT_EQ(pixelsOf(f, other, tip.x, tip.y, 14), 0) << "not the other body's";
  }
  // Seen from above, north at the top: the moon in the east is right of the place, the sun
  // in the west left of it.
  EXPECT_GT(tips[0].x, f.width / 2.0f + 60);
  EXPECT_LT(tips[1].x, f.width / 2.0f - 60);
}

TEST_F(PagesPictureTest, TheStaticMapIsPutAwayAndFollowsANewPick) {
  play(kTokyoMap);
  const MapPage& page = app->scene().mapPageParts;
  EXPECT_FALSE(page.staticMapImage->activeSelf()) << "put away until asked for";
  play("tap RefreshMapButton\nwait 2\n");
  ASSERT_TRUE(page.staticMap->isMap);
  EXPECT_TRUE(page.staticMapImage->activeSelf());
  StoredSettings& s = app->engine().settings();
  EXPECT_EQ(page.staticMap->past_loc, placeText(s.getFloat(keys::c_lat, 0), s.getFloat(keys::c_lon, 0)));

  // Its rectangle lies below the common bar and clear of every button of the page.
  frame();
  const ScreenRect r = app->engine().ui().find(page.staticMapImage)->bounds;
  const ScreenRect bar = app->engine().ui().find(app->scene().commonBar)->bounds;
  EXPECT_LE(r.y + r.height, bar.y + 0.5f);
  for (const char* name : {"RefreshMapButton", "MapCompassButton", "StaticMapButton", "CompassButton", "RotateMapButton"}) {
    SCOPED_TRACE(name);
    const ScreenRect b = app->engine().ui().find(app->scene().mapPage->findChild(name))->bounds;
    const bool apart = b.x >= r.x + r.width || r.x >= b.x + b.width || b.y >= r.y + r.height || r.y >= b.y + b.height;
    EXPECT_TRUE(apart);
  }

  // A new place: the old picture is veiled at once, and the new one is of the new place.
  std::string search = "key left\nwait 2\ntap SearchField\n";
  for (int i = 0; i < 5; ++i) search += "key backspace\n";  // "Tokyo" is still in the field
  play(search + "type New York\ntap SearchButton\nwait 1\ntap cityname[1]\nwait 1\n");
  const std::string newYork = placeText(s.getFloat(keys::c_lat, 0), s.getFloat(keys::c_lon, 0));
  EXPECT_NEAR(s.getFloat(keys::c_lat, 0), 40.7f, 0.2f);
  for (int i = 0; i < 20 && page.staticMap->past_loc != newYork; ++i) play("wait 0.25\n");
  EXPECT_EQ(page.staticMap->past_loc, newYork);
  for (int i = 0; i < 20 && !page.staticMap->isMap; ++i) play("wait 0.25\n");
  EXPECT_NEAR(page.staticMap->lat, 40.7f, 0.2f);
  play("wait 0.2\n");
  EXPECT_FALSE(page.staticMapImage->findChild("MapVeil")->activeSelf()) << "lifted by the new picture";
  // Its bearings are those of the new recomputation.
  play("wait 2.5\n");
  EXPECT_NEAR(page.staticMap->map_sun->localEulerAngles().z, std::fmod(360 - s.getFloat(keys::sun_A, 0), 360.0f), 0.5f);

  // The close control puts it away.
  play("tap CloseMapButton\nwait 0.2\n");
  EXPECT_FALSE(page.staticMapImage->activeSelf());
}

class PhasePageTest : public PagesPictureTest, public ::testing::WithParamInterface<std::pair<int, int>> {
 protected:
  void SetUp() override { open(GetParam().first, GetParam().second); }
};

TEST_P(PhasePageTest, NoTextLiesOverTheMoon) {
  play(std::string(kTokyoMap) + "key right\nwait 3\n");
  const Disc d = moonDisc();
  app->scene().canvas->setActive(false);
  const Image bare = frame();
  EXPECT_GT(luminance(at(bare, static_cast<int>(d.x), static_cast<int>(d.y))), 0.1f) << "the lit disc is there";
  app->scene().canvas->setActive(true);
  frame();
  for (const TextLabel* l : labelsUnder(app->scene().phasePage)) {
    SCOPED_TRACE(l->gameObject().name() + " " + l->text);
    const ScreenRect b = app->engine().ui().find(&l->gameObject())->bounds;
    const float nx = std::clamp(d.x, b.x, b.x + b.width), ny = std::clamp(d.y, b.y, b.y + b.height);
    EXPECT_GT(std::hypot(nx - d.x, ny - d.y), d.r) << "disc at " << d.x << "," << d.y << " r " << d.r;
  }
}

TEST_P(PhasePageTest, TextsKeepTheirContrastInEveryTwilightBand) {
  play(std::string(kTokyoMap) + "key right\nwait 3\n");
  for (int step = 0; step <= 4; ++step) {
    SCOPED_TRACE("band " + std::to_string(step));
    app->scene().main->setDayNight(step);
    const Image f = frame();
    for (const TextLabel* l : labelsUnder(app->scene().phasePage)) {
      SCOPED_TRACE(l->gameObject().name() + " " + l->text);
      const ScreenRect b = app->engine().ui().find(&l->gameObject())->bounds;
      // The ground behind the letters: the median of the box, which the thin strokes of the
      // text cover only in small part.
      std::vector<std::pair<float, Rgb>> ground;
      for (int y = static_cast<int>(b.y) + 1; y < static_cast<int>(b.y + b.height) - 1; ++y)
        for (int x = static_cast<int>(b.x) + 1; x < static_cast<int>(b.x + b.width) - 1; ++x)
          if (x >= 0 && y >= 0 && x < f.width && y < f.height) ground.push_back({luminance(at(f, x, y)), at(f, x, y)});
      ASSERT_FALSE(ground.empty());
      std::nth_element(ground.begin(), ground.begin() + ground.size() / 2, ground.end(),
                       [](const auto& a, const auto& b) { return a.first < b.first; });
      const Rgb behind = ground[ground.size() / 2].second;
      EXPECT_GE(contrast(bytes(l->color), behind), 4.5f) << behind.r << "," << behind.g << "," << behind.b;
    }
  }
}

// What the phase page draws, as rectangles on the screen: its panels (the veils and backings
// behind its rows, and its buttons) and its texts.
struct Drawn {
  std::string name;
  ScreenRect rect;
};
bool overlap(const ScreenRect& a, const ScreenRect& b) {
  constexpr float kTouch = 1;  // rows that only share an edge, up to rounding, do not overlap
  return a.x + kTouch < b.x + b.width && b.x + kTouch < a.x + a.width && a.y + kTouch < b.y + b.height &&
         b.y + kTouch < a.y + a.height;
}
bool inside(const ScreenRect& in, const ScreenRect& out) {
  constexpr float kEdge = 1;
  return in.x >= out.x - kEdge && in.y >= out.y - kEdge && in.x + in.width <= out.x + out.width + kEdge &&
         in.y + in.height <= out.y + out.height + kEdge;
}
std::string path(const SceneObject& o) {
  return o.parent() && o.parent()->parent() ? path(*o.parent()) + "/" + o.name() : o.name();
}

// A phone turned either way (915 × 412 and its 1830 × 824 buffer, 2340 × 1080) is far wider
// or taller than the desktop's pages, where anchors set for those ran the panels into each
// other and off the screen.
TEST_P(PhasePageTest, PanelsAndTextsStayApartOnTheScreenAndOffTheMoon) {
  play(std::string(kTokyoMap) + "key right\nwait 3\n");
  const Image f = frame();
  const UiSystem& ui = app->engine().ui();
  std::vector<Drawn> panels, texts, images;
  std::vector<SceneObject*> stack{app->scene().phasePage};
  while (!stack.empty()) {
    SceneObject* o = stack.back();
    stack.pop_back();
    if (!o->activeSelf()) continue;
    for (SceneObject* c : o->children()) stack.push_back(c);
    const UiElement* e = ui.find(o);
    if (!e) continue;
    const std::string& n = o->name();
    const bool veil = n.ends_with("Backing") || n.ends_with("Veil");
    if (o->getComponent<Button>() || (veil && o->getComponent<ImageControl>())) panels.push_back({path(*o), e->bounds});
    if (o->getComponent<ImageControl>() || o->getComponent<RawImage>()) images.push_back({path(*o), e->bounds});
    if (const auto* l = o->getComponent<TextLabel>(); l && !l->text.empty()) {
      texts.push_back({path(*o) + " " + l->text, e->bounds});
      EXPECT_LE(l->preferredSize.x * e->unitScale, e->bounds.width + 0.5f) << texts.back().name << ": cut off";
    }
  }
  // The place's, the dates', the three bars' and the sun's day's backings, the veils of the
  // convention and of the moon's state, the month's and the share's buttons.
  ASSERT_EQ(panels.size(), 10u);
  ASSERT_EQ(texts.size(), 18u + 1 + 3 + 18 + 1 + 1);
  // The room the page has: the screen below the common bar; the page markers lie over it.
  const ScreenRect bar = ui.find(app->scene().commonBar)->bounds;
  const ScreenRect room{0, 0, static_cast<float>(f.width), bar.y};
  std::vector<Drawn> markers;
  for (SceneObject* dot : app->scene().ui->UIpos_objs) markers.push_back({path(*dot), ui.find(dot)->bounds});
  const Disc d = moonDisc();
  auto overDisc = [&](const ScreenRect& b) {
    const float nx = std::clamp(d.x, b.x, b.x + b.width), ny = std::clamp(d.y, b.y, b.y + b.height);
    return std::hypot(nx - d.x, ny - d.y) <= d.r;
  };
  for (const auto* group : {&panels, &texts, &images})
    for (const Drawn& a : *group) {
      SCOPED_TRACE(a.name);
      EXPECT_TRUE(inside(a.rect, room)) << a.rect.x << "," << a.rect.y << " " << a.rect.width << "x" << a.rect.height;
      for (const Drawn& m : markers) EXPECT_FALSE(overlap(a.rect, m.rect)) << "under " << m.name;
      EXPECT_FALSE(overDisc(a.rect)) << "over the disc at " << d.x << "," << d.y << " r " << d.r;
    }
  for (std::size_t i = 0; i < panels.size(); ++i)
    for (std::size_t j = i + 1; j < panels.size(); ++j)
      EXPECT_FALSE(overlap(panels[i].rect, panels[j].rect)) << panels[i].name << " overlaps " << panels[j].name;
  for (std::size_t i = 0; i < texts.size(); ++i) {
    SCOPED_TRACE(texts[i].name);
    for (std::size_t j = i + 1; j < texts.size(); ++j)
      EXPECT_FALSE(overlap(texts[i].rect, texts[j].rect)) << "overlaps " << texts[j].name;
    // A text lies on its own panel, whole, and on no other.
    for (const Drawn& p : panels)
      EXPECT_TRUE(!overlap(texts[i].rect, p.rect) || inside(texts[i].rect, p.rect)) << "half over " << p.name;
  }
}

// The desktop's pages, a window of the portrait page's shape, and phones: landscape and
// portrait, at their pages' sizes (device pixels of 2) and at their buffers'.
INSTANTIATE_TEST_SUITE_P(Orientations, PhasePageTest,
                         ::testing::Values(std::pair{1280, 720}, std::pair{720, 1280}, std::pair{450, 800},
                                           std::pair{915, 412}, std::pair{412, 915}, std::pair{1830, 824},
                                           std::pair{824, 1830}, std::pair{2340, 1080}, std::pair{1080, 2340}));

}  // namespace
}  // namespace nocturo

namespace nocturo {
namespace {

TEST_F(PagesPictureTest, TheFlyByViewOpensFromTheInfoPanelAndItsArrowKeysLeaveTheTimeAlone) {
  play("now 2025-10-07T12:00:00Z\nwait 1\ntap FavCity\nwait 2\ntap PlacesButton\nwait 1\ntap InfoButton\nwait 1\n");
  const DateTime before = app->scene().main->target_time;
  play("tap FlyByButton\nwait 0.5\n");
  ASSERT_TRUE(app->scene().flyBy->isOpen());
  EXPECT_FALSE(app->scene().canvas->activeSelf()) << "the pages make way";
  play("key up\nkey up\nkey left\nwait 0.5\n");  // the camera's keys now (held, they turn it)
  EXPECT_EQ(app->scene().main->target_time, before) << "no two-hour steps under the fly-by";
  play("key escape\nwait 0.5\n");
  EXPECT_FALSE(app->scene().flyBy->isOpen());
  EXPECT_TRUE(app->scene().canvas->activeSelf());
  play("key up\nwait 0.5\n");
  EXPECT_NE(app->scene().main->target_time, before) << "the pages' keys are back";
}

}  // namespace
}  // namespace nocturo
