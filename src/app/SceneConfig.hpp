#pragma once
#include <string>

#include "ephemeris/TimeScale.hpp"
#include "platform/Color.hpp"
#include "platform/InstallationSettings.hpp"
#include "core/Vector.hpp"

namespace nocturo {

// Every value the scene sets on its components, in one place, each with the reason for it.
// Layout (sizes, anchors) lives on the rect transforms the composition builds; this record
// holds what the components' behaviour depends on.
struct SceneConfig {
  // Installation: where the coefficient files come from (file:// for the shipped ones), and
  // the host and key of the place services (InstallationSettings::load). An empty maps host
  // is the embedded place service, which needs neither key nor network.
  std::string dataServerBaseUrl;
  InstallationSettings installation;
  // The start of a run; the sky report turns it off (see Main::runStartUp).
  bool runStartUp = true;

  // --- Main ---
  // A flick lasts 0.1–0.3 s and its finger often lifts and lands again right after; half a
  // second lets one gesture count once while a deliberate second swipe still gets through.
  float timeOut = 0.5f;
  // The night sky's turn, degrees per second. Replayed runs (headless, scripted) keep the
  // system's 1 degree a second, so their pictures stay what they were. A window that draws
  // on change turns the stars as the real sky turns, once in a sidereal day (86164.1 s): a
  // step of one pixel then comes every 7 s, so a still window draws a frame that often for
  // the sky, where 1 degree a second would need some 30 frames a second to move in steps no
  // one sees (or jump 30 pixels once a second).
  float rotSpeed = 1;
  float liveRotSpeed = 360.0f / 86164.1f;
  // A cold GPS start needs up to two minutes outdoors; the system expects 120 s.
  int gps_wait_time = 120;
  // Sky colours by twilight band. Night is near black with a blue cast so the stars and the
  // moon stand out; the three twilights step from deep blue to dusk rose; day is a clear
  // sky blue. The moon's glow takes the same colour, so it stays legible against each.
  Color night_color{0.02f, 0.03f, 0.08f, 1};
  Color hakumei3_color{0.06f, 0.08f, 0.2f, 1};   // astronomical twilight, -18° < h ≤ -12°
  Color hakumei2_color{0.15f, 0.2f, 0.4f, 1};    // nautical twilight, -12° < h ≤ -6°
  Color hakumei1_color{0.55f, 0.45f, 0.5f, 1};   // civil twilight, -6° < h ≤ 0°
  Color day_color{0.45f, 0.7f, 0.95f, 1};

  // --- _getMoonLocation ---
  // The shipped files are made on true TT: TT − UTC has been 37 leap seconds + 32.184 s
  // since 2017.
  float dT = kTTMinusUTCSeconds;
  // Seconds the moon and sun take to glide to a new place: long enough to read as motion,
  // short enough that a two-hour step feels immediate.
  float moon_tr_time = 2;

  // --- UI_script ---
  // The system expects half a second: a slide the eye follows without waiting for it.
  float ui_time = 0.5f;
  // Hide offsets of the panels, canvas units from where each stands in the scene (all at
  // the canvas centre). 2400 clears the widest canvas of both reference screens (1080 units
  // in portrait, 1920 in landscape) with room to spare. The location page leaves to the
  // left and the map and phase pages wait on the right, so the next page always comes in
  // from the right; the info panel drops in from above.
  Vector3 location_hide_offset{-2400, 0, 0};
  Vector3 map_hide_offset{2400, 0, 0};
  Vector3 base_hide_offset{2400, 0, 0};
  Vector3 info_hide_offset{0, 2400, 0};
  // Page markers: dim grey dots for the other pages, warm moonlight for the current one.
  Color normal_color{0.5f, 0.5f, 0.5f, 0.6f};
  Color point_color{1.0f, 0.85f, 0.4f, 1};

  // --- Pickers and wheels ---
  // Items of a wheel (the day and the hour pickers share one template). Labels run through
  // consecutive days or hours only with 3 items (the recycling shifts them for other
  // counts); the wheel shows three rows, the picked item in the middle one.
  int wheelItems = 3;
  // Item step in picker units; the picker is drawn three times its template size, so one
  // row is 168 units tall on the reference screen, a comfortable drag target, and the three
  // rows with their "Done" strip fit below the viewer in landscape.
  float wheelItemHeight = 56;
  // The zone multiplies an item's font size by 50 while the item is in it; size 1 keeps the
  // picked one at 50, far above the others, which a copy shows at a readable size (ItemEcho).
  int wheelItemFontSize = 1;
  // The picked item in warm moonlight, the others in the dim grey of the page markers.
  Color pickerOnColor{1.0f, 0.85f, 0.4f, 1};
  Color pickerOffColor{0.5f, 0.5f, 0.5f, 1};

  // --- Screen ---
  // Portrait phone as the design size; halfway between fitting the width and the height,
  // so the same layout holds on a 1280 × 720 landscape screen (1920 × 1080 canvas units).
  Vector2 referenceResolution{1080, 1920};
  float matchWidthOrHeight = 0.5f;
};

}  // namespace nocturo
