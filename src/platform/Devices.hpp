#pragma once
#include <string>
#include <vector>

namespace nocturo {

struct DrawList;

// A capture that could not be written, and why ("No space left on device").
struct CaptureFailure {
  std::string path;
  std::string reason;
};

// Screen capture: the image of the next drawn frame, written as PNG to a path.
class ScreenCapture {
 public:
  virtual ~ScreenCapture() = default;
  virtual void captureScreenshot(const std::string& path) = 0;
  // Called by the engine after each frame is drawn, with what was drawn.
  virtual void afterDraw(const DrawList& frame) = 0;
  // The captures that could not be written, oldest first. A capture that cannot tell lists
  // none; its callers still check the file.
  virtual const std::vector<CaptureFailure>& failures() const {
    static const std::vector<CaptureFailure> none;
    return none;
  }
};

// The system clipboard's text: what cut and copy put there and paste takes. The text is UTF-8;
// empty when the clipboard holds no text.
class Clipboard {
 public:
  virtual ~Clipboard() = default;
  virtual std::string text() const = 0;
  virtual void setText(const std::string& utf8) = 0;
};

// A clipboard of the app's own, for back ends without a system one (headless runs, tests).
class MemoryClipboard final : public Clipboard {
 public:
  std::string text() const override { return text_; }
  void setText(const std::string& utf8) override { text_ = utf8; }

 private:
  std::string text_;
};

// The system share sheet.
class ShareSheet {
 public:
  virtual ~ShareSheet() = default;
  virtual void share(const std::string& text, const std::string& url,
                     const std::string& imagePath) = 0;
  // What the last hand-off came to, in words for the user ("Picture saved, text copied"),
  // once it is known and only once; empty before, after, and from a sheet that cannot tell
  // (the desktop's mail program answers nothing).
  virtual std::string takeOutcomeText() { return {}; }
  // Whether the last hand-off is still under way and the sheet will be able to tell how it went.
  virtual bool outcomePending() const { return false; }
};

}  // namespace nocturo
