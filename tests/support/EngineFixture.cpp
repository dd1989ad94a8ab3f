#include "support/EngineFixture.hpp"

#include <random>

namespace nocturo::testing {

TempDir::TempDir() {
  std::random_device random;
  auto base = std::filesystem::temp_directory_path() / ("nocturo-test-" + std::to_string(random()));
  std::filesystem::create_directories(base);
  path_ = base.string();
}

TempDir::~TempDir() {
  std::error_code ec;
  std::filesystem::remove_all(path_, ec);
}

EngineFixture::EngineFixture() { recreateEngine({}); }

EngineFixture::~EngineFixture() = default;

void EngineFixture::recreateEngine(WebOptions options) {
  engine_.reset();
  engine_ = std::make_unique<Engine>(backend_, std::make_unique<StoredSettings>(),
                                     Files(dataDir_.path()), std::move(options));
}

}  // namespace nocturo::testing
