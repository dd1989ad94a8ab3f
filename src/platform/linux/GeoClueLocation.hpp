#pragma once
#include <memory>
#include <string>

#include "platform/Sensors.hpp"

typedef struct _GMainContext GMainContext;

namespace nocturo {

// The location service of a Linux desktop: GeoClue2 on the system bus, through libgeoclue. Its
// replies are dispatched on the GLib main context it is given, which the owner pumps once per
// frame on the main thread; nothing here blocks a frame or runs a thread of ours.
class GeoClueLocation {
 public:
  // Asks the bus, once and for at most a second, whether GeoClue is there and whether it lets
  // any app locate (its available accuracy is above none). Call before the first frame.
  GeoClueLocation(GMainContext* context, std::string desktopId);
  ~GeoClueLocation();
  GeoClueLocation(const GeoClueLocation&) = delete;
  GeoClueLocation& operator=(const GeoClueLocation&) = delete;

  bool present() const { return present_; }
  // The user turned location off, or GeoClue refused this app.
  bool refused() const;

  // Initializing until GeoClue answers; then Running with a fix, or Failed.
  void start();
  void stop();
  LocationServiceStatus status() const;
  LocationFix fix() const;

  struct Session;
  // What outlives a session: the refusal, the last fix, and the replies still to come.
  struct Shared {
    bool refused = false;
    LocationFix fix;
    int repliesPending = 0;
  };

 private:
  GMainContext* context_;
  std::string desktopId_;
  bool present_ = false;
  bool refusedAtProbe_ = false;
  std::shared_ptr<Shared> shared_ = std::make_shared<Shared>();
  std::shared_ptr<Session> session_;  // the running attempt; a late reply finds it gone
};

}  // namespace nocturo
