#include "drivers/ScriptCommand.hpp"

#include <cstdio>
#include <iostream>
#include <iterator>

#include "core/Files.hpp"
#include "platform/InstallationSettings.hpp"

namespace nocturo {

std::string headlessUsage() {
  return "usage: nocturo --headless --script FILE|- [--data-dir DIR] [--base-url URL] [--ca-file FILE]\n";
}

Result<SessionOptions> takeSessionFlags(std::vector<std::string>& args) {
  const InstallationSettings installation = InstallationSettings::load();
  SessionOptions options;
  options.dataDir = Files::defaultDataDirectory();
  options.baseUrl = installation.baseUrl;
  options.web.caFile = installation.caFile;
  options.installation = installation;
  std::vector<std::string> rest;
  for (size_t i = 0; i < args.size(); ++i) {
    const std::string& flag = args[i];
    if (flag != "--data-dir" && flag != "--base-url" && flag != "--ca-file") {
      rest.push_back(flag);
      continue;
    }
    if (i + 1 >= args.size()) return Error{flag + " needs a value"};
    const std::string& value = args[++i];
    if (flag == "--data-dir") options.dataDir = value;
    else if (flag == "--base-url") options.baseUrl = value.ends_with("/") ? value : value + "/";
    else options.web.caFile = value;
  }
  args = rest;
  return options;
}

Result<std::string> readScript(const std::string& name) {
  if (name == "-") return std::string(std::istreambuf_iterator<char>(std::cin), std::istreambuf_iterator<char>());
  auto read = Files::readText(name);
  if (!read) return Error{"cannot read " + name + ": " + read.error()};
  return *read;
}

int runHeadlessCommand(const std::vector<std::string>& arguments) {
  auto bad = [](const std::string& why) {
    std::fprintf(stderr, "nocturo: %s\n%s", why.c_str(), headlessUsage().c_str());
    return 2;
  };
  std::vector<std::string> args = arguments;
  auto options = takeSessionFlags(args);
  if (!options) return bad(options.error());
  std::string script;
  for (size_t i = 0; i < args.size(); ++i) {
    const std::string& flag = args[i];
    if (flag == "--headless") continue;
    if (i + 1 >= args.size()) return bad(flag + " needs a value");
    const std::string& value = args[++i];
    if (flag == "--script") script = value;
    else return bad("unknown flag " + flag);
  }
  if (script.empty()) return bad("--headless needs --script FILE or --script -");
  auto text = readScript(script);
  if (!text) return bad(text.error());
  return runScriptCommand(*text, *options);
}

}  // namespace nocturo
