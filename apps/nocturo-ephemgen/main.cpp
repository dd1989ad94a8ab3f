// nocturo-ephemgen YEAR [--out DIR]: writes DIR/datafile/loc_<YEAR>.csv from ERFA.
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "ephemgen/YearFile.hpp"
#include "core/Files.hpp"

int main(int argc, char** argv) {
  using namespace nocturo;
  std::string out = ".";
  // 0 stands for no year read yet. A word that is neither, a second number or an --out with
  // nothing after it sets -1, and no later number can replace that, because one is accepted only
  // while year is 0.
  int year = 0;
  for (int i = 1; i < argc; ++i) {
    std::string arg = argv[i];
    if (arg == "--out" && i + 1 < argc) out = argv[++i];
    else if (year == 0 && !arg.empty() && arg.size() <= 4 && arg.find_first_not_of("0123456789") == std::string::npos)
      year = std::atoi(arg.c_str());
    else year = -1;
  }
  if (year < ephemgen::kFirstYear || year > ephemgen::kLastYear) {
    std::fprintf(stderr, "usage: nocturo-ephemgen YEAR [--out DIR]   (YEAR from %d to %d)\n", ephemgen::kFirstYear,
                 ephemgen::kLastYear);
    return 2;
  }
  auto text = ephemgen::generateYearFile(year);
  if (!text) {
    std::fprintf(stderr, "nocturo-ephemgen: %s\n", text.error().c_str());
    return 1;
  }
  const std::string dir = Files::join(out, "datafile");
  // With an error_code the call does not throw on failure. ec is not looked at, so the write below
  // decides whether the run succeeds.
  std::error_code ec;
  std::filesystem::create_directories(dir, ec);
  const std::string path = Files::join(dir, "loc_" + std::to_string(year) + ".csv");
  if (auto written = Files::writeText(path, *text); !written) {
    std::fprintf(stderr, "nocturo-ephemgen: %s\n", written.error().c_str());
    return 1;
  }
  // Messages go to stderr, so standard output carries just the path.
  std::printf("%s\n", path.c_str());
  return 0;
}
