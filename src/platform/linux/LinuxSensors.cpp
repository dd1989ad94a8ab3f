/*
 * Answers the app's location and reachability questions on Linux, choosing between a fixed
 * position and GeoClue. With a fixed position, GeoClueLocation is not created and fixedStatus_
 * alone tracks start and stop; otherwise the location calls are forwarded to it. beginFrame() has
 * to run regularly: it dispatches the replies waiting on the private GLib context and moves a
 * fixed position from Initializing to Running.
 */
#include "platform/linux/LinuxSensors.hpp"

#include <gio/gio.h>

#include "platform/linux/GeoClueLocation.hpp"

namespace nocturo {

NetworkReachability reachabilityFrom(bool networkAvailable, bool onlyLocalConnectivity) {
  return networkAvailable && !onlyLocalConnectivity ? NetworkReachability::ViaLocalAreaNetwork
                                                    : NetworkReachability::NotReachable;
}

LinuxSensors::LinuxSensors(LinuxSensorsOptions options)
    : context_(g_main_context_new()), fixed_(options.fixedPosition) {
  g_main_context_push_thread_default(context_);
  g_network_monitor_get_default();  // made here, so that it follows changes on our context
  g_main_context_pop_thread_default(context_);
  if (!fixed_ && options.useGeoClue) geoClue_ = std::make_unique<GeoClueLocation>(context_, options.desktopId);
}

LinuxSensors::~LinuxSensors() {
  // Members are destroyed only after this body, so without the reset GeoClueLocation would be torn
  // down holding a context whose reference is already given up.
  geoClue_.reset();
  g_main_context_unref(context_);
}

void LinuxSensors::beginFrame() {
  g_main_context_push_thread_default(context_);
  // FALSE makes an iteration return at once when nothing is ready. The cap of 100 keeps a steady
  // stream of events from holding up the frame; what is left waits for the next one.
  for (int i = 0; i < 100 && g_main_context_iteration(context_, FALSE); ++i) {
  }
  g_main_context_pop_thread_default(context_);
  if (fixed_ && fixedStatus_ == LocationServiceStatus::Initializing) fixedStatus_ = LocationServiceStatus::Running;
}

bool LinuxSensors::locationEnabledByUser() const {
  if (fixed_) return true;
  return geoClue_ && geoClue_->present() && !geoClue_->refused();
}

void LinuxSensors::startLocation() {
  if (fixed_) fixedStatus_ = LocationServiceStatus::Initializing;
  else if (geoClue_) geoClue_->start();
}

void LinuxSensors::stopLocation() {
  if (fixed_) fixedStatus_ = LocationServiceStatus::Stopped;
  else if (geoClue_) geoClue_->stop();
}

LocationServiceStatus LinuxSensors::locationStatus() const {
  if (fixed_) return fixedStatus_;
  return geoClue_ ? geoClue_->status() : LocationServiceStatus::Stopped;
}

LocationFix LinuxSensors::lastLocation() const {
  if (fixed_) return *fixed_;
  return geoClue_ ? geoClue_->fix() : LocationFix{};
}

NetworkReachability LinuxSensors::reachability() const {
  GNetworkMonitor* monitor = g_network_monitor_get_default();
  return reachabilityFrom(g_network_monitor_get_network_available(monitor),
                          g_network_monitor_get_connectivity(monitor) == G_NETWORK_CONNECTIVITY_LOCAL);
}

}  // namespace nocturo
