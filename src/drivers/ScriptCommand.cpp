#include "drivers/ScriptCommand.hpp"

#include <cstdio>
#include <iostream>
#include <iterator>

#include "core/Files.hpp"

namespace nocturo {

std::string headlessUsage() {
  return "usage: nocturo --headless --script FILE|- [--data-dir DIR] [--base-url URL] [--ca-file FILE] [--almanac]\n";
}

SessionOptions sessionOptionsOf(const CommandLine& line) {
  SessionOptions options;
  options.dataDir = line.dataDir;
  options.baseUrl = line.baseUrl;
  options.web = line.web;
  options.installation = line.installation;
  return options;
}

Result<std::string> readScript(const std::string& name) {
  if (name == "-") return std::string(std::istreambuf_iterator<char>(std::cin), std::istreambuf_iterator<char>());
  auto read = Files::readText(name);
  if (!read) return Error{"cannot read " + name + ": " + read.error()};
  return *read;
}

int runHeadlessCommand(const CommandLine& line) {
  auto bad = [](const std::string& why) {
    std::fprintf(stderr, "nocturo: %s\n%s", why.c_str(), headlessUsage().c_str());
    return 2;
  };
  if (const std::string stray = line.firstNotIn({"--headless", "--script", "--data-dir", "--base-url", "--ca-file", "--almanac"});
      !stray.empty())
    return bad("unknown flag " + stray);
  if (!line.script) return bad("--headless needs --script FILE or --script -");
  auto text = readScript(*line.script);
  if (!text) return bad(text.error());
  return runScriptCommand(*text, sessionOptionsOf(line));
}

}  // namespace nocturo
