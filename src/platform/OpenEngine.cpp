#include "platform/OpenEngine.hpp"

#include "core/Clock.hpp"
#include "core/Log.hpp"

namespace nocturo {

std::unique_ptr<Engine> openEngine(Backend& backend, const std::string& dataDirectory, WebOptions web) {
  Files files(dataDirectory);
  if (auto made = files.ensureDataDirectory(); !made) Log::line(made.error());
  auto settings = StoredSettings::openOrRecover(Files::join(dataDirectory, "settings.db"), SystemClock().utcNow());
  return std::make_unique<Engine>(backend, std::move(settings), std::move(files), std::move(web));
}

}  // namespace nocturo
