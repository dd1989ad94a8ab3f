#include "ScriptCommand.hpp"

#include <cstdio>
#include <iostream>
#include <iterator>

#include "platform/InstallationSettings.hpp"
#include "app/ScriptedSession.hpp"
#include "platform/Files.hpp"

namespace nocturo {

std::string headlessUsage() {
  return "usage: nocturo --headless --script FILE|- [--data-dir DIR] [--base-url URL] [--ca-file FILE]\n";
}

int runHeadlessCommand(const std::vector<std::string>& args) {
  const InstallationSettings installation = InstallationSettings::load();
  SessionOptions options;
  options.dataDir = Files::defaultDataDirectory();
  options.baseUrl = installation.baseUrl;
  options.web.caFile = installation.caFile;
  options.installation = installation;
  std::string script;
  auto bad = [](const std::string& why) {
    std::fprintf(stderr, "nocturo: %s\n%s", why.c_str(), headlessUsage().c_str());
    return 2;
  };
  for (size_t i = 0; i < args.size(); ++i) {
    const std::string& flag = args[i];
    if (flag == "--headless") continue;
    if (i + 1 >= args.size()) return bad(flag + " needs a value");
    const std::string& value = args[++i];
    if (flag == "--script") script = value;
    else if (flag == "--data-dir") options.dataDir = value;
    else if (flag == "--base-url") options.baseUrl = value.ends_with("/") ? value : value + "/";
    else if (flag == "--ca-file") options.web.caFile = value;
    else return bad("unknown flag " + flag);
  }
  if (script.empty()) return bad("--headless needs --script FILE or --script -");
  std::string text;
  if (script == "-") {
    text.assign(std::istreambuf_iterator<char>(std::cin), std::istreambuf_iterator<char>());
  } else {
    auto read = Files::readText(script);
    if (!read) return bad("cannot read " + script + ": " + read.error());
    text = *read;
  }
  return runScriptCommand(text, options);
}

}  // namespace nocturo
