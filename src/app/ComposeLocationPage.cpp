#include "app/Main.hpp"
#include "app/SceneComposition.hpp"
#include "platform/UiControls.hpp"
#include "ui/UI_script.hpp"
#include "ui/VerticalList.hpp"
#include "ui/_CityName.hpp"

namespace nocturo {
namespace {

constexpr float kSide = 48;          // page margin, canvas units
constexpr float kEntryHeight = 110;  // a finger's width and a half

// A fixed entry of the list (favourite, GPS): the same shape as "Prefabs/cityname".
SceneObject& fixedEntry(SceneParts& parts, const std::string& name, SceneObject* page, float fromTop) {
  SceneObject& entry = parts.ui(name, page, Layout::rowFromTop(fromTop, kEntryHeight, kSide));
  parts.image("Background", &entry, Layout::fill(), {1, 1, 1, 0.08f});
  auto& city = entry.addComponent<_CityName>();
  entry.addComponent<Button>().onClick = [&city] { city.Click(); };
  parts.label("Text", &entry, Layout::fill(24), "", 40, TextAlign::MiddleLeft);
  return entry;
}

// Return searches as the button does, as a phone keyboard's search key would; leaving the
// field does not. 200 code points hold any place's name with its country and region.
void composeSearch(SceneParts& parts, SceneObject* page, Main* main) {
  SceneObject& field = parts.ui("SearchField", page, {{0, 1}, {1, 1}, {0, 1}, {kSide, -140}, {-2 * kSide - 216, 96}});
  parts.image("Background", &field, Layout::fill(), {1, 1, 1, 0.12f});
  auto& label = field.addComponent<TextLabel>();
  label.fontSize = 40;
  label.alignment = TextAlign::MiddleLeft;
  auto& input = field.addComponent<InputField>();
  input.placeholder = "City name";
  input.characterLimit = 200;
  input.onSubmit = [main](const std::string&) { main->getInputCityName(); };
  main->cityname_text_input = &field;
  parts.button("SearchButton", page, Layout::at({1, 1}, {-kSide, -140}, {200, 96}), "Search",
               [main] { main->getInputCityName(); });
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
  main->gps_checker = &parts.label("GpsChecker", page, {{0, 1}, {1, 1}, {0, 1}, {364, -260}, {-412, 96}},
                                   "Location service is off", 32, TextAlign::MiddleLeft)
                          .gameObject();
}

}  // namespace

void composeLocationPage(SceneParts& parts, AppScene& s) {
  SceneObject* page = s.locationPage;
  parts.image("Background", page, Layout::fill(), {0.03f, 0.04f, 0.1f, 0.6f});
  parts.label("Title", page, Layout::rowFromTop(40, 80, kSide), "Choose a place", 56);
  composeSearch(parts, page, s.main);
  composeGps(parts, page, s.main);
  parts.label("FavCaption", page, Layout::rowFromTop(370, 40, kSide), "Favourite", 30, TextAlign::MiddleLeft);
  s.favCity = &fixedEntry(parts, "FavCity", page, 410);
  parts.label("GpsCaption", page, Layout::rowFromTop(530, 40, kSide), "Your location", 30, TextAlign::MiddleLeft);
  s.gpsCity = &fixedEntry(parts, "GpsCity", page, 570);
  parts.label("ListCaption", page, Layout::rowFromTop(690, 40, kSide), "Recent and found", 30, TextAlign::MiddleLeft);

  SceneObject& list = parts.ui("CityList", page, Layout::band(740, 200, kSide));
  auto& scroll = list.addComponent<ScrollRect>();
  scroll.movementType = ScrollRect::Movement::Clamped;
  scroll.indicatorColor = {1, 1, 1, 0.55f};
  s.cityListContent = &parts.ui("Content", &list, Layout::rowFromTop(0, 0, 0));
  s.cityListContent->setTag("CityNameList");
  s.cityListContent->addComponent<VerticalList>().spacing = 12;
  scroll.content = s.cityListContent;

  UI_script* ui = s.ui;
  parts.button("InfoButton", page, Layout::at({0, 0}, {kSide, 100}, {160, 80}), "Info", [ui] { ui->showInfoUI(); });
  parts.button("ExitButton", page, Layout::at({1, 0}, {-kSide, 100}, {160, 80}), "Exit", [ui] { ui->exit(); });
}

}  // namespace nocturo
