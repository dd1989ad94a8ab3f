#pragma once
#include <atomic>
#include <string>
#include <thread>

typedef struct _GMainContext GMainContext;
typedef struct _GMainLoop GMainLoop;
typedef struct _GClueClient GClueClient;
typedef struct _GDBusMethodInvocation GDBusMethodInvocation;

namespace nocturo::testing {

// A private message bus (dbus-daemon, started and ended by its process id) that this test
// process takes as its system bus. Call start() before anything touches the system bus.
class PrivateSystemBus {
 public:
  static void start();
  static void stop();
  static const std::string& address();
};

// GeoClue2 as seen on the bus, made of libgeoclue's own skeletons and served from a thread of
// the test: a manager that hands out one client, and a client whose Start answers as told.
class FakeGeoClue {
 public:
  enum class Start { GiveFix, Refuse, NeverAnswer };
  struct Options {
    Start start = Start::GiveFix;
    unsigned availableAccuracy = 8;  // GCLUE_ACCURACY_LEVEL_EXACT; 0 is "location turned off"
    double latitude = 0, longitude = 0, accuracy = 1000;
  };

  explicit FakeGeoClue(Options options);
  ~FakeGeoClue();
  int starts() const { return starts_; }

  struct State;

 private:
  void serve();
  void answerStart(State& s, GClueClient* client, GDBusMethodInvocation* invocation);

  Options options_;
  std::thread thread_;
  GMainContext* context_ = nullptr;
  GMainLoop* loop_ = nullptr;
  std::atomic<bool> ready_{false};
  std::atomic<int> starts_{0};
};

}  // namespace nocturo::testing
