#include "app/ScriptedSession.hpp"

#include <chrono>
#include <cstdio>
#include <cmath>
#include <thread>

#include "app/AppScene.hpp"
#include "app/Main.hpp"
#include "app/SettingsKeys.hpp"
#include "platform/Format.hpp"
#include "platform/Json.hpp"
#include "platform/UiControls.hpp"
#include "platform/headless/HeadlessBackend.hpp"
#include "ui/UI_script.hpp"

namespace nocturo {
namespace {

constexpr float kFrame = 1.0f / 60.0f;

std::unique_ptr<StoredSettings> openSettings(const std::string& dataDir) {
  Files files(dataDir);
  files.ensureDataDirectory();
  auto opened = StoredSettings::open(Files::join(dataDir, "settings.db"));
  return opened ? std::move(*opened) : std::make_unique<StoredSettings>();
}

// "Parent/Child" names; a name shared by siblings gets its place among them, "cityname[2]".
std::string pathPart(const Scene& scene, const SceneObject& o) {
  // One pass finds both how many siblings share the name and which of them this object is,
  // counting from 1. Doomed siblings are left out, so they neither shift the numbers nor force one
  // onto a name that is otherwise alone.
  int same = 0, index = 0;
  auto count = [&](const SceneObject* sibling) {
    if (sibling->name() != o.name() || scene.isDoomed(*sibling)) return;
    ++same;
    if (sibling == &o) index = same;
  };
  if (o.parent()) {
    for (const SceneObject* c : o.parent()->children()) count(c);
  } else {
    for (const auto& root : scene.objects())
      if (!root->parent()) count(root.get());
  }
  return same > 1 ? o.name() + "[" + std::to_string(index) + "]" : o.name();
}

std::string objectPath(const Scene& scene, const SceneObject& o) {
  std::string path = pathPart(scene, o);
  for (const SceneObject* p = o.parent(); p; p = p->parent()) path = pathPart(scene, *p) + "/" + path;
  return path;
}

bool isControl(const SceneObject& o) { return o.getComponent<Button>() || o.getComponent<InputField>(); }

// The order of the names must follow the values of UIpos; a value outside 0 to 3 gives "unknown"
// instead of reading past the array.
const char* pageName(int uiPos) {
  static const char* kPages[] = {"location", "map", "phase", "info"};
  return uiPos >= 0 && uiPos <= 3 ? kPages[uiPos] : "unknown";
}

}  // namespace

struct ScriptedSession::State {
  explicit State(const SessionOptions& o)
      : backend(SystemClock().utcNow()),
        engine(backend.backend(), openSettings(o.dataDir), Files(o.dataDir), o.web),
        options(o) {}
  HeadlessBackend backend;
  Engine engine;
  SessionOptions options;
  AppScene scene;
  bool begun = false;
  InputField* focused = nullptr;
};

ScriptedSession::ScriptedSession(const SessionOptions& options) : state_(std::make_unique<State>(options)) {
  SceneConfig config;
  config.dataServerBaseUrl = options.baseUrl;
  state_->scene = composeScene(state_->engine, config);
}

// Defined here because unique_ptr needs the complete State to delete it, and the header only
// declares that type.
ScriptedSession::~ScriptedSession() = default;

Engine& ScriptedSession::engine() { return state_->engine; }
const AppScene& ScriptedSession::scene() const { return state_->scene; }
HeadlessBackend& ScriptedSession::backend() { return state_->backend; }

// Transfers run on the wall clock: frames leave them a moment while one is under way.
void ScriptedSession::frames(int count) {
  Engine& e = state_->engine;
  for (int i = 0; i < count && !e.quitRequested(); ++i) {
    e.step(kFrame);
    if (e.web().active() > 0) std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
}

void ScriptedSession::begin() {
  if (state_->begun) return;
  state_->begun = true;
  Engine& e = state_->engine;
  frames(1);
  // The start-up ends when the coefficient file is read (or has failed) and the toast and
  // loading timers have run out.
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(state_->options.startUpWallSeconds);
  while (e.tasks().running() > 0 && !e.quitRequested() && std::chrono::steady_clock::now() < deadline) {
    e.step(kFrame);
    if (e.web().active() > 0) std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
}

Result<bool> ScriptedSession::play(const std::vector<ScriptStep>& steps,
                                   const std::function<void(const std::string&)>& out) {
  for (const ScriptStep& step : steps) {
    if (state_->engine.quitRequested()) break;
    if (step.kind != ScriptStep::Kind::Now) begin();
    if (auto played = playStep(step, out); !played) return played;
  }
  state_->engine.flushSettings();
  return true;
}

Result<bool> ScriptedSession::playStep(const ScriptStep& step, const std::function<void(const std::string&)>& out) {
  HeadlessInput& input = state_->backend.input;
  auto touch = [&](TouchPhase phase, float x, float y) { input.setTouches({Touch{0, {x, y}, {}, phase}}); };
  switch (step.kind) {
    case ScriptStep::Kind::Key:
      input.tapKey(step.text);
      frames(1);
      break;
    case ScriptStep::Kind::TapObject: {
      const Scene& scene = state_->engine.scene();
      SceneObject* control = nullptr;
      for (const auto& o : scene.objects()) {
        if (!o->activeInHierarchy() || scene.isDoomed(*o) || !isControl(*o)) continue;
        const std::string path = objectPath(scene, *o);
        if (path == step.text || path.ends_with("/" + step.text)) {
          control = o.get();
          break;
        }
      }
      if (!control) return Error{"line " + std::to_string(step.line) + ": no shown control named " + step.text};
      // Until taps are hit-tested on the laid-out screen, a tap on a control is its click.
      if (auto* field = control->getComponent<InputField>()) {
        if (state_->focused) state_->focused->focused = false;
        state_->focused = field;
        field->focused = true;
      } else if (auto* button = control->getComponent<Button>()) {
        button->click();
      }
      frames(1);
      break;
    }
    case ScriptStep::Kind::TapPoint:
      touch(TouchPhase::Began, step.x1, step.y1);
      frames(1);
      touch(TouchPhase::Ended, step.x1, step.y1);
      frames(1);
      break;
    case ScriptStep::Kind::Drag: {
      const int moves = static_cast<int>(std::lround(step.seconds / kFrame));
      touch(TouchPhase::Began, step.x1, step.y1);
      frames(1);
      for (int i = 1; i <= moves; ++i) {
        const float f = static_cast<float>(i) / static_cast<float>(moves);
        const float x = step.x1 + (step.x2 - step.x1) * f, y = step.y1 + (step.y2 - step.y1) * f;
        touch(i == moves ? TouchPhase::Ended : TouchPhase::Moved, x, y);
        frames(1);
      }
      if (moves == 0) {
        touch(TouchPhase::Ended, step.x2, step.y2);
        frames(1);
      }
      break;
    }
    case ScriptStep::Kind::Type:
      input.typeText(step.text);
      // Until the UI system edits the focused field, the session types into it itself.
      if (InputField* field = state_->focused) {
        field->text += step.text;
        if (field->onValueChanged) field->onValueChanged(field->text);
      }
      frames(1);
      break;
    case ScriptStep::Kind::Wait:
      frames(static_cast<int>(std::lround(step.seconds / kFrame)));
      break;
    case ScriptStep::Kind::Frames:
      frames(step.frames);
      break;
    case ScriptStep::Kind::Now:
      state_->backend.clock.set(step.moment);
      break;
    case ScriptStep::Kind::Dump:
      out(dump());
      break;
  }
  return true;
}

std::string ScriptedSession::dump() const {
  const AppScene& s = state_->scene;
  const Scene& scene = state_->engine.scene();
  JsonValue j;
  j.set("page", JsonValue::string(pageName(s.ui->UIpos)));
  j.set("target_time", JsonValue::string(formatIso8601(s.main->target_time)));
  JsonValue place;
  place.set("address", JsonValue::string(s.main->c_address));
  place.set("lat", JsonValue::number(s.main->c_lat));
  place.set("lon", JsonValue::number(s.main->c_lon));
  j.set("place", place);
  j.set("zisa_sec", JsonValue::number(state_->engine.settings().getFloat(keys::zisa_sec, 0)));
  JsonValue labels = JsonValue::of(JsonValue::Kind::Object);
  for (const auto& o : scene.objects()) {
    if (!o->activeInHierarchy() || scene.isDoomed(*o)) continue;
    if (const auto* label = o->getComponent<TextLabel>()) labels.set(objectPath(scene, *o), JsonValue::string(label->text));
  }
  j.set("labels", labels);
  return writeJson(j);
}

int runScriptCommand(const std::string& scriptText, const SessionOptions& options) {
  auto steps = parseScript(scriptText);
  if (!steps) {
    std::fprintf(stderr, "nocturo: %s\n", steps.error().c_str());
    return 2;
  }
  ScriptedSession session(options);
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
