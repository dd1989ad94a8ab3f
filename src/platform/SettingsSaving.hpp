#pragma once
#include <cstdint>
#include <string>

namespace nocturo {

class StoredSettings;

// What becomes of a write of the stored settings that fails after start (a full disk, a store
// the user cannot write): it is said once, on stderr and as a notice the app shows in its
// toast; the values stay in memory and the write is tried again at the next change rather
// than every frame; once a write works again, that is said once as well.
class SettingsSaving {
 public:
  // At the end of a frame that changed something.
  void afterFrame(StoredSettings& settings);
  // At quit: one more try, whether or not anything changed since the last failure.
  void atQuit(StoredSettings& settings);
  // The toast's text since the last call ("Settings cannot be saved: <reason>"), or empty.
  std::string takeNotice();
  bool failing() const { return failing_; }

 private:
  void write(StoredSettings& settings);

  bool failing_ = false;
  uint64_t failedAtChange_ = 0;
  std::string notice_;
};

}  // namespace nocturo
