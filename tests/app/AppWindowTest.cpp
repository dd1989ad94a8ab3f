// The whole app drawn in a window under SDL's offscreen driver: what the frames show, and
// input that comes through SDL's event queue as a user's would.
#include <SDL.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <memory>

#include "app/AppScene.hpp"
#include "drivers/ScriptedSession.hpp"
#include "platform/Engine.hpp"
#include "core/Files.hpp"
#include "platform/Image.hpp"
#include "platform/Render.hpp"
#include "platform/UiControls.hpp"
#include "platform/UiSystem.hpp"
#include "app/Main.hpp"
#include "settings/SettingsKeys.hpp"
#include "ui/UI_script.hpp"
#include "platform/headless/HeadlessSensors.hpp"
#include "platform/window/WindowBackend.hpp"
#include "app/AppWindowFixture.hpp"
#include "support/EngineFixture.hpp"
#include "support/LogCapture.hpp"
#include "support/ShippedData.hpp"

namespace nocturo {
namespace {

using testing::at;
using testing::bytes;
using testing::Rgb;


// Bright pixels inside a screen rectangle: their count, centroid and bounding box.
struct Bright {
  int count = 0;
  double cx = 0, cy = 0;
  int minX = 1 << 30, maxX = -1, minY = 1 << 30, maxY = -1;
};

Bright brightIn(const Image& image, ScreenRect r, int threshold) {
  Bright b;
  const int x0 = std::max(0, static_cast<int>(r.x)), x1 = std::min(image.width, static_cast<int>(r.x + r.width));
  const int y0 = std::max(0, static_cast<int>(r.y)), y1 = std::min(image.height, static_cast<int>(r.y + r.height));
  for (int y = y0; y < y1; ++y)
    for (int x = x0; x < x1; ++x) {
      const Rgb p = at(image, x, y);
      if (std::min({p.r, p.g, p.b}) < threshold) continue;
      ++b.count, b.cx += x, b.cy += y;
      b.minX = std::min(b.minX, x), b.maxX = std::max(b.maxX, x), b.minY = std::min(b.minY, y), b.maxY = std::max(b.maxY, y);
    }
  if (b.count) b.cx /= b.count, b.cy /= b.count;
  return b;
}

// SDL's mouse, in window points from the top-left, through the queue the window pumps.
void pushMouse(Uint32 type, int x, int yDown) {
  SDL_Event e{};
  e.type = type;
  if (type == SDL_MOUSEMOTION) {
    e.motion.x = x, e.motion.y = yDown, e.motion.state = SDL_BUTTON_LMASK;
  } else {
    e.button.x = x, e.button.y = yDown, e.button.button = SDL_BUTTON_LEFT;
    e.button.state = type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
    e.button.clicks = 1;
  }
  SDL_PushEvent(&e);
}

// SDL's key and text events, as the window's keyboard delivers them: a held key goes down
// once and then repeats, and committed text comes in pieces of at most 31 bytes, never
// splitting a character.
void pushKey(Uint32 type, SDL_Keycode key, bool repeat = false) {
  SDL_Event e{};
  e.type = type;
  e.key.keysym.sym = key;
  e.key.repeat = repeat ? 1 : 0;
  e.key.state = type == SDL_KEYDOWN ? SDL_PRESSED : SDL_RELEASED;
  SDL_PushEvent(&e);
}

void pushText(const std::string& utf8) {
  for (size_t at = 0; at < utf8.size();) {
    size_t end = std::min(utf8.size(), at + SDL_TEXTINPUTEVENT_TEXT_SIZE - 1);
    while (end < utf8.size() && (static_cast<unsigned char>(utf8[end]) & 0xC0) == 0x80) --end;
    SDL_Event e{};
    e.type = SDL_TEXTINPUT;
    utf8.copy(e.text.text, end - at, at);
    SDL_PushEvent(&e);
    at = end;
  }
}

class AppWindowTest : public testing::AppWindowFixture {};

// The moment and place of these tests: 21:00 in Tokyo on 7 October 2025, a day before full
// moon, the moon well up in the east and the sun far below the horizon.
constexpr const char* kTokyoEvening = "now 2025-10-07T12:00:00Z\ntap FavCity\nwait 2\n";

TEST_F(AppWindowTest, PhasePageClearsToTheColourOfEachTwilightBand) {
  play(std::string(kTokyoEvening) + "key right\nwait 2\n");
  const SceneConfig config;
  const Color* colours[] = {&config.night_color, &config.day_color, &config.hakumei1_color, &config.hakumei2_color,
                            &config.hakumei3_color};
  for (int step = 0; step <= 4; ++step) {
    SCOPED_TRACE(step);
    app->scene().main->setDayNight(step);
    const Image f = frame();
    // Left of the bars, below the common bar: nothing but the background.
    const Rgb p = at(f, 100, f.height / 2), want = bytes(*colours[step]);
    EXPECT_NEAR(p.r, want.r, 2);
    EXPECT_NEAR(p.g, want.g, 2);
    EXPECT_NEAR(p.b, want.b, 2);
  }
}

TEST_F(AppWindowTest, MoonDiscIsWhereItsSkyPositionProjects) {
  play(std::string(kTokyoEvening) + "key right\nwait 3\n");
  Engine& e = app->engine();
  const Vector3 moon = app->scene().moon->position();
  const float elevation = std::asin(moon.y / moon.magnitude()) * 180 / 3.14159265f;
  EXPECT_NEAR(elevation, e.settings().getFloat(keys::moon_h, -90), 0.5f) << "the disc stands at the computed elevation";
  ASSERT_GT(elevation, 10) << "the moon is up at this moment";
  // Through the background camera as the renderer projects (60° vertical field of view).
  SceneObject& camera = app->scene().main->bg_cam->gameObject();
  const Vector3 c = camera.rotation().inverse() * (moon - camera.position());
  ASSERT_GT(c.z, 0);
  const float f = 1.0f / std::tan(app->scene().main->bg_cam->fieldOfView * 3.14159265f / 360);
  app->scene().canvas->setActive(false);
  const Image shot = frame();
  const float aspect = static_cast<float>(shot.width) / shot.height;
  // The lens shifts the view's axis off the centre: in landscape the disc stands left of the texts.
  const Vector2 shift = app->scene().main->bg_cam->lensShift;
  EXPECT_LT(shift.x, -0.5f);
  const float x = (c.x / c.z * f / aspect + shift.x + 1) / 2 * shot.width;
  const float y = (c.y / c.z * f + shift.y + 1) / 2 * shot.height;
  const Bright disc = brightIn(shot, {0, 0, static_cast<float>(shot.width), static_cast<float>(shot.height)}, 100);
  ASSERT_GT(disc.count, 200) << "a lit disc, not a dark one";
  EXPECT_NEAR(disc.cx, x, 3);
  EXPECT_NEAR(disc.cy, y, 3);
}

TEST_F(AppWindowTest, LocationPageTitleIsDrawnAtItsMeasuredSize) {
  play("wait 1\n");
  SceneObject* title = app->scene().locationPage->findChild("Title");
  ASSERT_TRUE(title);
  const auto* label = title->getComponent<TextLabel>();
  ASSERT_EQ(label->text, "Choose a place");
  const Image shot = frame();
  const UiElement* drawn = app->engine().ui().find(title);  // as the frame laid it out
  ASSERT_TRUE(drawn);
  const Bright ink = brightIn(shot, drawn->bounds, 200);
  const float width = label->preferredSize.x * drawn->unitScale;
  ASSERT_GT(ink.count, 100) << "the letters were drawn";
  EXPECT_NEAR(ink.maxX - ink.minX + 1, width, width * 0.1f) << "as wide as the font measures it";
  EXPECT_NEAR((ink.minX + ink.maxX) / 2.0, drawn->bounds.center().x, 4) << "centred in its label";
}

TEST_F(AppWindowTest, MouseDragSwipesToTheNextPage) {
  play(kTokyoEvening);
  ASSERT_EQ(app->scene().ui->UIpos, 1);
  const int w = backend->drawableWidth(), h = backend->drawableHeight();
  pushMouse(SDL_MOUSEBUTTONDOWN, w * 3 / 4, h / 2);
  play("frames 1\n");
  for (int i = 1; i <= 10; ++i) {
    pushMouse(SDL_MOUSEMOTION, w * 3 / 4 - i * w / 20, h / 2);
    play("frames 1\n");
  }
  pushMouse(SDL_MOUSEBUTTONUP, w / 4, h / 2);
  play("wait 2\n");
  EXPECT_EQ(app->scene().ui->UIpos, 2) << "dragged right to left: the phase page";
  // The phase page clears to the band's plain colour where the map page showed the globe.
  const Rgb p = at(frame(), 100, h / 2), want = bytes(app->scene().main->bg_cam->backgroundColor);
  EXPECT_NEAR(p.r, want.r, 2);
  EXPECT_NEAR(p.b, want.b, 2);
}

// SDL clicks whose press and release reach one frame: the first into the search field, then
// clicks far from each other. Each is measured from its own press, so none swipes.
TEST_F(AppWindowTest, ClicksWithinOneFrameStayClicks) {
  play("now 2025-10-07T12:00:00Z\nwait 1\n");
  const int w = backend->drawableWidth(), h = backend->drawableHeight();
  auto click = [&](int x, int yDown) {
    SCOPED_TRACE(::testing::Message() << x << "," << yDown);
    const int page = app->scene().ui->UIpos;
    const DateTime start = app->scene().main->target_time;
    app->scene().main->timeElapsed = 10;
    pushMouse(SDL_MOUSEBUTTONDOWN, x, yDown);
    pushMouse(SDL_MOUSEBUTTONUP, x, yDown);
    play("frames 2\n");
    EXPECT_EQ(app->scene().main->target_time, start);
    EXPECT_EQ(app->scene().ui->UIpos, page);
  };
  const UiElement* field = app->engine().ui().find(app->engine().scene().find("SearchField"));
  ASSERT_TRUE(field);
  click(static_cast<int>(field->bounds.center().x), h - 1 - static_cast<int>(field->bounds.center().y));
  play("tap FavCity\nwait 2\n");
  ASSERT_EQ(app->scene().ui->UIpos, 1);
  for (auto [x, yDown] : {std::pair{w - 20, h / 2}, {20, h / 2}, {w / 2, 20}, {w / 2, h - 20}}) click(x, yDown);
}

TEST_F(AppWindowTest, ToastIsDrawnOverThePage) {
  play("wait 1\n");
  app->scene().ui->showToast("Could not load 2031", 5);
  const Image f = frame();
  const UiElement* toast = app->engine().ui().find(app->scene().toast);
  ASSERT_TRUE(toast);
  EXPECT_GT(brightIn(f, toast->bounds, 200).count, 100) << "its text";
}

TEST_F(AppWindowTest, ClickOnAFoundCityOpensTheMapPage) {
  play("wait 1\ntap SearchField\ntype Tokyo\ntap SearchButton\nwait 1\n");
  SceneObject* entry = nullptr;
  for (SceneObject* c : app->scene().cityListContent->children())
    if (c->name() == "cityname" && c->activeInHierarchy()) entry = entry ? entry : c;
  ASSERT_TRUE(entry) << "the search found Tokyo";
  const Vector2 centre = app->engine().ui().find(entry)->bounds.center();
  const int x = static_cast<int>(centre.x), yDown = backend->drawableHeight() - 1 - static_cast<int>(centre.y);
  pushMouse(SDL_MOUSEBUTTONDOWN, x, yDown);
  play("frames 1\n");
  pushMouse(SDL_MOUSEBUTTONUP, x, yDown);
  play("wait 2\n");
  EXPECT_EQ(app->scene().ui->UIpos, 1);
  // The map page's active mode button, in its highlight colour.
  const Image f = frame();
  const UiElement* mode = app->engine().ui().find(app->scene().mapPage->findChild("StaticMapButton"));
  ASSERT_TRUE(mode);
  int highlighted = 0;
  for (int yy = static_cast<int>(mode->bounds.y); yy < static_cast<int>(mode->bounds.y + mode->bounds.height); ++yy)
    for (int xx = static_cast<int>(mode->bounds.x); xx < static_cast<int>(mode->bounds.x + mode->bounds.width); ++xx) {
      const Rgb p = at(f, xx, yy);
      highlighted += std::abs(p.r - 64) < 12 && std::abs(p.g - 178) < 12 && p.b > 240;
    }
  EXPECT_GT(highlighted, 100);
}

TEST_F(AppWindowTest, ResizeToPortraitKeepsEveryControlOnScreen) {
  play(kTokyoEvening);
  SDL_SetWindowSize(SDL_GL_GetCurrentWindow(), 720, 1280);
  play("wait 1\n");
  ASSERT_EQ(backend->drawableWidth(), 720);
  ASSERT_EQ(backend->drawableHeight(), 1280);
  const Image f = frame();
  EXPECT_EQ(f.width, 720);
  EXPECT_EQ(f.height, 1280);
  int controls = 0;
  for (SceneObject* root : {app->scene().mapPage, app->scene().commonBar}) {
    std::vector<SceneObject*> stack{root};
    while (!stack.empty()) {
      SceneObject* o = stack.back();
      stack.pop_back();
      if (!o->activeSelf()) continue;
      for (SceneObject* c : o->children()) stack.push_back(c);
      const UiElement* e = app->engine().ui().find(o);
      if (!e || !o->getComponent<Button>()) continue;
      SCOPED_TRACE(o->name());
      ++controls;
      EXPECT_GE(e->bounds.x, -0.5f);
      EXPECT_GE(e->bounds.y, -0.5f);
      EXPECT_LE(e->bounds.x + e->bounds.width, 720.5f);
      EXPECT_LE(e->bounds.y + e->bounds.height, 1280.5f);
    }
  }
  EXPECT_GE(controls, 8);
}

// A held Backspace: SDL sends the press, then after the desktop's delay (half a second here)
// a repeat every 1/30 s, then the release. Each repeat deletes one more character.
TEST_F(AppWindowTest, AHeldBackspaceGoesOnDeleting) {
  play("wait 1\ntap SearchField\n");
  pushText("Zürich München");
  play("frames 1\n");
  const InputField* field = app->scene().main->cityname_text_input->getComponent<InputField>();
  ASSERT_EQ(field->text, "Zürich München");
  for (int frame = 0; frame < 40; ++frame) {  // two thirds of a second of frames
    if (frame == 0) pushKey(SDL_KEYDOWN, SDLK_BACKSPACE);
    if (frame >= 30 && frame % 2 == 0) pushKey(SDL_KEYDOWN, SDLK_BACKSPACE, true);
    play("frames 1\n");
  }
  pushKey(SDL_KEYUP, SDLK_BACKSPACE);
  play("frames 1\n");
  EXPECT_EQ(field->text, "Zürich M") << "the press and five repeats";
  EXPECT_TRUE(field->focused);
}

// An entry far wider than the field stays inside its rectangle in the drawn frame: no text
// above, below or right of it, where a label of that length would wrap or run on.
TEST_F(AppWindowTest, ALongEntryStaysInsideItsField) {
  play("wait 1\ntap SearchField\n");
  std::string entry;
  while (entry.size() < 300) entry += "Llanfairpwllgwyngyll Gogledd Cymru ";
  pushText(entry);
  play("frames 1\n");
  const InputField* field = app->scene().main->cityname_text_input->getComponent<InputField>();
  EXPECT_EQ(field->text.size(), 200u);
  EXPECT_EQ(field->notice, "200 characters at most");
  const Image f = frame();
  const ScreenRect r = app->engine().ui().find(&field->gameObject())->bounds;
  constexpr int kText = 200;  // the white of text, above anything of the sky and the page
  EXPECT_GT(brightIn(f, r, kText).count, 200) << "the entry is drawn";
  const struct {
    const char* where;
    ScreenRect strip;
  } outside[] = {
      {"above", {r.x, r.y + r.height + 2, r.width, 8}},
      {"below", {r.x, r.y - 10, r.width, 8}},
      {"right", {r.x + r.width + 2, r.y, 6, r.height}},
  };
  for (const auto& o : outside) {
    SCOPED_TRACE(o.where);
    EXPECT_EQ(brightIn(f, o.strip, kText).count, 0);
  }
  const ScreenRect caret = field->look.caret;
  if (caret.width > 0) {
    EXPECT_GE(caret.x, r.x);
    EXPECT_LE(caret.x + caret.width, r.x + r.width);
  }
}

}  // namespace
}  // namespace nocturo
