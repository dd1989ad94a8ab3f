#include "platform/WebTransport.hpp"

namespace nocturo {

std::string bodyLimitError(size_t maxBodyBytes) {
  return "response body exceeds the limit of " + std::to_string(maxBodyBytes) + " bytes";
}

std::string httpStatusError(long status, const std::string& statusLine) {
  return statusLine.empty() ? "HTTP error " + std::to_string(status) : statusLine;
}

}  // namespace nocturo
