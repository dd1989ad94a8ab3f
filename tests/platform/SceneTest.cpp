/*
 * Builds small scenes on the fixture's engine and checks lookup, activation, templates,
 * destruction, transforms, input, sensors and trigger calls. Most tests create objects, advance
 * with frames(n) and then look at the result, because start, update, removal, capture and trigger
 * calls happen while a frame runs. Scripted input and sensor states are put on backend_ and read
 * back through engine(), so they also need a frame in between.
 */
#include <gtest/gtest.h>

#include "support/EngineFixture.hpp"

namespace nocturo {
namespace {

class Counter : public Component {
 public:
  int starts = 0, updates = 0;
  void start() override { ++starts; }
  void update() override { ++updates; }
};

class SceneTest : public testing::EngineFixture {};

TEST_F(SceneTest, FindsByNameAndTag) {
  SceneObject& scripts = scene().create("Scripts");
  SceneObject& a = scene().create("City A");
  SceneObject& b = scene().create("City B", &a);
  a.setTag("addressText");
  b.setTag("addressText");
  b.setActive(false);
  EXPECT_EQ(scene().find("Scripts"), &scripts);
  // The single lookup gives a. The list on the next line also holds b, although it was hidden, so
  // being inactive does not take an object out of a tag search.
  EXPECT_EQ(scene().findWithTag("addressText"), &a);
  EXPECT_EQ(scene().findAllWithTag("addressText"), (std::vector<SceneObject*>{&a, &b}));
  EXPECT_EQ(a.findChild("City B"), &b);
  EXPECT_EQ(scene().find("nothing"), nullptr);
}

TEST_F(SceneTest, HiddenObjectsGetNoUpdateAndStartWhenShown) {
  SceneObject& parent = scene().create("parent");
  SceneObject& child = scene().create("child", &parent);
  auto& counter = child.addComponent<Counter>();
  // Only the parent is switched off. The child inherits this through the hierarchy, and its
  // start() is put off until it is first shown, not lost.
  parent.setActive(false);
  frames(2);
  EXPECT_EQ(counter.starts, 0);
  EXPECT_EQ(counter.updates, 0);
  EXPECT_FALSE(child.activeInHierarchy());
  parent.setActive(true);
  frames(2);
  EXPECT_EQ(counter.starts, 1);
  // Both shown frames bring an update, so start() runs in the same frame as the first update and
  // does not use one up.
  EXPECT_EQ(counter.updates, 2);
}

TEST_F(SceneTest, TemplatesAreInstantiatedByName) {
  // The builder must attach its root object to the parent it is handed and return that root. The
  // lookup goes by the registered path, not by the name of the object made.
  scene().registerTemplate("Prefabs/cityname", [](Scene& s, SceneObject* parent) -> SceneObject& {
    SceneObject& o = s.create("cityname", parent);
    s.create("Text", &o);
    return o;
  });
  SceneObject& list = scene().create("list");
  SceneObject* made = scene().instantiate("Prefabs/cityname", &list);
  ASSERT_NE(made, nullptr);
  EXPECT_EQ(made->parent(), &list);
  EXPECT_NE(made->findChild("Text"), nullptr);
  // An unknown template gives null, so callers have to check the pointer.
  EXPECT_EQ(scene().instantiate("Prefabs/none"), nullptr);
}

TEST_F(SceneTest, DestroyTakesChildrenAtTheEndOfTheFrame) {
  SceneObject& list = scene().create("list");
  SceneObject& entry = scene().create("entry", &list);
  scene().create("Text", &entry);
  // This only schedules the removal, so references to entry stay usable until the frame ends.
  scene().destroy(entry);
  EXPECT_EQ(list.children().size(), 1u);  // still there during the frame
  frames(1);
  EXPECT_TRUE(list.children().empty());
  // Only list is left, so Text went together with its parent entry.
  EXPECT_EQ(scene().objects().size(), 1u);
}

TEST_F(SceneTest, WorldTransformComposesParents) {
  SceneObject& earth = scene().create("earth");
  earth.localPosition = {0, 10, 0};
  earth.localScale = {2, 2, 2};
  earth.setLocalEulerAngles({0, 90, 0});
  SceneObject& moon = scene().create("moon", &earth);
  moon.localPosition = {0, 0, 1};
  // Scale, then turn, then offset: (0, 0, 1) doubles to (0, 0, 2), the 90-degree y turn makes it
  // (2, 0, 0), and the parent's position gives (2, 10, 0).
  Vector3 world = moon.position();
  EXPECT_NEAR(world.x, 2.0f, 1e-5f);
  EXPECT_NEAR(world.y, 10.0f, 1e-5f);
  EXPECT_NEAR(world.z, 0.0f, 1e-5f);
  // The way back: less the parent's position this is (0, 0, -2), turned back it is (2, 0, 0), and
  // halved it is (1, 0, 0).
  moon.setPosition({0, 10, -2});
  EXPECT_NEAR(moon.localPosition.x, 1.0f, 1e-5f);
}

TEST_F(SceneTest, SettingsChangedInAFrameAreFlushedAtItsEnd) {
  testing::TempDir dir;
  auto settings = StoredSettings::open(dir.file("s.db"));
  ASSERT_TRUE(settings);
  // Taken before the store moves into the engine. Moving the owning pointer leaves the store where
  // it is, so raw stays valid as long as e lives.
  StoredSettings* raw = settings->get();
  Engine e(backend_, std::move(*settings), Files(dir.path()));
  // The key was absent, so even a stored 0 is a change: a reader passing another default would now
  // see a different result.
  raw->setFloat("zisa_sec", 0);
  EXPECT_TRUE(raw->dirty());
  e.step(0.1f);
  EXPECT_FALSE(raw->dirty());
}

TEST_F(SceneTest, HeadlessCaptureWritesAPngAfterTheNextFrame) {
  SceneObject& cam = scene().create("camera");
  cam.addComponent<Camera>().backgroundColor = {1, 0, 0, 1};
  const std::string path = dataDir_.file("moon.png");
  // Only a request; the picture needs a rendered frame, hence no file yet on the next line.
  engine().capture().captureScreenshot(path);
  EXPECT_FALSE(Files::exists(path));
  frames(1);
  ASSERT_TRUE(Files::exists(path));
  auto bytes = Files::readText(path);
  ASSERT_TRUE(bytes);
  auto image = decodeImage(std::vector<uint8_t>(bytes->begin(), bytes->end()));
  ASSERT_TRUE(image) << image.error();
  // With nothing but the camera in the scene, the first pixel shows the background: red 1 becomes
  // 255 and green stays 0.
  EXPECT_EQ(image->rgba[0], 255);
  EXPECT_EQ(image->rgba[1], 0);
}

TEST_F(SceneTest, ScriptedKeysArePressedHeldAndReleased) {
  // The down state lasts one frame, the held state lasts until the release, and the up state shows
  // in the frame that sees the release.
  backend_.input.pressKey("up");
  frames(1);
  EXPECT_TRUE(engine().input().getKeyDown("up"));
  EXPECT_TRUE(engine().input().getKey("up"));
  frames(1);
  EXPECT_FALSE(engine().input().getKeyDown("up"));
  EXPECT_TRUE(engine().input().getKey("up"));
  backend_.input.releaseKey("up");
  frames(1);
  EXPECT_TRUE(engine().input().getKeyUp("up"));
  EXPECT_FALSE(engine().input().getKey("up"));
}

TEST_F(SceneTest, ScriptedLocationWalksItsStatusSequence) {
  backend_.sensors().setLocationEnabledByUser(true);
  // Each frame takes one entry, so the third frame is the first to report Running.
  backend_.sensors().scriptLocationStatus({LocationServiceStatus::Initializing, LocationServiceStatus::Initializing,
                                         LocationServiceStatus::Running});
  engine().sensors().startLocation();
  frames(2);
  EXPECT_EQ(engine().sensors().locationStatus(), LocationServiceStatus::Initializing);
  frames(1);
  EXPECT_EQ(engine().sensors().locationStatus(), LocationServiceStatus::Running);
}

}  // namespace
}  // namespace nocturo

namespace nocturo {
namespace {

class TriggerLog : public Component {
 public:
  std::vector<std::string> events;
  void onTriggerEnter2D(SceneObject& other) override { events.push_back("enter " + other.name()); }
  void onTriggerExit2D(SceneObject& other) override { events.push_back("exit " + other.name()); }
};

class TriggerTest : public testing::EngineFixture {};

TEST_F(TriggerTest, EnterAndExitAreToldOnceToBothSides) {
  SceneObject& picker = scene().create("picker");
  picker.addComponent<TriggerZone2D>().size = {10, 2};
  auto& pickerLog = picker.addComponent<TriggerLog>();
  SceneObject& item = scene().create("item");
  // Both zones are 2 high, so they overlap while their centres are less than 2 apart in y: 5 is
  // clear, 1.5 overlaps, and -3 is clear again.
  item.localPosition = {0, 5, 0};
  item.addComponent<TriggerZone2D>().size = {10, 2};
  auto& itemLog = item.addComponent<TriggerLog>();
  frames(1);
  EXPECT_TRUE(pickerLog.events.empty());
  item.localPosition.y = 1.5f;
  // The second frame still overlaps and must not add another enter.
  frames(2);
  EXPECT_EQ(pickerLog.events, (std::vector<std::string>{"enter item"}));
  EXPECT_EQ(itemLog.events, (std::vector<std::string>{"enter picker"}));
  item.localPosition.y = -3;
  frames(1);
  EXPECT_EQ(pickerLog.events.back(), "exit item");
  item.localPosition.y = 0;
  frames(1);
  scene().destroy(item);
  frames(2);
  EXPECT_EQ(pickerLog.events.back(), "enter item");  // a destroyed zone ends without a call
}

}  // namespace
}  // namespace nocturo
