#include "platform/web/WebShare.hpp"

#include "core/Log.hpp"

namespace nocturo {

// The text may hold a place the user chose: only the fact of the request is logged.
void WebShare::share(const std::string&, const std::string&, const std::string&) {
  Log::line("share: this page cannot hand anything to the system yet");
}

}  // namespace nocturo
