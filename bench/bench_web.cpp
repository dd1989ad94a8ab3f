// Web requests on loopback: the frame cost of pump() with N transfers under way, and the time
// to the first byte of a small HTTPS answer (a new TLS connection each time).
#include <benchmark/benchmark.h>

#include <chrono>
#include <thread>

#include "platform/WebClient.hpp"
#include "support/TestHttpsServer.hpp"

namespace nocturo {
namespace {

testing::TestHttpsServer& server() {
  static testing::TestHttpsServer s;
  static bool routed = false;
  if (!routed) {
    s.body("/small", "A_sun,1,1\n");
    testing::TestHttpsServer::Route slow{200, std::string(1 << 20, 'x')};
    slow.chunkCount = 256;
    slow.chunkDelayMs = 20;
    s.route("/slow", slow);
    routed = true;
  }
  return s;
}

WebOptions options(bool caDirectory) {
  WebOptions o;
  if (!caDirectory) o.caFile = testing::TestHttpsServer::caFile();
  return o;
}

void BM_PumpWithTransfersUnderWay(benchmark::State& state) {
  WebClient client(options(false));
  std::vector<std::unique_ptr<WebRequest>> requests;
  for (int i = 0; i < state.range(0); ++i) requests.push_back(client.get(server().baseUrl() + "slow"));
  for (int i = 0; i < 200; ++i) {  // let the handshakes finish so that bodies are flowing
    client.pump();
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  for (auto _ : state) client.pump();
  state.counters["active"] = static_cast<double>(client.active());
}

void BM_TimeToFirstByte(benchmark::State& state) {
  WebClient client(options(false));
  for (auto _ : state) {
    auto request = client.get(server().baseUrl() + "small");
    while (!request->done()) client.pump();
    if (!request->error().empty()) state.SkipWithError(request->error().c_str());
  }
}

BENCHMARK(BM_PumpWithTransfersUnderWay)->Arg(1)->Arg(4)->Arg(16)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_TimeToFirstByte)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
}  // namespace nocturo

BENCHMARK_MAIN();
