#pragma once
#include <string>

namespace nocturo {

// Where a program finds the coefficient files that ship with it. An installed program (or
// one staged under a DESTDIR, or a whole prefix moved elsewhere) reads the folder its own
// prefix holds, so what it answers never depends on a checkout being around; a program
// run from the build tree reads the checkout's folder, which is what the tests exercise.
struct ShippedDataPlaces {
  // The data folder relative to the program's own directory ("../share/nocturo").
  std::string fromProgram;
  // The build tree: a program below it that has no prefix folder beside it reads `checkout`.
  std::string buildTree;
  // The checkout's data folder.
  std::string checkout;
  // The folder the build was configured to install to, for a program copied out of its prefix.
  std::string installed;
  // The same as fromProgram for the programs installed beside the commands' own, in
  // libexec/nocturo ("../../share/nocturo"): nocturo-window.
  std::string fromHelper;

  // The places this build was configured with.
  static ShippedDataPlaces ofThisBuild();
};

// The data folder (holding "datafile/") for the program at `programPath`, an absolute path
// with symbolic links resolved.
std::string shippedDataRoot(const std::string& programPath, const ShippedDataPlaces& places);

// The running program's path, from /proc/self/exe; empty when it cannot be read.
std::string runningProgramPath();

}  // namespace nocturo
