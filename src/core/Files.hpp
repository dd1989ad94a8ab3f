#pragma once
#include <cstddef>
#include <string>
#include <vector>

#include "core/Result.hpp"

namespace nocturo {

// The app's file access: its data directory and the few operations the components use.
class Files {
 public:
  // $XDG_DATA_HOME/nocturo, else ~/.local/share/nocturo, unless an override is given.
  static std::string defaultDataDirectory();
  // $XDG_STATE_HOME/nocturo, else ~/.local/state/nocturo: where the debug log goes.
  static std::string defaultStateDirectory();
  // $XDG_CACHE_HOME/nocturo, else ~/.cache/nocturo: what can be made again from its source.
  static std::string defaultCacheDirectory();

  explicit Files(std::string dataDirectory);

  const std::string& dataDirectory() const { return dataDirectory_; }
  // Creates the data directory when it is missing.
  Result<bool> ensureDataDirectory() const;

  static std::string join(const std::string& directory, const std::string& name);
  static bool exists(const std::string& path);
  static Result<bool> remove(const std::string& path);
  // Lines split at CR LF, LF or CR; a final line end adds no empty line.
  static Result<std::vector<std::string>> readLines(const std::string& path);
  static Result<std::string> readText(const std::string& path);
  // The same for a file that must not be larger than maxBytes: a larger one is an error and
  // is not read at all.
  static Result<std::string> readText(const std::string& path, size_t maxBytes);
  // Creates or truncates the file, then writes, flushes and closes it.
  static Result<bool> writeText(const std::string& path, const std::string& text);
  // The whole text or nothing: written to path + ".part", every write and the close checked,
  // then renamed over path. On failure the side file is removed and the reason returned.
  static Result<bool> writeAtomically(const std::string& path, const std::string& bytes);
  // Atomic replacement on one file system.
  static Result<bool> rename(const std::string& from, const std::string& to);

 private:
  std::string dataDirectory_;
};

// The splitting rule of readLines, for text already in memory.
std::vector<std::string> splitLines(const std::string& text);

}  // namespace nocturo
