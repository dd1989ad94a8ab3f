#pragma once
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace nocturo {

// A request target ("/path?a=1&b=two+words") split into its path and decoded parameters.
struct QueryString {
  std::string path;
  std::vector<std::pair<std::string, std::string>> parameters;  // in order, values decoded

  static QueryString parse(const std::string& target);
  // The first value of the name.
  std::optional<std::string> get(const std::string& name) const;
};

// "+" is a space and "%XX" a byte; a "%" without two hex digits stays as it is.
std::string decodeQueryComponent(const std::string& text);

}  // namespace nocturo
