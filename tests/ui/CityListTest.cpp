#include <gtest/gtest.h>

#include "app/Main.hpp"
#include "settings/SettingsKeys.hpp"
#include "platform/UiControls.hpp"
#include "support/app/AppFixture.hpp"
#include "ui/RectPlacement.hpp"
#include "ui/UI_script.hpp"
#include "ui/_CityName.hpp"
#include "ui/_ClickDeacive.hpp"
#include "ui/_LocationUI_Main.hpp"
#include "ui/_State.hpp"

namespace nocturo {
namespace {

class CityListTest : public testing::AppFixture {
 protected:
  _LocationUI_Main& list() { return *app.cityList; }
  StoredSettings& store() { return engine().settings(); }
  std::vector<std::string> entries() {
    std::vector<std::string> out;
    // Entries removed in this frame are still children until it ends, so they are left out here.
    // entry() below does count them, and its index can differ from that of entries() until the
    // next frame.
    for (SceneObject* e : app.cityListContent->children())
      if (!scene().isDoomed(*e)) out.push_back(e->findChild("Text")->getComponent<TextLabel>()->text);
    return out;
  }
  SceneObject& entry(size_t i) { return *app.cityListContent->children().at(i); }
};

// An entry added with the name "-" becomes a placeholder that reads "No City Found" and carries no
// _CityName, so there is nothing in it to pick.
TEST_F(CityListTest, EntriesPlaceholdersAndTheEndOfFrameReset) {
  run();
  for (int i = 0; i < 3; ++i) list().addCityName(0, 0, "-");
  list().addCityName(48.8566f, 2.3522f, "Paris, France");
  EXPECT_EQ(entries(), (std::vector<std::string>{"No City Found", "No City Found", "No City Found", "Paris, France"}));
  auto* paris = entry(3).getComponent<_CityName>();
  ASSERT_NE(paris, nullptr);
  EXPECT_FALSE(paris->isFav);
  EXPECT_FLOAT_EQ(paris->city_lat, 48.8566f);
  EXPECT_EQ(entry(0).getComponent<_CityName>(), nullptr) << "nothing fills a placeholder";
  frames(1);
  // The list stacks its entries from its top, as drawn.
  auto top = [&](size_t i) {
    // Screen coordinates grow upwards, so an entry's top edge is its y plus its height.
    const ScreenRect r = engine().ui().find(&entry(i))->bounds;
    return r.y + r.height;
  };
  const ScreenRect view = engine().ui().find(&object("LocationPage/CityList"))->bounds;
  EXPECT_FLOAT_EQ(top(0), view.y + view.height);
  // Tops are 122 pixels apart, which puts the fourth entry 3 * 122 = 366 pixels below the first.
  EXPECT_FLOAT_EQ(top(0) - top(1), 110 + 12);
  EXPECT_FLOAT_EQ(top(0) - top(3), 3 * (110 + 12));

  // Entries added after a reset in the same frame stay.
  list().resetCityList();
  EXPECT_EQ(app.cityListContent->children().size(), 4u) << "gone only at the end of the frame";
  list().addCityName(51.5f, -0.12f, "London, UK");
  frames(1);
  EXPECT_EQ(entries(), (std::vector<std::string>{"London, UK"}));
  // The new entry sits at the very top, with no gap left by the four that were still children when
  // it was added.
  EXPECT_FLOAT_EQ(anchoredPosition(entry(0)).y, 0);
}

TEST_F(CityListTest, APickStoresThePlaceAndOpensTheMapPageAFifthOfASecondLater) {
  run();
  list().addCityName(48.8566f, 2.3522f, "Paris, France");
  click(entry(0));
  EXPECT_EQ(store().getString(keys::c_address, ""), "Paris, France");
  EXPECT_FLOAT_EQ(store().getFloat(keys::c_lat, 0), 48.8566f);
  EXPECT_FLOAT_EQ(store().getFloat(keys::c_lon, 0), 2.3522f);
  // 9 frames here and 6 more below bracket the fifth of a second, which is 12 frames: after 9 the
  // location page is still up, after 15 the map page is open.
  wait(0.15);
  EXPECT_EQ(app.ui->UIpos, 0);
  wait(0.1);
  EXPECT_EQ(app.ui->UIpos, 1);
  EXPECT_EQ(app.main->c_address, "Paris, France");
  EXPECT_EQ(text("CommonBar/CityName"), "Paris, France");
  EXPECT_EQ(text("PhasePage/PlaceName"), "Paris, France");

  // Two picks within the wait: both change the page, the last one is the place.
  list().addCityName(51.5f, -0.12f, "London, UK");
  // Back to the location page, where the list can be tapped again.
  app.ui->changeUI_Page(0);
  click(entry(0));
  // 3 frames, and 2 for the next tap, stay well inside the first pick's 12 frames, so both picks
  // are pending together.
  wait(0.05);
  click(entry(1));
  // Cleared while both page changes are still to come, so the two lines counted below belong to
  // these two picks.
  log.lines.clear();
  wait(0.3);
  EXPECT_EQ(std::count(log.lines.begin(), log.lines.end(), "TergetPosition1"), 2);
  EXPECT_EQ(app.main->c_address, "London, UK");
}

// setParam() replaces what a pick hands over but leaves the text on screen as it was. Click() is
// called directly and stores the place without a touch or a frame.
TEST_F(CityListTest, SetParamChangesThePickNotTheLabel) {
  run();
  list().addCityName(1, 2, "Somewhere");
  auto* city = entry(0).getComponent<_CityName>();
  city->setParam("Elsewhere", 3, 4, true);
  EXPECT_EQ(entries(), (std::vector<std::string>{"Somewhere"}));
  city->Click();
  EXPECT_EQ(store().getString(keys::c_address, ""), "Elsewhere");
  EXPECT_FLOAT_EQ(store().getFloat(keys::c_lon, 0), 4);
}

TEST_F(CityListTest, TheFavouriteSkipsTheLookupAndUsesItsOffsetCaseSensitively) {
  run();
  click("FavCity");
  wait(0.25);
  settle();
  EXPECT_FALSE(app.main->favIcon->activeSelf()) << "no favourite stored yet";
  EXPECT_TRUE(app.main->nonFavIcon->activeSelf());
  EXPECT_FLOAT_EQ(app.main->c_zisa_sec, 32400) << "the time-zone lookup of Tokyo";
  click("CommonBar/FavButton");
  EXPECT_EQ(store().getString(keys::fav_address, ""), "Tokyo, Japan") << "the place's name, not the hint";
  EXPECT_FLOAT_EQ(store().getFloat(keys::fav_zisa, 0), 32400);
  EXPECT_TRUE(app.main->favIcon->activeSelf());
  EXPECT_EQ(store().getString(keys::fav_zone, ""), "Asia/Tokyo");
  // A favourite's stored offset, told apart from what a lookup would find, in a store from
  // before zones were kept: the offset holds as it is.
  store().setFloat(keys::fav_zisa, 3600);
  store().setString(keys::fav_zone, "");
  // The favourite entry shows the new favourite once the location page opens again.
  store().setString(keys::fav_address, "Tokyo, Japan");
  EXPECT_EQ(text("FavCity/Text"), "e.g. Tokyo, Japan");
  app.ui->changeUI_Page(0);
  EXPECT_EQ(text("FavCity/Text"), "Tokyo, Japan");
  settle();

  struct Case {
    const char* picked;
    bool favourite;
    float zisa;
  };
  const Case cases[] = {{"Tokyo, Japan", true, 3600}, {"tokyo, japan", false, 32400}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.picked);
    store().setFloat(keys::zisa_sec, 0);
    object("FavCity").getComponent<_CityName>()->setParam(c.picked, 35.681297f, 139.76625f, true);
    click("FavCity");
    wait(0.25);
    settle();
    EXPECT_EQ(app.main->favIcon->activeSelf(), c.favourite);
    EXPECT_EQ(app.main->nonFavIcon->activeSelf(), !c.favourite);
    EXPECT_FLOAT_EQ(store().getFloat(keys::zisa_sec, -1), c.zisa);
    app.ui->changeUI_Page(0);
    settle();
  }
}

TEST_F(CityListTest, TheGpsEntryOffersTheFavouriteUntilAnAddressArrives) {
  compose();
  store().setString(keys::fav_address, "Kyoto, Japan");
  store().setFloat(keys::fav_lat, 35.0116f);
  frames(1);
  settle();
  EXPECT_EQ(text("GpsCity/Text"), "Kyoto, Japan");
  EXPECT_FLOAT_EQ(object("GpsCity").getComponent<_CityName>()->city_lat, 35.0116f);
  EXPECT_FALSE(object("GpsCity").getComponent<Button>()->interactable) << "no fix yet: nothing to pick";
  store().setString(keys::gps_address, "Osaka, Japan");
  store().setFloat(keys::gps_lat, 34.6937f);
  list().SetGPSCity();
  EXPECT_EQ(text("GpsCity/Text"), "Osaka, Japan");
  auto* gps = object("GpsCity").getComponent<_CityName>();
  EXPECT_FLOAT_EQ(gps->city_lat, 34.6937f);
  EXPECT_FLOAT_EQ(gps->city_lon, 139.76625f);  // "gps_lon" never written: its default
  EXPECT_TRUE(gps->isFav);
  EXPECT_TRUE(object("GpsCity").getComponent<Button>()->interactable);
}

TEST_F(CityListTest, ATypedNameReplacesTheListWithThePlacesFound) {
  run();
  // Gives the search something to replace: had the results just been appended, this placeholder
  // would still be at the front.
  list().addCityName(0, 0, "-");
  click("SearchField");
  backend_.input.typeText("Kyoto");
  frames(1);
  EXPECT_EQ(text("SearchField"), "Kyoto");
  click("SearchButton");
  settle();
  const std::vector<std::string> found = entries();
  ASSERT_FALSE(found.empty());
  EXPECT_LE(found.size(), 3u);
  EXPECT_NE(found.front().find("Kyoto"), std::string::npos) << found.front();
  // A name that matches nothing leaves the placeholder alone in the list.
  click("SearchField");
  // One backspace a frame for the five letters of "Kyoto". A letter left over would become part of
  // the next search.
  for (int i = 0; i < 5; ++i) {
    backend_.input.tapKey("backspace");
    frames(1);
  }
  backend_.input.typeText("Qwzxv");
  frames(1);
  EXPECT_EQ(text("SearchField"), "Qwzxv");
  click("SearchButton");
  settle();
  EXPECT_EQ(entries(), (std::vector<std::string>{"No City Found"}));
}

// _State writes to the label on its own object, and _ClickDeacive switches off the object it is
// attached to.
TEST_F(CityListTest, SmallWidgetsForControls) {
  run();
  SceneObject& status = scene().create("Status");
  status.addComponent<TextLabel>();
  status.addComponent<_State>().setText("Ready");
  EXPECT_EQ(status.getComponent<TextLabel>()->text, "Ready");
  SceneObject& panel = scene().create("Panel");
  panel.addComponent<_ClickDeacive>().Deactvie();
  EXPECT_FALSE(panel.activeSelf());
}

}  // namespace
}  // namespace nocturo
