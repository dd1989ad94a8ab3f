#include "platform/web/WebShare.hpp"

#include <emscripten/emscripten.h>

#include "core/Files.hpp"

// Hands the picture (PNG bytes in the module's memory) and the text to the page; the outcome
// is left in Module.nocturoShareOutcome as ShareOutcome's number.
EM_JS(void, nocturo_share, (const char* text, const uint8_t* png, int size, const char* name), {
  var words = UTF8ToString(text);
  var fileName = UTF8ToString(name);
  var bytes = HEAPU8.slice(png, png + size);
  Module.nocturoShareOutcome = 1;
  var saveAndCopy = function() {
    try {
      var link = document.createElement("a");
      var address = URL.createObjectURL(new Blob([bytes], {type: "image/png"}));
      link.href = address;
      link.download = fileName;
      document.body.appendChild(link);
      link.click();
      link.remove();
      setTimeout(function() { URL.revokeObjectURL(address); }, 60000);
    } catch (e) {
      Module.nocturoShareOutcome = 6;
      return;
    }
    var copied = function() { Module.nocturoShareOutcome = 4; };
    var refused = function() { Module.nocturoShareOutcome = 5; };
    try {
      navigator.clipboard.writeText(words).then(copied, refused);
    } catch (e) {
      refused();
    }
  };
  var file = null;
  try {
    file = new File([bytes], fileName, {type: "image/png"});
  } catch (e) {
  }
  if (file && navigator.canShare && navigator.share && navigator.canShare({files: [file]})) {
    navigator.share({files: [file], text: words}).then(function() { Module.nocturoShareOutcome = 2; },
                                                       function(e) {
                                                         if (e && e.name === "AbortError") Module.nocturoShareOutcome = 3;
                                                         else saveAndCopy();
                                                       });
  } else {
    saveAndCopy();
  }
});

EM_JS(int, nocturo_share_outcome, (), { return Module.nocturoShareOutcome || 0; });

namespace nocturo {

std::string shareOutcomeText(ShareOutcome outcome) {
  switch (outcome) {
    case ShareOutcome::Shared: return "Shared";
    case ShareOutcome::Cancelled: return "Sharing cancelled";
    case ShareOutcome::SavedAndCopied: return "Picture saved, text copied";
    case ShareOutcome::SavedNotCopied: return "Picture saved; the text could not be copied";
    case ShareOutcome::Failed: return "Cannot share the picture";
    case ShareOutcome::None:
    case ShareOutcome::Pending: break;
  }
  return {};
}

void WebShare::share(const std::string& text, const std::string& url, const std::string& imagePath) {
  told_ = false;
  const std::string words = url.empty() ? text : text + "\n" + url;
  auto png = Files::readText(imagePath, size_t{64} << 20);
  if (!png) {
    EM_ASM({ Module.nocturoShareOutcome = 6; });
    return;
  }
  const size_t slash = imagePath.find_last_of('/');
  const std::string name = slash == std::string::npos ? imagePath : imagePath.substr(slash + 1);
  nocturo_share(words.c_str(), reinterpret_cast<const uint8_t*>(png->data()), static_cast<int>(png->size()),
                name.c_str());
}

ShareOutcome WebShare::outcome() const { return static_cast<ShareOutcome>(nocturo_share_outcome()); }

std::string WebShare::takeOutcomeText() {
  if (told_) return {};
  std::string words = shareOutcomeText(outcome());
  if (!words.empty()) told_ = true;
  return words;
}

}  // namespace nocturo
