// The step language of scripted sessions: one step a line.
//   key NAME | tap OBJECT-NAME | tap X Y | drag X1 Y1 X2 Y2 SECONDS | type TEXT |
//   wait SECONDS | frames N | now ISO-UTC | dump | screenshot FILE
#include <cmath>
#include <optional>
#include <sstream>
#include <string_view>

#include "drivers/CommandLine.hpp"
#include "drivers/ScriptedSession.hpp"

namespace nocturo {
namespace {

// Generous bounds that keep a typo from running for hours or placing a touch nowhere.
constexpr double kMaxSeconds = 3600;
constexpr int kMaxFrames = CommandLine::kMaxFrames;
constexpr double kMaxCoordinate = 100000;

// Numbers and times read as the command line reads them: "wait 0x10" is refused as
// "--frames 0x10" is, "now 2025-1-7T1:0Z" as "--at 2025-1-7T1:0Z".
std::optional<double> number(const std::string& token, double low, double high) {
  const std::optional<double> v = parseDecimal(token);
  if (!v || *v < low || *v > high) return std::nullopt;
  return v;
}

// Editors on some systems begin a UTF-8 file with a byte-order mark; it is no part of line 1.
std::string_view withoutByteOrderMark(std::string_view text) {
  constexpr std::string_view kMark = "\xEF\xBB\xBF";
  if (text.starts_with(kMark)) text.remove_prefix(kMark.size());
  return text;
}

std::vector<std::string> tokens(const std::string& text) {
  std::istringstream in(text);
  std::vector<std::string> out;
  for (std::string t; in >> t;) out.push_back(t);
  return out;
}

std::string trim(const std::string& s) {
  const size_t a = s.find_first_not_of(" \t\r");
  if (a == std::string::npos) return "";
  const size_t b = s.find_last_not_of(" \t\r");
  return s.substr(a, b - a + 1);
}

// Typed text and names end up in labels and in the JSON of "dump": only well-formed UTF-8
// without control characters is taken.
bool cleanUtf8(const std::string& s) {
  size_t i = 0;
  while (i < s.size()) {
    const auto c = static_cast<unsigned char>(s[i]);
    size_t extra = 0;
    unsigned char low = 0x80, high = 0xBF;  // range of the second byte (no overlong forms)
    if (c < 0x80) {
      if (c < 0x20 || c == 0x7F) return false;
    } else if (c >= 0xC2 && c <= 0xDF) {
      extra = 1;
    } else if (c >= 0xE0 && c <= 0xEF) {
      extra = 2;
      if (c == 0xE0) low = 0xA0;
      if (c == 0xED) high = 0x9F;  // no surrogates
    } else if (c >= 0xF0 && c <= 0xF4) {
      extra = 3;
      if (c == 0xF0) low = 0x90;
      if (c == 0xF4) high = 0x8F;
    } else {
      return false;
    }
    if (i + extra >= s.size() && extra > 0) return false;
    for (size_t k = 1; k <= extra; ++k) {
      const auto b = static_cast<unsigned char>(s[i + k]);
      if (k == 1 ? (b < low || b > high) : (b & 0xC0) != 0x80) return false;
    }
    i += extra + 1;
  }
  return true;
}

Result<ScriptStep> parseLine(const std::string& line, int number_) {
  ScriptStep step;
  step.line = number_;
  const size_t space = line.find_first_of(" \t");
  const std::string verb = line.substr(0, space);
  const std::string rest = space == std::string::npos ? "" : trim(line.substr(space));
  const std::vector<std::string> args = tokens(rest);
  auto fail = [&](const std::string& why) { return Error{"line " + std::to_string(number_) + ": " + why}; };
  if (!cleanUtf8(rest)) return fail("text must be UTF-8 without control characters");

  if (verb == "key") {
    if (rest.empty()) return fail("key needs a key name, such as up");
    step.kind = ScriptStep::Kind::Key;
    step.text = rest;
  } else if (verb == "tap") {
    if (args.empty()) return fail("tap needs an object name or X Y");
    auto x = args.size() == 2 ? number(args[0], -kMaxCoordinate, kMaxCoordinate) : std::nullopt;
    auto y = args.size() == 2 ? number(args[1], -kMaxCoordinate, kMaxCoordinate) : std::nullopt;
    if (x && y) {
      step.kind = ScriptStep::Kind::TapPoint;
      step.x1 = static_cast<float>(*x);
      step.y1 = static_cast<float>(*y);
    } else {
      step.kind = ScriptStep::Kind::TapObject;
      step.text = rest;
    }
  } else if (verb == "drag") {
    std::optional<double> v[5];
    if (args.size() == 5)
      for (int i = 0; i < 5; ++i)
        v[i] = i < 4 ? number(args[i], -kMaxCoordinate, kMaxCoordinate) : number(args[i], 0, kMaxSeconds);
    if (args.size() != 5 || !v[0] || !v[1] || !v[2] || !v[3] || !v[4])
      return fail("drag takes X1 Y1 X2 Y2 SECONDS (pixels, and 0 to 3600 seconds)");
    step.kind = ScriptStep::Kind::Drag;
    step.x1 = static_cast<float>(*v[0]);
    step.y1 = static_cast<float>(*v[1]);
    step.x2 = static_cast<float>(*v[2]);
    step.y2 = static_cast<float>(*v[3]);
    step.seconds = *v[4];
  } else if (verb == "type") {
    if (rest.empty()) return fail("type needs the text to type");
    step.kind = ScriptStep::Kind::Type;
    step.text = rest;
  } else if (verb == "wait") {
    auto s = args.size() == 1 ? number(args[0], 0, kMaxSeconds) : std::nullopt;
    if (!s) return fail("wait takes seconds from 0 to 3600");
    step.kind = ScriptStep::Kind::Wait;
    step.seconds = *s;
  } else if (verb == "frames") {
    auto n = args.size() == 1 ? number(args[0], 0, kMaxFrames) : std::nullopt;
    if (!n || *n != std::floor(*n)) return fail("frames takes a whole number from 0 to 216000");
    step.kind = ScriptStep::Kind::Frames;
    step.frames = static_cast<int>(*n);
  } else if (verb == "now") {
    auto t = args.size() == 1 ? parseUtcTime(args[0]) : std::nullopt;
    if (!t) return fail("now takes a UTC time such as 2025-10-07T01:00:00Z");
    step.kind = ScriptStep::Kind::Now;
    step.moment = *t;
  } else if (verb == "screenshot") {
    if (rest.empty()) return fail("screenshot needs the PNG file to write");
    step.kind = ScriptStep::Kind::Screenshot;
    step.text = rest;
  } else if (verb == "dump") {
    if (!rest.empty()) return fail("dump takes nothing");
    step.kind = ScriptStep::Kind::Dump;
  } else {
    return fail("unknown step \"" + (cleanUtf8(verb) ? verb : std::string("?")) +
                "\" (key, tap, drag, type, wait, frames, now, dump, screenshot)");
  }
  return step;
}

}  // namespace

Result<std::vector<ScriptStep>> parseScript(const std::string& text) {
  std::vector<ScriptStep> steps;
  std::istringstream in{std::string(withoutByteOrderMark(text))};
  int number_ = 0;
  for (std::string raw; std::getline(in, raw);) {
    ++number_;
    const std::string line = trim(raw);
    if (line.empty() || line[0] == '#') continue;
    Result<ScriptStep> step = parseLine(line, number_);
    if (!step) return Error{step.error()};
    steps.push_back(*step);
  }
  return steps;
}

}  // namespace nocturo
