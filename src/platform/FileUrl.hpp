#pragma once
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/Result.hpp"

namespace nocturo {

// The local path of a file:// URL ("file:///a%20b/c" and "file://localhost/a b/c" are
// "/a b/c"); none for another host, a relative path or a bad escape.
std::optional<std::string> fileUrlPath(const std::string& url);

// The bytes of the file a file:// URL names, at most maxBytes of them, read in process.
// The errors read as the web requests' do: the path that cannot be opened, or the limit.
Result<std::vector<uint8_t>> readFileUrl(const std::string& url, size_t maxBytes);

}  // namespace nocturo
