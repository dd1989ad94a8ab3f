#include "support/EngineFixture.hpp"

#include <chrono>
#include <random>
#include <thread>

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

bool EngineFixture::framesUntilWall(const std::function<bool()>& done, double wallSeconds, float seconds) {
  auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(wallSeconds);
  while (!done()) {
    if (std::chrono::steady_clock::now() > deadline) return false;
    engine_->step(seconds);
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  return true;
}

void EngineFixture::recreateEngine(WebOptions options) {
  engine_.reset();
  engine_ = std::make_unique<Engine>(backend_.backend(), std::make_unique<StoredSettings>(),
                                     Files(dataDir_.path()), std::move(options));
}

}  // namespace nocturo::testing
