/*
 * Starting copies the script, so a restart replays it from its first entry; each frame then takes
 * one entry until none remain.
 */
#include "platform/headless/HeadlessSensors.hpp"

namespace nocturo {

void HeadlessSensors::startLocation() {
  started_ = true;
  pending_ = script_;
  status_ = LocationServiceStatus::Initializing;
}

void HeadlessSensors::stopLocation() {
  started_ = false;
  pending_.clear();
  status_ = LocationServiceStatus::Stopped;
}

void HeadlessSensors::beginFrame() {
  if (!started_ || pending_.empty()) return;
  status_ = pending_.front();
  pending_.pop_front();
}

}  // namespace nocturo
