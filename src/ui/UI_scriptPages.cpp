// The page half of UI_script: opening and closing the three pages and the info panel, the
// camera rig that follows them, and the page markers.
#include "app/Main.hpp"
#include "map/_Map.hpp"
#include "platform/Engine.hpp"
#include "core/Log.hpp"
#include "platform/Render.hpp"
#include "platform/UiControls.hpp"
#include "scene/LookAt.hpp"
#include "ui/UI_script.hpp"
#include "ui/_LocationUI_Main.hpp"

namespace nocturo {
namespace {

// The rig stands above the globe on the location and map pages, at the centre of the
// horizon on the phase page, and starts from high above when it leaves the phase page.
constexpr Vector3 kRigAboveGlobe{0, 63, 0};
constexpr Vector3 kRigAtHorizon{0, 0, 0};
constexpr Vector3 kRigLifted{0, 300, 0};

// Picks the side a page hides on: r = 1 keeps the hidden position, r = -1 mirrors it through the
// origin, so (800, 0, 0) becomes (-800, 0, 0).
Vector3 times(int r, const Vector3& v) { return v * static_cast<float>(r); }

void setClear(Main* main, CameraClear clear) {
  if (main && main->bg_cam) main->bg_cam->clearFlags = clear;
}

void setShown(SceneObject* object, bool shown) {
  if (object) object->setActive(shown);
}

}  // namespace

// The order matters: the components come first because the page methods below use them, and the
// shown positions are read before any panel is moved.
void UI_script::start() {
  main_ = gameObject().getComponent<Main>();
  cityList_ = gameObject().getComponent<_LocationUI_Main>();
  map_ = gameObject().getComponent<_Map>();
  auto shownAt = [](SceneObject* panel) { return panel ? panel->position() : Vector3{}; };
  location_show_pos = shownAt(location_ui);
  base_show_pos = shownAt(base_ui);
  map_show_pos = shownAt(map_ui);
  info_show_pos = shownAt(info_ui);
  // The configured offset turns into a position here: a panel shown at x = 100 with an offset of
  // -800 hides at x = -700. This must happen once only, as a second pass would add the shown
  // position again.
  location_hide_pos = location_show_pos + location_hide_pos;
  base_hide_pos = base_show_pos + base_hide_pos;
  map_hide_pos = map_show_pos + map_hide_pos;
  info_hide_pos = info_show_pos + info_hide_pos;
  findIndicators();
  // The other pages and the panel slide away first; onLocationUI comes last so that UIpos and the
  // markers end at page 0.
  offPhaseUI(1);
  offMapUI(1);
  offInfoUI();
  onLocationUI();
  setShown(common_ui, false);
}

void UI_script::move(SceneObject* _obj, Vector3 _pos) {
  if (_obj) engine().tweens().move(*_obj, _pos, ui_time, Ease::InOutSine);
}

// The info panel takes half the time of a page, 0.25 seconds with the default ui_time.
void UI_script::moveInfo(Vector3 pos) {
  if (info_ui) engine().tweens().move(*info_ui, pos, ui_time * 0.5f, Ease::InOutSine);
}

// A position set at once also ends the object's running move, which would otherwise carry
// it on toward the old target in the following frames.
void UI_script::setAt(SceneObject* obj, Vector3 pos) {
  if (!obj) return;
  engine().tweens().cancelFor(obj);
  obj->setPosition(pos);
}

// The rig and the sun share one aim point, so they are retargeted together.
void UI_script::aimRigAndSun(SceneObject* at) {
  if (auto* look = cameras ? cameras->getComponent<LookAt>() : nullptr) look->target = at;
  if (auto* look = sun ? sun->getComponent<LookAt>() : nullptr) look->target = at;
}

// The index in UIpos_objs is the page number; a number outside the list leaves every marker in the
// normal colour.
void UI_script::setUIpos(int _num) {
  for (size_t i = 0; i < UIpos_objs.size(); ++i) {
    auto* image = UIpos_objs[i] ? UIpos_objs[i]->getComponent<ImageControl>() : nullptr;
    if (image) image->color = static_cast<int>(i) == _num ? point_color : normal_color;
  }
}

void UI_script::onLocationUI() {
  if (main_) main_->setDayNight(0);
  if (cityList_) cityList_->RefreshFavCity();
  move(location_ui, location_show_pos);
  if (map_) map_->set_Earth_and_Cameras_pos();
  aimRigAndSun(target);
  move(cameras, kRigAboveGlobe);
  UIpos = 0;
  setUIpos(0);
}

void UI_script::offLocationUI() {
  move(location_ui, location_hide_pos);
  setShown(earth, false);
}

void UI_script::onMapUI() {
  if (main_) main_->setDayNight(0);
  setShown(earth, true);
  move(map_ui, map_show_pos);
  UIpos = 1;
  setUIpos(1);
  if (map_) map_->set_Earth_and_Cameras_pos();
  aimRigAndSun(target);
  move(cameras, kRigAboveGlobe);
  setShown(MapObjects, true);
  if (map_) map_->initPage();
}

// leavePage is the counterpart of the initPage call in onMapUI.
void UI_script::offMapUI(int r) {
  move(map_ui, times(r, map_hide_pos));
  setShown(MapObjects, false);
  if (map_) map_->leavePage();
}

void UI_script::onPhaseUI(int r) {
  // The page jumps to its hidden side first, so the slide below starts there even if an earlier
  // slide was still running.
  setAt(base_ui, times(r, base_hide_pos));
  aimRigAndSun(moon);
  move(cameras, kRigAtHorizon);
  move(base_ui, base_show_pos);
  UIpos = 2;
  setUIpos(2);
}

void UI_script::offPhaseUI(int r) { move(base_ui, times(r, base_hide_pos)); }

// UIpos becomes 3 while the panel is open, and UIpos_tmp keeps the page under it: opened over the
// map, it holds 1, which offInfoUI puts back.
void UI_script::onInfoUI() {
  moveInfo(info_show_pos);
  UIpos_tmp = UIpos;
  UIpos = 3;
}

void UI_script::offInfoUI() {
  moveInfo(info_hide_pos);
  UIpos = UIpos_tmp;
}

// Leaves the current page and opens the next. UIpos still names the old page while the switch
// picks what to close, so the closing calls must come before the opening ones, which overwrite it.
void UI_script::changeUI_Page(int _next_pos) {
  enableCityname = true;
  Log::line("changeUI:" + std::to_string(_next_pos) + " UIpos:" + std::to_string(UIpos));
  setClear(main_, CameraClear::Skybox);
  switch (_next_pos) {
    case 0:
      if (main_) main_->TargetPosition();
      if (UIpos == 2) {
        // The rig jumps to height 300, and the move started by onLocationUI then brings it down to
        // 63.
        setAt(cameras, kRigLifted);
        offPhaseUI(1);
      } else if (UIpos == 1) {
        offMapUI(1);
      }
      onLocationUI();
      setShown(common_ui, false);
      break;
    case 1:
      if (main_) main_->TargetPosition();
      setShown(common_ui, true);
      if (UIpos == 2) {
        setAt(cameras, kRigLifted);
        offPhaseUI(1);
      } else if (UIpos == 0) {
        offLocationUI();
      }
      onMapUI();
      break;
    case 2:
      if (main_) main_->TargetPosition();
      // Replaces the skybox chosen above; the phase page is the one case with a solid background.
      setClear(main_, CameraClear::SolidColor);
      // The rig is put in place at once, so the move in onPhaseUI has no distance left to cover.
      setAt(cameras, kRigAtHorizon);
      setShown(common_ui, true);
      // The map leaves to the mirrored side here, while the phase page comes in from its own
      // hidden position. If UIpos is neither 1 nor 0, no page slides.
      if (UIpos == 1) offMapUI(-1);
      else if (UIpos == 0) offLocationUI();
      else break;
      onPhaseUI(1);
      break;
    default:
      break;
  }
}

// Only the sign of c counts, so 5 on page 0 still leads to page 1. Pages do not wrap round:
// forward from 2 and back from 0 do nothing.
void UI_script::swipePage(int c) {
  Log::line("swipe:" + std::to_string(c) + "  UIPOS:" + std::to_string(UIpos));
  if (!enableCityname) return;
  if (c > 0) {
    if (UIpos != 2) changeUI_Page(UIpos + 1);
  } else if (c < 0) {
    if (UIpos != 0) changeUI_Page(UIpos - 1);
  }
}

void UI_script::show_location_ui() {
  Log::line("show_location_ui");
  onLocationUI();
  offPhaseUI(1);
}

// offLocationUI leaves UIpos alone, so it can follow onPhaseUI and the state stays at page 2.
void UI_script::hide_location_ui() {
  Log::line("hide_location_ui");
  onPhaseUI(1);
  offLocationUI();
}

void UI_script::showInfoUI() {
  Log::line(isShowInfo ? "True" : "False");
  if (isShowInfo) offInfoUI();
  else onInfoUI();
  isShowInfo = !isShowInfo;
}

void UI_script::showInfo() { onInfoUI(); }
void UI_script::hideInfo() { offInfoUI(); }
void UI_script::exit() { engine().quit(); }

}  // namespace nocturo
