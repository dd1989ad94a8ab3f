// Captures that cannot be written are failures, never successes: the share takes its FileNG
// path, hands nothing on and leaves no cut-off file where the picture was to be.
#include <gtest/gtest.h>

#include <algorithm>

#include "platform/Engine.hpp"
#include "core/Files.hpp"
#include "platform/PictureDecoding.hpp"
#include "platform/UiControls.hpp"
#include "share/_Share.hpp"
#include "support/app/AppFixture.hpp"
#include "support/FullDisk.hpp"
#include "ui/UI_script.hpp"

namespace nocturo {
namespace {

class ShareOnAFullDiskTest : public testing::AppFixture {
 protected:
  ShareOnAFullDiskTest() { run(); }
  const std::string& status() { return app.share.share->state->text; }
};

TEST_F(ShareOnAFullDiskTest, NothingIsSharedAndNoFileIsLeft) {
  const std::string path = app.share.share->imagePath;
  {
    testing::FullDisk full;
    app.share.share->shareImage();
    ASSERT_TRUE(framesUntil([&] { return status() == "FileNG"; }, 600));
    EXPECT_EQ(app.ui->toastText(), "Can't Save Capture (>_<)");
  }
  EXPECT_LT(engine().time(), 2) << "the capture said it failed: no eight seconds of waiting for it";
  EXPECT_TRUE(log.contains("FileNG"));
  EXPECT_FALSE(log.contains("FileOK"));
  EXPECT_TRUE(backend_.share().handOffs().empty());
  EXPECT_FALSE(Files::exists(path));
  EXPECT_FALSE(Files::exists(path + ".part"));

  // With room again the same button shares a whole picture.
  app.share.share->shareImage();
  ASSERT_TRUE(framesUntil([&] { return !backend_.share().handOffs().empty(); }, 600));
  EXPECT_TRUE(checkPngFile(path).ok());
}

}  // namespace
}  // namespace nocturo
