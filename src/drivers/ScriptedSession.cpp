#include "drivers/ScriptedSession.hpp"

#include <chrono>
#include <cmath>
#include <cstdio>
#include <filesystem>

#include "app/AppScene.hpp"
#include "scene/FlyByView.hpp"
#include "app/Main.hpp"
#include "settings/SettingsKeys.hpp"
#include "core/Format.hpp"
#include "drivers/SceneReadout.hpp"
#include "drivers/SkyReport.hpp"
#include "ephemeris/components/_getMoonLocation.hpp"
#include "platform/Json.hpp"
#include "platform/OpenEngine.hpp"
#include "platform/PictureDecoding.hpp"
#include "platform/UiControls.hpp"
#include "platform/Devices.hpp"
#include "platform/headless/HeadlessBackend.hpp"
#include "platform/headless/ScriptedBackend.hpp"
#include "ui/UI_script.hpp"

namespace nocturo {

struct ScriptedSession::State {
  State(const SessionOptions& o, Backend* drawing)
      : own(drawing ? nullptr : std::make_unique<HeadlessBackend>()),
        backend(drawing ? *drawing : *own, SystemClock().utcNow()),
        engine(openEngine(backend, o.dataDir, o.web)),
        options(o) {
    if (own) own->sensors().setHasCompass(o.hasCompass);
  }
  std::unique_ptr<HeadlessBackend> own;
  ScriptedBackend backend;
  std::unique_ptr<Engine> engine;
  SessionOptions options;
  AppScene scene;
  bool begun = false;
};

ScriptedSession::ScriptedSession(const SessionOptions& options, Backend* drawing)
    : state_(std::make_unique<State>(options, drawing)) {
  SceneConfig config;
  config.dataServerBaseUrl = options.baseUrl;
  config.installation = options.installation;
  state_->scene = composeScene(*state_->engine, config);
  if (options.flyBy && state_->scene.flyBy) state_->scene.flyBy->open();
}

ScriptedSession::~ScriptedSession() = default;

Engine& ScriptedSession::engine() { return *state_->engine; }
const AppScene& ScriptedSession::scene() const { return state_->scene; }
ScriptedBackend& ScriptedSession::backend() { return state_->backend; }
HeadlessBackend* ScriptedSession::headless() { return state_->own.get(); }

void ScriptedSession::frames(int count) {
  if (count > 0) state_->engine->run({.maxFrames = static_cast<uint64_t>(count)});
}

void ScriptedSession::begin() {
  if (state_->begun) return;
  state_->begun = true;
  Engine& e = *state_->engine;
  frames(1);
  // The start ends when the coefficient file is read (or has failed) and the toast and
  // loading timers have run out.
  e.run({.until = [&e] { return e.tasks().running() == 0; }, .maxWallSeconds = state_->options.startUpWallSeconds});
}

Result<bool> ScriptedSession::play(const std::vector<ScriptStep>& steps,
                                   const std::function<void(const std::string&)>& out) {
  for (const ScriptStep& step : steps) {
    if (state_->engine->quitRequested()) break;
    if (step.kind != ScriptStep::Kind::Now) begin();
    if (auto played = playStep(step, out); !played) return played;
  }
  state_->engine->flushSettings();
  return true;
}

std::optional<Vector2> ScriptedSession::controlCentre(const std::string& name) {
  return nocturo::controlCentre(*state_->engine, name);
}

Result<bool> ScriptedSession::playStep(const ScriptStep& step, const std::function<void(const std::string&)>& out) {
  HeadlessInput& input = state_->backend.input;
  auto touch = [&](TouchPhase phase, float x, float y) { input.setTouches({Touch{0, {x, y}, {}, phase}}); };
  auto tapAt = [&](Vector2 p) {
    touch(TouchPhase::Began, p.x, p.y);
    frames(1);
    touch(TouchPhase::Ended, p.x, p.y);
    frames(1);
  };
  switch (step.kind) {
    case ScriptStep::Kind::Key:
      input.tapChord(step.text);
      frames(1);
      break;
    case ScriptStep::Kind::TapObject: {
      const auto centre = controlCentre(step.text);
      if (!centre) return Error{"line " + std::to_string(step.line) + ": no shown control named " + step.text};
      tapAt(*centre);
      break;
    }
    case ScriptStep::Kind::TapPoint:
      tapAt({step.x1, step.y1});
      break;
    case ScriptStep::Kind::Drag: {
      const int moves = std::max(1, static_cast<int>(std::lround(step.seconds * 60)));
      touch(TouchPhase::Began, step.x1, step.y1);
      frames(1);
      for (int i = 1; i <= moves; ++i) {
        const float f = static_cast<float>(i) / static_cast<float>(moves);
        touch(TouchPhase::Moved, step.x1 + (step.x2 - step.x1) * f, step.y1 + (step.y2 - step.y1) * f);
        frames(1);
      }
      touch(TouchPhase::Ended, step.x2, step.y2);
      frames(1);
      break;
    }
    case ScriptStep::Kind::Type:
      input.typeText(step.text);
      frames(1);
      break;
    case ScriptStep::Kind::Wait:
      frames(static_cast<int>(std::lround(step.seconds * 60)));
      break;
    case ScriptStep::Kind::Frames:
      frames(step.frames);
      break;
    case ScriptStep::Kind::Now:
      state_->backend.clock().set(step.moment);
      break;
    case ScriptStep::Kind::Dump:
      out(dump());
      break;
    case ScriptStep::Kind::Screenshot:
      return screenshot(step);
  }
  return true;
}

// The capture is taken from the next frame drawn, as the share flow takes it. A file named in
// a script is where the user stands, not in the data directory. A file that cannot be written
// is a step that cannot be played: a run that asked for a picture must not end as if it had one.
Result<bool> ScriptedSession::screenshot(const ScriptStep& step) {
  ScreenCapture& capture = state_->backend.capture();
  const std::string path = std::filesystem::absolute(step.text).string();
  const size_t failuresBefore = capture.failures().size();
  capture.captureScreenshot(path);
  frames(1);
  std::string reason;
  for (size_t i = failuresBefore; i < capture.failures().size(); ++i)
    if (capture.failures()[i].path == path) reason = capture.failures()[i].reason;
  if (reason.empty())
    if (auto whole = checkPngFile(path); !whole) reason = whole.error();
  if (!reason.empty()) return Error{"line " + std::to_string(step.line) + ": screenshot not written: " + reason};
  return true;
}

std::string ScriptedSession::dump() const { return sceneDump(*state_->engine, state_->scene); }

int runScriptCommand(const std::string& scriptText, const SessionOptions& options, Backend* drawing) {
  auto steps = parseScript(scriptText);
  if (!steps) {
    std::fprintf(stderr, "nocturo: %s\n", steps.error().c_str());
    return 2;
  }
  ScriptedSession session(options, drawing);
  auto played = session.play(*steps, [](const std::string& line) {
    std::fputs((line + "\n").c_str(), stdout);
    std::fflush(stdout);
  });
  if (!played) {
    std::fprintf(stderr, "nocturo: %s\n", played.error().c_str());
    return 2;
  }
  return 0;
}

}  // namespace nocturo
