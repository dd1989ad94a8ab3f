#include "drivers/CommandLine.hpp"

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cmath>
#include <cstdlib>

#include "core/Files.hpp"
#include "ephemeris/MoonMonth.hpp"

namespace nocturo {
namespace {

bool digit(char c) { return std::isdigit(static_cast<unsigned char>(c)) != 0; }

// How many digits start text at i.
size_t digitsAt(const std::string& text, size_t i) {
  size_t n = 0;
  while (i + n < text.size() && digit(text[i + n])) ++n;
  return n;
}

// [+-] (digits [. digits?] | . digits) [(e|E) [+-] digits], the whole text.
bool decimalForm(const std::string& text) {
  size_t i = 0;
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) ++i;
  const size_t whole = digitsAt(text, i);
  i += whole;
  size_t fraction = 0;
  if (i < text.size() && text[i] == '.') {
    fraction = digitsAt(text, i + 1);
    i += 1 + fraction;
  }
  if (whole == 0 && fraction == 0) return false;
  if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
    ++i;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) ++i;
    const size_t exponent = digitsAt(text, i);
    if (exponent == 0) return false;
    i += exponent;
  }
  return i == text.size();
}

// "dddd-dd-ddTdd:dd[:dd[.d{1,3}]]Z": the pattern's letters stand for themselves, 'd' for a digit.
bool utcForm(const std::string& text) {
  auto matches = [&](const std::string& pattern) {
    if (text.size() != pattern.size()) return false;
    for (size_t i = 0; i < pattern.size(); ++i)
      if (pattern[i] == 'd' ? !digit(text[i]) : text[i] != pattern[i]) return false;
    return true;
  };
  for (const char* pattern : {"dddd-dd-ddTdd:ddZ", "dddd-dd-ddTdd:dd:ddZ", "dddd-dd-ddTdd:dd:dd.dZ",
                              "dddd-dd-ddTdd:dd:dd.ddZ", "dddd-dd-ddTdd:dd:dd.dddZ"})
    if (matches(pattern)) return true;
  return false;
}

std::string quoted(const std::string& value) { return "\"" + value + "\""; }

std::optional<float> decimalIn(const std::string& text, double low, double high) {
  const std::optional<double> v = parseDecimal(text);
  if (!v || *v < low || *v > high) return std::nullopt;
  return static_cast<float>(*v);
}

// "WxH", each from 160 to 8192 pixels.
bool readSize(const std::string& text, CommandLine& line) {
  const size_t x = text.find('x');
  if (x == std::string::npos) return false;
  const std::string w = text.substr(0, x), h = text.substr(x + 1);
  if (w.empty() || h.empty() || digitsAt(w, 0) != w.size() || digitsAt(h, 0) != h.size() || w.size() > 4 ||
      h.size() > 4)
    return false;
  const int width = std::stoi(w), height = std::stoi(h);
  if (width < 160 || height < 160 || width > 8192 || height > 8192) return false;
  line.windowWidth = width;
  line.windowHeight = height;
  return true;
}

// Sets what one flag's value says; the error's text otherwise.
std::optional<std::string> applyValue(CommandLine& line, const std::string& flag, const std::string& value) {
  if (flag == "--place") {
    line.place = value;
  } else if (flag == "--lat") {
    if (!(line.lat = decimalIn(value, -90, 90))) return "--lat takes degrees from -90 to 90, not " + quoted(value);
  } else if (flag == "--lon") {
    if (!(line.lon = decimalIn(value, -180, 180))) return "--lon takes degrees from -180 to 180, not " + quoted(value);
  } else if (flag == "--zisa") {
    if (!(line.zisaSec = decimalIn(value, -86400, 86400)))
      return "--zisa takes seconds from -86400 to 86400, not " + quoted(value);
  } else if (flag == "--at") {
    if (!(line.at = parseUtcTime(value)))
      return "--at takes a UTC time such as 2025-10-07T01:00:00Z, not " + quoted(value);
  } else if (flag == "--month") {
    if (!(line.yearMonth = parseYearMonth(value))) return "--month takes a month such as 2026-05, not " + quoted(value);
  } else if (flag == "--frames") {
    const std::optional<float> v = decimalIn(value, 0, CommandLine::kMaxFrames);
    if (!v || *v != std::floor(*v) || value.find_first_not_of("0123456789") != std::string::npos)
      return "--frames takes a whole number of frames from 0 to " + std::to_string(CommandLine::kMaxFrames) + ", not " +
             quoted(value);
    line.frames = static_cast<int>(*v);
  } else if (flag == "--window") {
    if (!readSize(value, line)) return "--window takes a size such as 1280x720, not " + quoted(value);
  } else if (flag == "--screenshot") {
    line.screenshot = value;
  } else if (flag == "--script") {
    line.script = value;
  } else if (flag == "--gps") {
    line.gps = value;
  } else if (flag == "--data-dir") {
    line.dataDir = value;
  } else if (flag == "--base-url") {
    line.baseUrl = value.ends_with("/") ? value : value + "/";
  } else if (flag == "--ca-file") {
    line.web.caFile = value;
  }
  return std::nullopt;
}

bool takesValue(const std::string& flag) {
  for (const char* known : {"--place", "--lat", "--lon", "--zisa", "--at", "--month", "--frames", "--screenshot", "--script",
                            "--gps", "--window", "--data-dir", "--base-url", "--ca-file"})
    if (flag == known) return true;
  return false;
}

}  // namespace

std::optional<double> parseDecimal(const std::string& text) {
  if (!decimalForm(text)) return std::nullopt;
  errno = 0;
  const double v = std::strtod(text.c_str(), nullptr);
  if (errno != 0 || !std::isfinite(v)) return std::nullopt;
  return v;
}

std::optional<DateTime> parseUtcTime(const std::string& text) {
  if (!utcForm(text)) return std::nullopt;
  return DateTime::parseIso8601(text);
}

bool CommandLine::has(const std::string& flag) const {
  return std::find(given.begin(), given.end(), flag) != given.end();
}

std::string CommandLine::firstNotIn(std::initializer_list<const char*> allowed) const {
  for (const std::string& flag : given)
    if (std::none_of(allowed.begin(), allowed.end(), [&](const char* a) { return flag == a; })) return flag;
  return "";
}

Result<CommandLine> readCommandLine(const std::vector<std::string>& args) {
  CommandLine line;
  line.installation = InstallationSettings::load();
  line.dataDir = Files::defaultDataDirectory();
  line.baseUrl = line.installation.baseUrl;
  line.web.caFile = line.installation.caFile;
  if (const std::string& r = line.installation.riseSet; !r.empty() && r != "geometric" && r != "almanac")
    return Error{"the installation setting rise_set takes geometric or almanac, not " + quoted(r) + " (" +
                 line.installation.origin("rise_set") + ")"};
  for (size_t i = 0; i < args.size(); ++i) {
    const std::string& flag = args[i];
    // The command's name comes first, or after --headless only.
    if ((flag == "sky" || flag == "month") && !line.sky && !line.month &&
        line.given.size() == (line.headless ? 1u : 0u)) {
      (flag == "sky" ? line.sky : line.month) = true;
      continue;
    }
    if (flag == "--json" || flag == "--headless" || flag == "--almanac" || flag == "--flyby") {
      (flag == "--json" ? line.json : flag == "--headless" ? line.headless : flag == "--flyby" ? line.flyBy : line.almanac) = true;
      if (flag == "--almanac") line.installation.riseSet = "almanac";
      line.given.push_back(flag);
      continue;
    }
    if (!flag.starts_with("--")) return Error{"unknown argument " + flag};
    if (!takesValue(flag)) return Error{"unknown flag " + flag};
    if (i + 1 >= args.size() || args[i + 1].starts_with("--")) return Error{flag + " needs a value"};
    const std::string& value = args[++i];
    if (value.empty()) return Error{flag + " needs a value, not an empty text"};
    if (auto error = applyValue(line, flag, value)) return Error{*error};
    line.given.push_back(flag);
  }
  return line;
}

}  // namespace nocturo
