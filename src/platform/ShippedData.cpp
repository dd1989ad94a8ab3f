#include "platform/ShippedData.hpp"

#include <filesystem>
#include <system_error>

namespace nocturo {
namespace {

namespace fs = std::filesystem;

bool holdsDatafiles(const fs::path& root) {
  std::error_code ec;
  return fs::is_directory(root / "datafile", ec);
}

// Component-wise, so that "/a/build-other" is not taken as lying below "/a/build".
bool isBelow(const fs::path& path, const fs::path& directory) {
  if (directory.empty()) return false;
  auto p = path.begin();
  for (const fs::path& part : directory) {
    if (part.empty()) continue;  // the trailing "" of a path ending in "/"
    if (p == path.end() || *p != part) return false;
    ++p;
  }
  return true;
}

fs::path resolved(const std::string& path) {
  std::error_code ec;
  fs::path canonical = fs::weakly_canonical(path, ec);
  return ec ? fs::path(path).lexically_normal() : canonical;
}

}  // namespace

ShippedDataPlaces ShippedDataPlaces::ofThisBuild() {
  return {NOCTURO_DATA_FROM_PROGRAM, NOCTURO_BUILD_TREE, NOCTURO_SOURCE_DATA_DIR, NOCTURO_DATA_INSTALL_DIR,
          NOCTURO_DATA_FROM_HELPER};
}

std::string shippedDataRoot(const std::string& programPath, const ShippedDataPlaces& places) {
  const fs::path program(programPath);
  const fs::path beside = (program.parent_path() / places.fromProgram).lexically_normal();
  if (!programPath.empty() && holdsDatafiles(beside)) return beside.string();
  const fs::path besideHelper = (program.parent_path() / places.fromHelper).lexically_normal();
  if (!programPath.empty() && !places.fromHelper.empty() && holdsDatafiles(besideHelper)) return besideHelper.string();
  if (programPath.empty() || isBelow(program, resolved(places.buildTree))) return places.checkout;
  if (holdsDatafiles(places.installed)) return places.installed;
  // A program with no data anywhere near: name the folder its prefix should hold, so the
  // error shows where the files were looked for.
  return beside.string();
}

std::string runningProgramPath() {
  std::error_code ec;
  fs::path self = fs::read_symlink("/proc/self/exe", ec);
  return ec ? std::string() : self.string();
}

}  // namespace nocturo
