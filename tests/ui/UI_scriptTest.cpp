/*
 * Checks the toast, progress and loading texts of UI_script on a small hand-built scene. showToast
 * and hideLoading start timed tasks that run on while frames pass, and later calls do not cancel
 * them; several tests overlap two calls to show which one hides the object.
 */
#include <gtest/gtest.h>

#include "platform/UiControls.hpp"
#include "support/EngineFixture.hpp"
#include "ui/UI_script.hpp"

namespace nocturo {
namespace {

class UI_scriptTest : public testing::EngineFixture {
 protected:
  UI_scriptTest() {
    toast = &scene().create("toast");
    toast->setTag("toast");
    SceneObject& text = scene().create("text", toast);
    text.setTag("toast_text");
    text.addComponent<TextLabel>();
    SceneObject& progress = scene().create("progress", toast);
    progress.setTag("progress");
    progress.addComponent<TextLabel>();
    loading = &scene().create("loading");
    loading->setTag("loading");
    // The script gets no references, so the objects and their tags are made before it and before
    // the first frame.
    ui = &scene().create("Scripts").addComponent<UI_script>();
    frames(1);
  }
  // Frames of a quarter second.
  void seconds(float s) { frames(static_cast<int>(s * 4 + 0.5f), 0.25f); }

  SceneObject* toast = nullptr;
  SceneObject* loading = nullptr;
  UI_script* ui = nullptr;
};

TEST_F(UI_scriptTest, TimedToastHidesItselfAndUntimedStays) {
  for (float duration : {-1.0f, 0.0f}) {
    ui->showToast("GPS Loading...", duration);
    EXPECT_TRUE(toast->activeSelf());
    seconds(10);
    EXPECT_TRUE(toast->activeSelf());
  }
  ui->showToast("Get your city", 2);
  seconds(1.75f);
  EXPECT_TRUE(toast->activeSelf());
  seconds(0.25f);
  EXPECT_FALSE(toast->activeSelf());
}

// The first toast's task ends at 2 seconds and hides whatever is showing, here an untimed toast
// only 1 second old.
TEST_F(UI_scriptTest, AnEarlierTimedToastHidesALaterOne) {
  ui->showToast("Error: GPS time out", 2);
  seconds(1);
  ui->showToast("Getting Moon Location...", -1);
  EXPECT_EQ(ui->toastText(), "Getting Moon Location...");
  seconds(1);
  EXPECT_FALSE(toast->activeSelf());  // the first task's wait ended
}

TEST_F(UI_scriptTest, ALaterTimedToastHidesAfterItsOwnTime) {
  ui->showToast("Initializing...", -1);
  ui->showToast("Capture OK (^_^)b", 2);
  seconds(1.75f);
  EXPECT_TRUE(toast->activeSelf());
  seconds(0.25f);
  EXPECT_FALSE(toast->activeSelf());
}

TEST_F(UI_scriptTest, HideToastIsImmediateAndThePendingTaskStillRuns) {
  ui->showToast("x", 2);
  ui->hideToast();
  EXPECT_FALSE(toast->activeSelf());
  seconds(2);
  EXPECT_FALSE(toast->activeSelf());
  // The task is not cancelled by hideToast, so it has to finish by itself within the 2 seconds.
  EXPECT_EQ(engine().tasks().running(), 0u);
}

TEST_F(UI_scriptTest, ProgressIsClearedByAToastAndIgnoresZero) {
  ui->setProgress("12");
  ui->showToast("Getting CityName...", -1);
  EXPECT_EQ(ui->progressText(), "");
  ui->setProgress("0");
  EXPECT_EQ(ui->progressText(), "");
  ui->setProgress("37");
  EXPECT_EQ(ui->progressText(), "37");
}

// The hide is due 1 second after hideLoading. Showing again at 0.5 does not move it, so the object
// goes at 1.0.
TEST_F(UI_scriptTest, LoadingHidesOneSecondAfterHideLoadingEvenIfShownAgain) {
  ui->showLoading();
  ui->hideLoading();
  seconds(0.5f);
  ui->showLoading();
  EXPECT_TRUE(loading->activeSelf());
  seconds(0.5f);
  EXPECT_FALSE(loading->activeSelf());
}

}  // namespace
}  // namespace nocturo
