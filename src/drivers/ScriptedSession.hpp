#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <optional>

#include "core/DateTime.hpp"
#include "platform/InstallationSettings.hpp"
#include "core/Result.hpp"
#include "core/Vector.hpp"
#include "platform/WebClient.hpp"

namespace nocturo {

class HeadlessBackend;

class Backend;
class Engine;
struct AppScene;
class ScriptedBackend;

// One line of a scripted session.
struct ScriptStep {
  enum class Kind { Key, TapObject, TapPoint, Drag, Type, Wait, Frames, Now, Dump, Screenshot };
  Kind kind = Kind::Dump;
  int line = 0;
  std::string text;        // key name, object name, typed text, screenshot file
  float x1 = 0, y1 = 0, x2 = 0, y2 = 0;  // screen pixels, origin bottom-left
  double seconds = 0;
  int frames = 0;
  DateTime moment;         // UTC
};

// Reads a session, one step a line; blank lines and lines starting with "#" are skipped. The
// first bad line is the error: "line N: what is wrong".
Result<std::vector<ScriptStep>> parseScript(const std::string& text);

struct SessionOptions {
  std::string dataDir;  // the stored settings and the coefficient-file cache
  bool flyBy = false;   // the scene starts on the fly-by view
  std::string baseUrl;  // the data server
  InstallationSettings installation;  // the place services' host and key
  WebOptions web;
  double startUpWallSeconds = 60;  // at most this long for the start of the run to settle
  bool hasCompass = true;  // false plays a device without one, as a desktop is
};

// The app's real scene on the headless back end, played step by step. The clock stands still
// unless a "now" step moves it, so a session replays the same way; frames last 1/60 s. Taps,
// drags and typing go through the UI system as a finger's would: "tap NAME" touches the
// centre of the control as the last frame drew it. The frames are drawn by `drawing` when one
// is given (a window, whose frames "screenshot" then captures), by a headless back end of the
// session's own otherwise.
class ScriptedSession {
 public:
  explicit ScriptedSession(const SessionOptions& options, Backend* drawing = nullptr);
  ~ScriptedSession();

  // Plays the steps; each "dump" writes one line through `out`. A step that cannot be played
  // (a tap on a control that is not there) stops the session: "line N: …".
  Result<bool> play(const std::vector<ScriptStep>& steps, const std::function<void(const std::string&)>& out);

  // Starts the run (the first frame, then frames until the start-up has settled); playing
  // does this before the first step that is not "now".
  void begin();
  Engine& engine();
  const AppScene& scene() const;
  ScriptedBackend& backend();
  // The headless back end under the script, for tests that script sensors or read the share
  // hand-offs; null when the session draws in a window.
  HeadlessBackend* headless();
  // The "dump" line: active page, target time, current place and offset, and the text of
  // every shown text label by object path.
  std::string dump() const;

 private:
  struct State;
  Result<bool> playStep(const ScriptStep& step, const std::function<void(const std::string&)>& out);
  Result<bool> screenshot(const ScriptStep& step);
  void frames(int count);
  std::optional<Vector2> controlCentre(const std::string& name);
  std::unique_ptr<State> state_;
};

// "nocturo --headless --script FILE|-": the exit code (0 played, 2 a bad line or argument).
// With `drawing` the session is drawn there (the window's "--script").
int runScriptCommand(const std::string& scriptText, const SessionOptions& options, Backend* drawing = nullptr);

}  // namespace nocturo
