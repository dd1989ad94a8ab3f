/*
 * Builds what lies around the contents of the app's pages: the two canvases, the toast and loading
 * indicators, the common bar, the page dots and the info panel. composeCanvases must run first,
 * since composeOverlay hangs its objects on s.canvas and reads s.ui and s.main. Handles go into
 * AppScene for later composition steps, and some straight into Main and UI_script. The order of
 * creation under a canvas is also the drawing order.
 */
#include "app/Main.hpp"
#include "app/SceneComposition.hpp"
#include "platform/UiControls.hpp"
#include "ui/DateViewer.hpp"
#include "ui/UI_script.hpp"

namespace nocturo {
namespace {

constexpr Color kPanel{0.03f, 0.04f, 0.1f, 0.85f};
constexpr Color kBar{0.03f, 0.04f, 0.1f, 0.7f};

// Two rows across the top of the map and phase pages: the place (with the places button and
// the favourite star), then the moment (the "now" button and the date viewer).
void composeCommonBar(SceneParts& parts, AppScene& s) {
  SceneObject* canvas = s.canvas;
  // The height of 260 holds the rows at 20 to 100 and 120 to 240 units from the top.
  s.commonBar = &parts.ui("CommonBar", canvas, Layout::rowFromTop(0, 260, 0));
  parts.image("Background", s.commonBar, Layout::fill(), kBar);
  UI_script* ui = s.ui;
  Main* main = s.main;
  // The handlers here capture component pointers by value, not s, because the composing functions
  // return AppScene by value and a reference to it would dangle.
  parts.button("PlacesButton", s.commonBar, Layout::at({0, 1}, {24, -20}, {140, 80}), "Places",
               [ui] { ui->changeUI_Page(0); }, 36);
  SceneObject& fav = parts.button("FavButton", s.commonBar, Layout::at({0, 1}, {180, -20}, {80, 80}), "",
                                  [main] { main->SetFav(); }).gameObject();
  main->favIcon = &parts.image("FavIcon", &fav, Layout::fill(8), {1, 0.85f, 0.4f, 1}, "star_filled").gameObject();
  main->nonFavIcon = &parts.image("NonFavIcon", &fav, Layout::fill(8), {1, 1, 1, 0.6f}, "star_outline").gameObject();
  // Stretches with the bar: the left edge at 280 clears the star, which ends at 260, and the width
  // of the bar less 304 leaves 24 on the right.
  s.cityName = &parts.label("CityName", s.commonBar, {{0, 1}, {1, 1}, {0, 1}, {280, -20}, {-304, 80}}, "", 44,
                            TextAlign::MiddleLeft);

  SceneObject& viewer = parts.ui("DateViewer", s.commonBar, Layout::at({1, 1}, {-24, -120}, {300, 120}));
  s.dateViewer = &viewer.addComponent<DateViewer>();
  DateViewer* dv = s.dateViewer;
  // The date and the hour are the controls that open their pickers.
  SceneObject& date = parts.ui("DateViewer", &viewer, {{0, 0.5f}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0}});
  date.addComponent<TextLabel>().fontSize = 44;
  date.addComponent<Button>().onClick = [dv] { dv->pickDay(); };
  // The anchors split the viewer's 120 units in half, the date above and the hour below, 60 each.
  SceneObject& hour = parts.ui("HourViewer", &viewer, {{0, 0}, {1, 0.5f}, {0.5f, 0.5f}, {0, 0}, {0, 0}});
  hour.addComponent<TextLabel>().fontSize = 52;
  hour.addComponent<Button>().onClick = [dv] { dv->pickHour(); };
  // The viewer's left edge is 24 + 300 = 324 from the right, so 340 leaves a gap of 16.
  parts.button("NowButton", s.commonBar, Layout::at({1, 1}, {-340, -140}, {140, 80}), "Now",
               [dv] { dv->setCurrentTime(); }, 36);
}

// Dots sit at -60, 0 and 60 about the row's middle. UIpos_objs is appended to, so a second call on
// the same scene would leave six entries.
void composeMarkers(SceneParts& parts, AppScene& s) {
  SceneObject& row = parts.ui("PageMarkers", s.canvas, Layout::at({0.5f, 0}, {0, 40}, {200, 40}));
  for (int i = 0; i < 3; ++i) {
    auto& dot = parts.image("Marker" + std::to_string(i), &row, Layout::centred({-60.0f + 60 * i, 0}, {32, 32}),
                            Color::white(), "dot");
    s.ui->UIpos_objs.push_back(&dot.gameObject());
  }
}

void composeIndicators(SceneParts& parts, SceneObject* canvas, AppScene& s) {
  s.toast = &parts.ui("Toast", canvas, {{0, 0}, {1, 0}, {0.5f, 0}, {0, 120}, {-96, 100}});
  s.toast->setTag("toast");
  parts.image("Background", s.toast, Layout::fill(), kPanel);
  // This label and the progress label get no handle in AppScene; their tags identify them. The
  // shift of -70 and the width less 172 put the text from 16 on the left to 156 from the right,
  // clear of the progress label, which begins at 136.
  parts.label("ToastText", s.toast, {{0, 0}, {1, 1}, {0.5f, 0.5f}, {-70, 0}, {-172, 0}}, "", 40)
      .gameObject()
      .setTag("toast_text");
  parts.label("Progress", s.toast, Layout::at({1, 0.5f}, {-16, 0}, {120, 60}), "", 40, TextAlign::MiddleRight)
      .gameObject()
      .setTag("progress");
  s.loading = &parts.image("Loading", canvas, Layout::centred({0, 0}, {160, 160}), Color::white(), "loading")
                   .gameObject();
  s.loading->setTag("loading");
}

void composeInfoPanel(SceneParts& parts, AppScene& s) {
  s.infoPanel = &parts.ui("InfoPanel", s.canvas, Layout::fill());
  parts.image("Background", s.infoPanel, Layout::fill(), kPanel);
  parts.label("Title", s.infoPanel, Layout::rowFromTop(300, 100, 48), "Nocturo", 64);
  parts.label("About", s.infoPanel, Layout::band(440, 400, 64),
              "Where the moon and the sun stand\n"
              "for a place and a moment.\n\n"
              "Swipe left and right for the pages,\n"
              "up and down for two hours.\n"
              "Tap the date or the hour to pick one;\n"
              "\"Now\" returns to the present.",
              36, TextAlign::UpperLeft);
  UI_script* ui = s.ui;
  // Makes the same call as the location page's Info button, so showInfoUI() has to serve both
  // opening and closing.
  parts.button("CloseButton", s.infoPanel, Layout::at({0.5f, 0}, {0, 260}, {240, 96}), "Close",
               [ui] { ui->showInfoUI(); });
}

SceneObject& canvas(SceneParts& parts, const std::string& name, const SceneConfig& config, int sortingOrder) {
  SceneObject& root = parts.object(name);
  auto& c = root.addComponent<Canvas>();
  // Both canvases take the same scaling from the config, so a canvas unit has the same size on
  // each.
  c.referenceResolution = config.referenceResolution;
  c.matchWidthOrHeight = config.matchWidthOrHeight;
  c.sortingOrder = sortingOrder;
  return root;
}

}  // namespace

void composeCanvases(SceneParts& parts, const SceneConfig& config, AppScene& s) {
  s.canvas = &canvas(parts, "Canvas", config, 0);
  s.phasePage = &parts.ui("PhasePage", s.canvas, Layout::fill());
  // The indicators tell of work under way over whatever page is shown.
  composeIndicators(parts, &canvas(parts, "Indicators", config, 1), s);
}

void composeOverlay(SceneParts& parts, AppScene& s) {
  // Pages first, so that the bar, the markers and the info panel are drawn over them.
  s.locationPage = &parts.ui("LocationPage", s.canvas, Layout::fill());
  s.mapPage = &parts.ui("MapPage", s.canvas, Layout::fill());
  composeCommonBar(parts, s);
  composeMarkers(parts, s);
  composeInfoPanel(parts, s);
}

}  // namespace nocturo
