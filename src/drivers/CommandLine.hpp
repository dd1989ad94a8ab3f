#pragma once
#include <initializer_list>
#include <optional>
#include <utility>
#include <string>
#include <vector>

#include "core/DateTime.hpp"
#include "core/Result.hpp"
#include "platform/InstallationSettings.hpp"
#include "platform/WebClient.hpp"

namespace nocturo {

// Every command of `nocturo` (the window, `sky`, `--headless --script`) reads its arguments
// here, by one set of rules: a flag that takes a value refuses a missing one, an empty one
// and another flag in its place (a folder named "--json" is never what was meant); numbers
// are plain decimal; times are UTC with their "Z"; each limit is the same for every command.
struct CommandLine {
  // The most frames a scripted run steps: an hour at 60 frames a second.
  static constexpr int kMaxFrames = 216'000;

  bool sky = false;       // the first argument was "sky"
  bool month = false;     // the first argument was "month"
  bool headless = false;  // --headless
  bool json = false;      // --json
  bool almanac = false;   // --almanac: rise and set by the almanac's convention, over "rise_set"
  bool flyBy = false;     // --flyby: the window opens on the fly-by view

  std::optional<std::string> place;
  std::optional<float> lat, lon;      // degrees, north and east positive
  std::optional<float> zisaSec;       // seconds of local time past UTC
  std::optional<DateTime> at;         // UTC
  std::optional<std::pair<int, int>> yearMonth;  // --month YYYY-MM
  std::optional<int> frames;
  std::optional<std::string> screenshot;
  std::optional<std::string> script;  // a file, or "-" for standard input
  std::optional<std::string> gps;     // "LAT,LON"; the window's sensors check its form
  std::optional<int> windowWidth, windowHeight;

  // The installation's settings with --data-dir, --base-url and --ca-file over them.
  InstallationSettings installation;
  std::string dataDir;
  std::string baseUrl;  // ends in "/"
  WebOptions web;

  // The flags given, in their order, so that each command can refuse those it has no use for.
  std::vector<std::string> given;
  bool has(const std::string& flag) const;
  // The first given flag outside `allowed` ("--json", …), empty when there is none.
  std::string firstNotIn(std::initializer_list<const char*> allowed) const;
};

// Reads the arguments after the program's name ("--help", "--version" and "--verbose" are
// the caller's and must be gone). The installation's settings are loaded here, once.
Result<CommandLine> readCommandLine(const std::vector<std::string>& args);

// Plain decimal numbers only: no hexadecimal, no blanks around, no "inf" or "nan".
std::optional<double> parseDecimal(const std::string& text);
// The UTC form the flags document, "2025-10-07T01:00:00Z", with two-digit fields, optional
// seconds and milliseconds, and the zone letter: a time without it could be meant as local
// time and is not guessed at.
std::optional<DateTime> parseUtcTime(const std::string& text);

}  // namespace nocturo
