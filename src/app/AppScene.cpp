// The app's scene, as a reader would draw it:
//
//   Scripts            UI_script, _getMoonLocation, Main, _APIkey, _getUsrLocation,
//                      _LocationUI_Main, _Map
//   CameraRig          LookAt (aimed by the pages) / BgCamera (Main.bg_cam)
//   Target             aim point on the location and map pages
//   Horizon            Moon (/MoonRotate), Sun ("Sun", LookAt)
//   HakumeiLight
//   EarthBase          the map page's globe carrier / Earth (Atmo) / Atmosphere
//   MapObjects         MapMarkers (bearings with rise/set marks), the map camera, needle and
//                      markers under the bodies (composeMapPage)
//   Canvas             PhasePage (phase bar, next full/new moon, sun and moon bars, share),
//                      LocationPage (search, GPS, favourite and GPS entries, CityList),
//                      MapPage (mode buttons, static map: composeMapPage),
//                      CommonBar (places, favourite, city name, date viewer, "now"),
//                      PageMarkers, InfoPanel (its "List sample" opens SampleListPanel),
//                      SampleListPanel (the recyclable list's sample, hidden at start)
//   Indicators         a canvas over it: Toast (ToastText, Progress), Loading
//
// The sky report builds the first part only (composeSkyPart): Scripts with UI_script,
// _getMoonLocation and Main, the world, the phase page and the indicators.
// Stored templates: Prefabs/cityname, Prefabs/no_city, Prefabs/picker, Prefabs/date_item.
#include "app/AppScene.hpp"

#include "app/Main.hpp"
#include "app/PlaceServices.hpp"
#include "app/StoredRanges.hpp"
#include "app/SceneComposition.hpp"
#include "ephemeris/components/_getMoonLocation.hpp"
#include "map/MapPageScene.hpp"
#include "map/_Map.hpp"
#include "placeservices/_getUsrLocation.hpp"
#include "platform/Engine.hpp"
#include "platform/Render.hpp"
#include "share/ShareScene.hpp"
#include "ui/DateViewer.hpp"
#include "scene/FlyByView.hpp"
#include "ui/MonthViewScene.hpp"
#include "ui/PhaseFraming.hpp"
#include "ui/PhasePageLayout.hpp"
#include "ui/UI_script.hpp"
#include "ui/_LocationUI_Main.hpp"

namespace nocturo {
namespace {

void configureMain(Main& m, const SceneConfig& c) {
  m.runStartUp = c.runStartUp;
  m.rotSpeed = m.engine().redrawsOnChange() ? c.liveRotSpeed : c.rotSpeed;
  m.timeOut = c.timeOut;
  m.gps_wait_time = c.gps_wait_time;
  m.night_color = c.night_color;
  m.hakumei1_color = c.hakumei1_color;
  m.hakumei2_color = c.hakumei2_color;
  m.hakumei3_color = c.hakumei3_color;
  m.day_color = c.day_color;
}

void configurePages(UI_script& ui, const SceneConfig& c, const AppScene& s) {
  ui.location_ui = s.locationPage;
  ui.base_ui = s.phasePage;
  ui.map_ui = s.mapPage;
  ui.info_ui = s.infoPanel;
  ui.common_ui = s.commonBar;
  ui.earth = s.earth;
  ui.cameras = s.cameraRig;
  ui.moon = s.moon;
  ui.sun = s.sun;
  ui.MapObjects = s.mapObjects;
  ui.ui_time = c.ui_time;
  ui.location_hide_pos = c.location_hide_offset;
  ui.base_hide_pos = c.base_hide_offset;
  ui.map_hide_pos = c.map_hide_offset;
  ui.info_hide_pos = c.info_hide_offset;
  ui.normal_color = c.normal_color;
  ui.point_color = c.point_color;
}

void configureSky(AppScene& s, const SceneConfig& config) {
  configureMain(*s.main, config);
  configurePages(*s.ui, config, s);
  s.moonLocation->dataServerBaseUrl = config.dataServerBaseUrl;
  s.moonLocation->dT = config.dT;
  s.moonLocation->moon_tr_time = config.moon_tr_time;
  s.moonLocation->currentMoonPhase = s.phaseBar;
  s.moonLocation->currentSunPos = s.sunBar;
  s.moonLocation->currentMoonPos = s.moonBar;
  s.moonLocation->next_full_day_txt = s.nextFullLabel;
  s.moonLocation->next_zero_day_txt = s.nextNewLabel;
  s.moonLocation->sunDayStrip = s.phaseDetails.strip;
  s.moonLocation->moon_state_txt = s.phaseDetails.moonState;
  s.moonLocation->rise_set_txt = s.phaseDetails.riseSet;
  // Rise and set at the positions' own geometric horizon unless the installation asks for
  // the almanac's.
  s.moonLocation->rise_set = riseSetOf(config.installation.riseSet).value_or(RiseSet::Geometric);
}

void configurePlaces(AppScene& s) {
  s.cityList->fav_city = s.favCity;
  s.cityList->GPS_city = s.gpsCity;
  s.dateViewer->scripts_obj = s.scripts;
  s.dateViewer->pickerTemplate = kPickerTemplate;
  s.main->dateViewer = s.dateViewer;
  s.main->common_ui_city_name = s.cityName;
}

}  // namespace

// The components start in the order they are attached. Main comes after the ephemeris
// component: its start-up may read a cached coefficient file at once, and the ephemeris
// component must already have found the indicators' owner to take them down again.
AppScene composeSkyPart(Engine& engine, const SceneConfig& config) {
  // Before any component reads the store: hand-edited values out of range are not places.
  checkStoredRanges(engine.settings());
  SceneParts parts(engine.scene());
  AppScene s;
  s.scripts = &parts.object("Scripts");
  s.ui = &s.scripts->addComponent<UI_script>();
  s.moonLocation = &s.scripts->addComponent<_getMoonLocation>();
  s.main = &s.scripts->addComponent<Main>();
  composeWorld(parts, engine, config, s);
  composeCanvases(parts, config, s);
  composePhasePage(parts, s);
  configureSky(s, config);
  return s;
}

AppScene composeScene(Engine& engine, const SceneConfig& config) {
  AppScene s = composeSkyPart(engine, config);
  SceneParts parts(engine.scene());
  InstallationSettings installation = config.installation;
  if (installation.mapsHost.empty()) installation.mapsHost = InstallationSettings::kEmbeddedMapsHost;
  s.placeServices = &composePlaceServices(engine, *s.scripts, installation);
  s.cityList = &s.scripts->addComponent<_LocationUI_Main>();
  s.map = &s.scripts->addComponent<_Map>();
  composeOverlay(parts, s);
  composeLocationPage(parts, s);
  // A device without a compass (the desktop) reads heading 0 for ever; the page says so.
  const bool compass = engine.sensors().hasCompass();
  const _getMoonLocation& m = *s.moonLocation;
  s.mapPageParts = composeMapPage(engine,
                                  {s.scripts, s.mapObjects, s.mapPage, s.earth, s.moon, s.sun, m.moon_map, m.sun_map,
                                   m.moon_map_rise, m.moon_map_set, m.sun_map_rise, m.sun_map_set},
                                  {staticMapsEndpoint(installation.mapsHost), installation.apiKey, compass});
  // The carrier rests where the globe's top is the observer, until a place turns it.
  s.mapPageParts.earthBase->localPosition = {0, -63, 0};
  // The map's markers are for the map camera alone.
  if (s.main->bg_cam) s.main->bg_cam->cullingMask = kAllLayers & ~layerBit(kMapLayer);
  s.share = composeShare(engine, s.phasePage, installation.usableStoreUrl());
  composeSampleListPanel(parts, engine, s);
  s.monthView = composeMonthView(parts, engine, s.canvas, s.phasePage, s.main);
  registerTemplates(engine.scene(), config);
  configurePages(*s.ui, config, s);
  configurePlaces(s);
  s.flyBy = &composeFlyByView(engine, s.canvas, s.main);
  // The info panel opens it; Escape brings the pages back.
  SceneParts(engine.scene())
      .button("FlyByButton", s.infoPanel, Layout::at({0.5f, 0}, {0, 380}, {360, 96}), "Fly-by view",
              [v = s.flyBy] { v->open(); });
  auto& framing = s.scripts->addComponent<PhaseFraming>();
  framing.ui = s.ui;
  framing.camera = s.main->bg_cam;
  framing.layout = s.phasePage->getComponent<PhasePageLayout>();
  if (framing.layout) framing.layout->disc = framing.discShares();
  return s;
}

}  // namespace nocturo
