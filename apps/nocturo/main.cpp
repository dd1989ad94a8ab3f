#include <cstdio>

#include "platform/Engine.hpp"
#include "platform/headless/HeadlessBackend.hpp"

int main() {
  using namespace nocturo;
  HeadlessBackend headless;
  Engine engine(headless.backend(), nullptr, Files(Files::defaultDataDirectory()));
  engine.scene().create("Scripts");
  headless.run(engine, 60);
  std::printf("headless engine ran %llu frames, %.2f s of engine time\n",
              static_cast<unsigned long long>(engine.frameCount()), engine.time());
  return 0;
}
