#pragma once
#include <string>
#include <vector>

#include "platform/Color.hpp"
#include "platform/Component.hpp"
#include "platform/FrameTask.hpp"
#include "core/Vector.hpp"

namespace nocturo {

class Main;
class SceneObject;
class TextLabel;
class _LocationUI_Main;
class _Map;

// The page controller: three pages (location 0, map 1, phase 2) that slide between a shown
// and a hidden position, an info panel over them, the camera rig that follows, the page
// markers; and the three indicators (loading, toast, progress).
class UI_script : public Component {
 public:
  // Pages, scene-configured.
  SceneObject* location_ui = nullptr;
  SceneObject* base_ui = nullptr;  // the phase page
  SceneObject* map_ui = nullptr;
  SceneObject* earth = nullptr;
  SceneObject* cameras = nullptr;  // the camera rig, with a LookAt
  SceneObject* moon = nullptr;
  SceneObject* sun = nullptr;      // with a LookAt aimed like the rig
  SceneObject* info_ui = nullptr;
  SceneObject* common_ui = nullptr;
  std::vector<SceneObject*> UIpos_objs;  // page markers, each with an image
  // Shown positions are taken at start; the hidden ones are configured as offsets from them
  // and become positions at start.
  Vector3 location_show_pos, base_show_pos, map_show_pos, info_show_pos;
  Vector3 location_hide_pos, base_hide_pos, map_hide_pos, info_hide_pos;
  float ui_time = 0.5f;  // seconds of a panel or rig move
  int UIpos = 0;         // 0 location, 1 map, 2 phase, 3 info panel open
  Color normal_color, point_color;
  bool isShowInfo = false;
  SceneObject* target = nullptr;      // aim point on the location and map pages
  SceneObject* MapObjects = nullptr;  // active only while the map page is shown
  int UIpos_tmp = 0;
  bool enableCityname = false;  // set by the first page change; swipes wait for it

  // Indicators, found at start by tag.
  SceneObject* loading = nullptr;   // "loading"
  SceneObject* toast = nullptr;     // "toast"
  SceneObject* progress = nullptr;  // "progress"; carries the progress label
  TextLabel* toast_text = nullptr;  // label of the object tagged "toast_text"

  void start() override;

  // Pages.
  void swipePage(int c);
  void changeUI_Page(int _next_pos);
  void show_location_ui();
  void hide_location_ui();
  void showInfoUI();
  void showInfo();
  void hideInfo();
  void exit();
  void onLocationUI();
  void offLocationUI();
  void onMapUI();
  void offMapUI(int r);
  void onPhaseUI(int r);
  void offPhaseUI(int r);
  void onInfoUI();
  void offInfoUI();
  void setUIpos(int _num);
  void move(SceneObject* _obj, Vector3 _pos);

  // Indicators.
  void showLoading();
  void hideLoading();
  FrameTask _hideLoading(float _time);
  // A toast with _time > 0 hides itself after that many seconds; 0 or less stays up.
  void showToast(const std::string& _msg, float _time);
  FrameTask _showToast(float _time);
  void hideToast();
  // "0" is ignored, so a request that has not moved leaves the label as it was.
  void setProgress(const std::string& _msg);

  const std::string& progressText() const;
  const std::string& toastText() const;

 private:
  void findIndicators();
  void moveInfo(Vector3 pos);
  void setAt(SceneObject* obj, Vector3 pos);
  void aimRigAndSun(SceneObject* at);

  Main* main_ = nullptr;
  _LocationUI_Main* cityList_ = nullptr;
  _Map* map_ = nullptr;
};

}  // namespace nocturo
