#include "app/Main.hpp"
#include "app/OrientedLayout.hpp"
#include "app/SceneComposition.hpp"
#include "platform/UiControls.hpp"
#include "ui/UI_script.hpp"
#include "ui/VerticalList.hpp"
#include "ui/_CityName.hpp"

namespace nocturo {
namespace {

constexpr float kSide = 48;          // page margin, canvas units
constexpr float kGutter = 48;        // between the two columns of a landscape page
constexpr float kEntryHeight = 110;  // a finger's width and a half
constexpr float kButtonWidth = 200;  // the Search button
constexpr float kListGap = 12;       // between two entries of the list

// Portrait stacks everything in one column. Landscape (a page 1080 units tall) would leave the
// list room for one entry that way, so there the search, the GPS and the two fixed entries
// stay in the left half and the caption and list take the right half from the search's row
// down, with room for five entries.

// A row across the left half of a landscape page, its top `fromTop` below the page's top.
Layout leftColumn(float fromTop, float height, float leftInset = kSide) {
  return {{0, 1}, {0.5f, 1}, {0, 1}, {leftInset, -fromTop}, {-leftInset - kGutter / 2, height}};
}

// The same across the right half.
Layout rightColumn(float fromTop, float height) {
  return {{0.5f, 1}, {1, 1}, {0, 1}, {kGutter / 2, -fromTop}, {-kGutter / 2 - kSide, height}};
}

void orient(SceneObject& o, const Layout& portrait, const Layout& landscape) {
  auto& layout = o.addComponent<OrientedLayout>();
  layout.portrait = portrait;
  layout.landscape = landscape;
}

SceneObject& oriented(SceneParts& parts, const std::string& name, SceneObject* parent, const Layout& portrait,
                      const Layout& landscape) {
  SceneObject& o = parts.ui(name, parent, portrait);
  orient(o, portrait, landscape);
  return o;
}

// A fixed entry of the list (favourite, GPS): the same shape as "Prefabs/cityname".
SceneObject& fixedEntry(SceneParts& parts, const std::string& name, SceneObject* page, float fromTop) {
  SceneObject& entry = oriented(parts, name, page, Layout::rowFromTop(fromTop, kEntryHeight, kSide),
                                leftColumn(fromTop, kEntryHeight));
  parts.image("Background", &entry, Layout::fill(), {1, 1, 1, 0.08f});
  auto& city = entry.addComponent<_CityName>();
  entry.addComponent<Button>().onClick = [&city] { city.Click(); };
  parts.label("Text", &entry, Layout::fill(24), "", 40, TextAlign::MiddleLeft);
  return entry;
}

void caption(SceneParts& parts, const std::string& name, SceneObject* page, const std::string& text, float fromTop,
             const Layout& landscape) {
  TextLabel& label = parts.label(name, page, Layout::rowFromTop(fromTop, 40, kSide), text, 30, TextAlign::MiddleLeft);
  orient(label.gameObject(), Layout::rowFromTop(fromTop, 40, kSide), landscape);
}

// Return searches as the button does, as a phone keyboard's search key would; leaving the
// field does not. 200 code points hold any place's name with its country and region.
void composeSearch(SceneParts& parts, SceneObject* page, Main* main) {
  const float fieldInset = kSide + kButtonWidth + 16;
  SceneObject& field = oriented(parts, "SearchField", page, {{0, 1}, {1, 1}, {0, 1}, {kSide, -140}, {-kSide - fieldInset, 96}},
                                {{0, 1}, {0.5f, 1}, {0, 1}, {kSide, -140}, {-kSide - kGutter / 2 - kButtonWidth - 16, 96}});
  parts.image("Background", &field, Layout::fill(), {1, 1, 1, 0.12f});
  auto& label = field.addComponent<TextLabel>();
  label.fontSize = 40;
  label.alignment = TextAlign::MiddleLeft;
  auto& input = field.addComponent<InputField>();
  input.placeholder = "City name";
  input.characterLimit = 200;
  input.onSubmit = [main](const std::string&) { main->getInputCityName(); };
  main->cityname_text_input = &field;
  Button& search = parts.button("SearchButton", page, Layout::at({1, 1}, {-kSide, -140}, {kButtonWidth, 96}), "Search",
                                [main] { main->getInputCityName(); });
  orient(search.gameObject(), Layout::at({1, 1}, {-kSide, -140}, {kButtonWidth, 96}),
         {{0.5f, 1}, {0.5f, 1}, {1, 1}, {-kGutter / 2, -140}, {kButtonWidth, 96}});
}

// The GPS button's child "Text" is the control and its caption, so that a failed attempt can
// turn both off together.
void composeGps(SceneParts& parts, SceneObject* page, Main* main) {
  SceneObject& gps = parts.ui("GpsButton", page, Layout::at({0, 1}, {kSide, -260}, {300, 96}));
  parts.image("Background", &gps, Layout::fill(), {1, 1, 1, 0.12f});
  SceneObject& text = parts.ui("Text", &gps, Layout::fill());
  auto& caption = text.addComponent<TextLabel>();
  caption.text = "USE GPS";
  caption.fontSize = 40;
  text.addComponent<Button>().onClick = [main] { main->LoadGPS(); };
  main->gps_button = &gps;
  const Layout checker{{0, 1}, {1, 1}, {0, 1}, {364, -260}, {-412, 96}};
  TextLabel& state = parts.label("GpsChecker", page, checker, "Location service is off", 32, TextAlign::MiddleLeft);
  orient(state.gameObject(), checker, leftColumn(260, 96, 364));
  main->gps_checker = &state.gameObject();
}

// The list scrolls within its band and no further, and its indicator shows when it holds
// more than the band shows.
void composeCityList(SceneParts& parts, SceneObject* page, AppScene& s) {
  caption(parts, "ListCaption", page, "Recent and found", 690, rightColumn(140, 40));
  const Layout landscape{{0.5f, 0}, {1, 1}, {0.5f, 0.5f}, {(kGutter / 2 - kSide) / 2, (200 - 180) / 2.0f},
                         {-kGutter / 2 - kSide, -(180 + 200)}};
  SceneObject& list = oriented(parts, "CityList", page, Layout::band(740, 200, kSide), landscape);
  auto& scroll = list.addComponent<ScrollRect>();
  scroll.movementType = ScrollRect::Movement::Clamped;
  scroll.indicatorColor = {1, 1, 1, 0.55f};
  s.cityListContent = &parts.ui("Content", &list, Layout::rowFromTop(0, 0, 0));
  s.cityListContent->setTag("CityNameList");
  s.cityListContent->addComponent<VerticalList>().spacing = kListGap;
  scroll.content = s.cityListContent;
}

}  // namespace

void composeLocationPage(SceneParts& parts, AppScene& s) {
  SceneObject* page = s.locationPage;
  parts.image("Background", page, Layout::fill(), {0.03f, 0.04f, 0.1f, 0.6f});
  parts.label("Title", page, Layout::rowFromTop(40, 80, kSide), "Choose a place", 56);
  composeSearch(parts, page, s.main);
  composeGps(parts, page, s.main);
  caption(parts, "FavCaption", page, "Favourite", 370, leftColumn(370, 40));
  s.favCity = &fixedEntry(parts, "FavCity", page, 410);
  caption(parts, "GpsCaption", page, "Your location", 530, leftColumn(530, 40));
  s.gpsCity = &fixedEntry(parts, "GpsCity", page, 570);
  composeCityList(parts, page, s);

  UI_script* ui = s.ui;
  parts.button("InfoButton", page, Layout::at({0, 0}, {kSide, 100}, {160, 80}), "Info", [ui] { ui->showInfoUI(); });
  parts.button("ExitButton", page, Layout::at({1, 0}, {-kSide, 100}, {160, 80}), "Exit", [ui] { ui->exit(); });
}

}  // namespace nocturo
