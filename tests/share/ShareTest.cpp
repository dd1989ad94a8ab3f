#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <functional>
#include <memory>
#include <optional>

#include "settings/SettingsKeys.hpp"
#include "platform/Backend.hpp"
#include "platform/DrawList.hpp"
#include "platform/Engine.hpp"
#include "platform/Image.hpp"
#include "platform/UiControls.hpp"
#include "share/ShareScene.hpp"
#include "share/_Share.hpp"
#include "support/EngineFixture.hpp"
#include "support/LogCapture.hpp"
#include "ui/UI_script.hpp"

namespace nocturo {
namespace {

// A capture that lands a set time after it was asked for, or never: the slow or failing
// screen writer of a device.
class DelayedCapture final : public ScreenCapture {
 public:
  explicit DelayedCapture(std::function<double()> now) : now_(std::move(now)) {}
  double delaySeconds = 0;
  bool never = false;
  std::optional<std::string> bytes;  // written instead of a picture: a writer that cannot tell it failed
  void captureScreenshot(const std::string& path) override { pending_.push_back({path, now_() + delaySeconds}); }
  void afterDraw(const DrawList&) override {
    if (never) return;
    std::erase_if(pending_, [&](const Pending& p) {
      if (now_() + 1e-9 < p.due) return false;
      Image image{4, 4, std::vector<uint8_t>(64, 200)};
      if (bytes) EXPECT_TRUE(Files::writeText(p.path, *bytes).ok());
      else EXPECT_TRUE(writePng(image, p.path).ok());
      return true;
    });
  }

 private:
  struct Pending {
    std::string path;
    double due;
  };
  std::function<double()> now_;
  std::vector<Pending> pending_;
};

// A share sheet that knows what became of a hand-off some time after it (the browser's, once
// the page's share or download and copy have answered).
class TellingShare final : public ShareSheet {
 public:
  explicit TellingShare(std::function<double()> now) : now_(std::move(now)) {}
  double answersAfter = 0;
  std::string answer;
  int handOffs = 0;
  void share(const std::string&, const std::string&, const std::string&) override {
    ++handOffs;
    due_ = now_() + answersAfter;
    told_ = false;
  }
  bool outcomePending() const override { return handOffs > 0 && now_() + 1e-9 < due_; }
  std::string takeOutcomeText() override {
    if (told_ || outcomePending()) return {};
    told_ = true;
    return answer;
  }

 private:
  std::function<double()> now_;
  double due_ = 0;
  bool told_ = true;
};

// The headless back end with the delayed capture in place of its own, and a share sheet of the
// test's where one is given.
class DelayedCaptureBackend final : public Backend {
 public:
  DelayedCaptureBackend(HeadlessBackend& inner, ScreenCapture& capture) : inner_(inner), capture_(capture) {}
  ShareSheet* sheet = nullptr;
  bool pumpEvents(Input& input) override { return inner_.pumpEvents(input); }
  Clock& clock() override { return inner_.clock(); }
  float frameSeconds() override { return inner_.frameSeconds(); }
  void draw(const DrawList& frame) override { inner_.draw(frame); }
  void present() override {}
  const TextMetrics& textMetrics() const override { return inner_.textMetrics(); }
  Sensors& sensors() override { return inner_.sensors(); }
  ScreenCapture& capture() override { return capture_; }
  ShareSheet& share() override { return sheet ? *sheet : inner_.share(); }

 private:
  HeadlessBackend& inner_;
  ScreenCapture& capture_;
};

class ShareTest : public testing::EngineFixture {
 protected:
  ShareTest() {
    // Looks up engine_ at each call, since the engine is replaced just below, and gives 0 while
    // there is none.
    capture = std::make_unique<DelayedCapture>([this] { return engine_ ? engine_->time() : 0; });
    // The base fixture's engine goes before its successor is built, so two engines do not use the
    // same back end and data directory at once.
    engine_.reset();
    delayedBackend = std::make_unique<DelayedCaptureBackend>(backend_, *capture);
    engine_ = std::make_unique<Engine>(*delayedBackend, std::make_unique<StoredSettings>(), Files(dataDir_.path()));
    SceneObject& canvas = scene().create("Canvas");
    SceneObject& toast = scene().create("Toast", &canvas);
    toast.setTag("toast");
    SceneObject& text = scene().create("ToastText", &toast);
    text.setTag("toast_text");
    text.addComponent<TextLabel>();
    SceneObject& progress = scene().create("Progress", &toast);
    progress.setTag("progress");
    progress.addComponent<TextLabel>();
    // The script is handed no pointers to the labels, so they are created and tagged before it and
    // before the first frame.
    ui = &scene().create("Scripts").addComponent<UI_script>();
    s = composeShare(engine(), &canvas, "https://example.test/Nocturo/store.html");
    frames(1);
  }
  // The engine refers to the back end and capture held here; it goes first.
  ~ShareTest() override { engine_.reset(); }
  // Refers to the live label text, which changes as frames run; the tests copy it when they keep a
  // history.
  const std::string& status() { return s.share->state->text; }
  const std::vector<HeadlessShare::HandOff>& handOffs() { return backend_.share().handOffs(); }

  // Members of this class are destroyed before the base class's engine_, which is why the
  // destructor resets the engine by hand.
  std::unique_ptr<DelayedCapture> capture;
  std::unique_ptr<DelayedCaptureBackend> delayedBackend;
  UI_script* ui = nullptr;
  ShareScene s;
};

TEST_F(ShareTest, ShareTextsAreTheFixedLiterals) {
  struct Case {
    std::string address, text;
  };
  // With a place the text has two spaces before the line end, without one a single space.
  const Case cases[] = {
      {"", "Watching the moon by 'Nocturo' \r\n"},
      {"Tokyo, Japan", "Watching the moon at Tokyo, Japan by 'Nocturo'  \r\n"},
      {"Chiyoda /Tokyo /JP", "Watching the moon at Chiyoda /Tokyo /JP by 'Nocturo'  \r\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.address);
    EXPECT_EQ(_Share::shareText(c.address), c.text);
  }
}

// With no store page configured nothing is made up: the text and the image go without a link.
TEST_F(ShareTest, WithoutAStorePageNoLink) {
  ShareScene bare = composeShare(engine(), scene().find("Canvas"), "");
  frames(1);
  engine().settings().setString(keys::c_address, "Tromsø, Norway");
  bare.button->getComponent<Button>()->click();
  ASSERT_TRUE(framesUntil([&] { return !handOffs().empty(); }, 600, 0.05f));
  EXPECT_EQ(handOffs()[0].url, "");
  EXPECT_EQ(handOffs()[0].text, "Watching the moon at Tromsø, Norway by 'Nocturo'  \r\n");
  EXPECT_EQ(bare.share->state->text, "FileOK");
}

// What the sheet says became of the hand-off replaces the capture's toast once it is known; a
// sheet that cannot tell (the desktop's) leaves the capture's toast.
TEST_F(ShareTest, TheSheetsOutcomeIsSaidInTheToastOnceKnown) {
  struct Case {
    const char* what;
    double answersAfter;
    std::string answer, toast;
  };
  const Case cases[] = {
      {"saved and copied after a second", 1.0, "Picture saved, text copied", "Picture saved, text copied"},
      {"shared at once", 0, "Shared", "Shared"},
      {"a sheet that cannot tell", 0, "", "Capture OK (^_^)b"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    TellingShare sheet([this] { return engine().time(); });
    sheet.answersAfter = c.answersAfter;
    sheet.answer = c.answer;
    delayedBackend->sheet = &sheet;
    s.button->getComponent<Button>()->click();
    ASSERT_TRUE(framesUntil([&] { return sheet.handOffs > 0; }, 600, 0.05f));
    const double handedOff = engine().time();
    if (c.answersAfter > 0) {
      frames(10, 0.05f);
      EXPECT_EQ(ui->toastText(), "Capture OK (^_^)b") << "nothing is said before the sheet knows";
    }
    ASSERT_TRUE(framesUntil([&] { return engine().time() > handedOff + c.answersAfter + 0.5; }, 600, 0.05f));
    EXPECT_EQ(ui->toastText(), c.toast);
    delayedBackend->sheet = nullptr;
    frames(200, 0.05f);  // the toast ends before the next case
  }
}

TEST_F(ShareTest, ImagePathIsTheFileNameInTheDataDirectory) {
  EXPECT_EQ(s.share->imagePath, dataDir_.file("moon.png"));
}

TEST_F(ShareTest, ACaptureThatLandsAfterThreeSecondsIsShared) {
  testing::LogCapture log;
  capture->delaySeconds = 3;
  engine().settings().setString(keys::c_address, "Tromsø, Norway");
  // Goes through the button, so its wiring is tested along with the share itself.
  s.button->getComponent<Button>()->click();
  std::vector<std::string> statuses;
  const double started = engine().time();
  ASSERT_TRUE(framesUntil([&] {
    // Adds a status just when it differs from the last one, so many frames showing "1" leave one
    // entry.
    if (statuses.empty() || statuses.back() != status()) statuses.push_back(status());
    if (status() == "3") {
      EXPECT_EQ(ui->progressText(), "3");
    }
    return !handOffs().empty();
  }, 600, 0.05f));
  // The tolerance is about two frames of 0.05 s.
  EXPECT_NEAR(engine().time() - started, 3, 0.11);
  EXPECT_EQ(statuses, (std::vector<std::string>{"", "1", "2", "3", "url:https://example.test/Nocturo/store.html"}));
  ASSERT_EQ(handOffs().size(), 1u);
  EXPECT_EQ(handOffs()[0].text, "Watching the moon at Tromsø, Norway by 'Nocturo'  \r\n");
  EXPECT_EQ(handOffs()[0].url, "https://example.test/Nocturo/store.html");
  EXPECT_EQ(handOffs()[0].imagePath, dataDir_.file("moon.png"));
  EXPECT_EQ(ui->toastText(), "Capture OK (^_^)b");
  EXPECT_TRUE(log.contains("FileOK"));
  std::vector<uint8_t> bytes;
  auto text = Files::readText(handOffs()[0].imagePath);
  ASSERT_TRUE(text.ok());
  bytes.assign(text->begin(), text->end());
  // Decoding shows that the picture was complete by the time it was handed over.
  EXPECT_TRUE(decodeImage(bytes).ok());
}

TEST_F(ShareTest, NoCaptureWithinEightSecondsSharesNothing) {
  testing::LogCapture log;
  capture->never = true;
  s.share->shareImage();
  std::vector<std::string> statuses;
  ASSERT_TRUE(framesUntil([&] {
    if (statuses.empty() || statuses.back() != status()) statuses.push_back(status());
    return status() == "FileNG";
  }, 600, 0.05f));
  // Compares the engine's total time, as just the setup frame ran before the share; the tolerance
  // leaves room for it.
  EXPECT_NEAR(engine().time(), 8, 0.2);
  EXPECT_EQ(statuses, (std::vector<std::string>{"", "1", "2", "3", "4", "5", "6", "7", "8", "FileNG"}));
  EXPECT_EQ(ui->toastText(), "Can't Save Capture (>_<)");
  EXPECT_TRUE(log.contains("FileNG"));
  // Two more seconds, in case a share still came after the failure was reported.
  frames(40, 0.05f);
  EXPECT_TRUE(handOffs().empty());
  EXPECT_FALSE(Files::exists(s.share->imagePath));
}

// A stale capture of an earlier run must not pass for this one.
TEST_F(ShareTest, AnEarlierCaptureIsDeletedBeforeCapturingAgain) {
  ASSERT_TRUE(Files::writeText(s.share->imagePath, "stale").ok());
  // The delay leaves a gap in which neither the old nor the new picture exists.
  capture->delaySeconds = 1.5;
  s.share->shareImage();
  frames(2, 0.05f);
  // Only 0.1 s has passed and the new capture is due at 1.5 s, so a file here could only be the
  // stale one.
  EXPECT_FALSE(Files::exists(s.share->imagePath));
  ASSERT_TRUE(framesUntil([&] { return !handOffs().empty(); }, 200, 0.05f));
  EXPECT_NE(*Files::readText(s.share->imagePath), "stale");
  EXPECT_EQ(handOffs()[0].text, "Watching the moon by 'Nocturo' \r\n");
}

TEST_F(ShareTest, AnEmptyOrCutOffCaptureIsNotShared) {
  const std::string png = [] {
    auto bytes = encodePng(Image{8, 8, std::vector<uint8_t>(256, 90)});
    return std::string(bytes->begin(), bytes->end());
  }();
  struct Case {
    std::string what, bytes;
  };
  const Case cases[] = {{"empty", ""}, {"cut off", png.substr(0, png.size() - 12)}, {"not a PNG", "GIF89a"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    testing::LogCapture log;
    capture->bytes = c.bytes;
    s.share->state->text.clear();
    s.share->shareImage();
    ASSERT_TRUE(framesUntil([&] { return status() == "FileNG" || status().starts_with("url:"); }, 600, 0.05f));
    EXPECT_EQ(status(), "FileNG");
    EXPECT_EQ(ui->toastText(), "Can't Save Capture (>_<)");
    EXPECT_TRUE(log.contains("capture not shared: "));
    EXPECT_FALSE(log.contains("FileOK"));
    EXPECT_TRUE(handOffs().empty());
  }
}

TEST_F(ShareTest, AHostilePlaceNameReachesTheHandOffAsText) {
  // Quotes, backticks, dollar signs and redirections mean something to a shell; here they have to
  // arrive character for character.
  const std::string hostile = "Bad\"Town'; rm -rf ~; $(reboot) `id` & | > /tmp/x";
  engine().settings().setString(keys::c_address, hostile);
  s.share->shareImage();
  // With no delay set the capture is due at once, so 60 frames are enough.
  ASSERT_TRUE(framesUntil([&] { return !handOffs().empty(); }, 60));
  EXPECT_EQ(handOffs()[0].text, "Watching the moon at " + hostile + " by 'Nocturo'  \r\n");
}

}  // namespace
}  // namespace nocturo
