#include "platform/OpenEngine.hpp"

#include "platform/Log.hpp"

namespace nocturo {

std::unique_ptr<Engine> openEngine(Backend& backend, const std::string& dataDirectory, WebOptions web) {
  Files files(dataDirectory);
  if (auto made = files.ensureDataDirectory(); !made) Log::line(made.error());
  auto settings = StoredSettings::open(Files::join(dataDirectory, "settings.db"));
  if (!settings) Log::line(settings.error());
  return std::make_unique<Engine>(backend, settings ? std::move(*settings) : nullptr, std::move(files), std::move(web));
}

}  // namespace nocturo
