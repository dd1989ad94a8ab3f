#pragma once
#include <string>

#include "platform/Devices.hpp"

namespace nocturo {

// What a hand-off in the browser came to; known some time after share() (the browser answers
// through promises).
enum class ShareOutcome {
  None,                // no hand-off yet
  Pending,             // the browser has not answered yet
  Shared,              // the system share sheet took the picture and the text
  Cancelled,           // the user closed the share sheet
  SavedAndCopied,      // the picture downloaded, the text on the clipboard
  SavedNotCopied,      // the picture downloaded; the clipboard refused the text
  Failed,              // nothing could be handed on (the picture could not be read)
};

// The toast's words for an outcome ("Picture saved, text copied"), or empty for None/Pending.
std::string shareOutcomeText(ShareOutcome outcome);

// The browser's share hand-off: navigator.share with the captured PNG as a file where
// navigator.canShare({files}) says the browser can, else a download of the picture (an
// <a download>) and the text with the URL on the clipboard. Browsers let a page share or
// write the clipboard only soon after the user's tap, which the app's share button is.
class WebShare final : public ShareSheet {
 public:
  void share(const std::string& text, const std::string& url, const std::string& imagePath) override;
  // The outcome of the last hand-off, as the page last said it.
  ShareOutcome outcome() const;
  std::string takeOutcomeText() override;
  bool outcomePending() const override { return outcome() == ShareOutcome::Pending; }

 private:
  bool told_ = true;
};

}  // namespace nocturo
