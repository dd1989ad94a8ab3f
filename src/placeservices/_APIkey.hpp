#pragma once
#include <string>

#include "platform/Component.hpp"

namespace nocturo {

// Holds the installation's key for the Maps web services. The key travels only inside request
// URLs, which are never shown or logged; any text from a service that reaches the log, a toast
// or an error passes through redact() first, so an answer that echoes the key cannot leak it.
class _APIkey : public Component {
 public:
  std::string key;

  // The text with every occurrence of the key replaced by "<key>".
  std::string redact(std::string text) const;
};

}  // namespace nocturo
