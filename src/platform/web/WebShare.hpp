#pragma once
#include <string>

#include "platform/Devices.hpp"

namespace nocturo {

// The browser's share hand-off as far as this back end reaches it: the request is logged
// and nothing is shared. The page's Web Share API comes in here.
class WebShare final : public ShareSheet {
 public:
  void share(const std::string& text, const std::string& url, const std::string& imagePath) override;
};

}  // namespace nocturo
