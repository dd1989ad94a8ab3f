#include "platform/web/WebSensors.hpp"

#include <emscripten/emscripten.h>

#include "platform/BrowserSensorRules.hpp"

// The page keeps what the browser's callbacks said in Module.nocturoSensors; C++ reads it
// once a frame. No decision is taken here beyond which event carries what.
EM_JS(int, nocturo_sensors_install, (), {
  if (Module.nocturoSensors) return Module.nocturoSensors.geolocation ? 1 : 0;
  var s = Module.nocturoSensors = {fixes: 0, errors: 0, errorCode: 0, lat: 0, lon: 0, alt: 0, acc: 0, time: 0,
                                   kind: 0, heading: 0, denied: false, watch: null, listening: false,
                                   geolocation: typeof navigator !== "undefined" && !!navigator.geolocation};
  try {
    navigator.permissions.query({name: "geolocation"}).then(function(p) {
      s.denied = p.state === "denied";
      p.onchange = function() { s.denied = p.state === "denied"; };
    }).catch(function() {});
  } catch (e) {
  }
  return s.geolocation ? 1 : 0;
});

EM_JS(void, nocturo_geolocation_start, (), {
  var s = Module.nocturoSensors;
  if (!s.geolocation) {
    s.errors++;
    s.errorCode = 2;
    return;
  }
  if (s.watch !== null) return;
  s.watch = navigator.geolocation.watchPosition(function(p) {
    s.lat = p.coords.latitude;
    s.lon = p.coords.longitude;
    s.alt = p.coords.altitude || 0;
    s.acc = p.coords.accuracy || 0;
    s.time = p.timestamp;
    s.fixes++;
  }, function(e) {
    s.errorCode = e.code;
    s.errors++;
  }, {enableHighAccuracy: true, maximumAge: 30000});
});

EM_JS(void, nocturo_geolocation_stop, (), {
  var s = Module.nocturoSensors;
  if (s.watch !== null) navigator.geolocation.clearWatch(s.watch);
  s.watch = null;
});

EM_JS(void, nocturo_orientation_listen, (), {
  var s = Module.nocturoSensors;
  if (s.listening) return;
  s.listening = true;
  var attach = function() {
    window.addEventListener("deviceorientationabsolute", function(e) {
      if (e.alpha !== null) { s.kind = 1; s.heading = e.alpha; }
    });
    window.addEventListener("deviceorientation", function(e) {
      if (typeof e.webkitCompassHeading === "number") { s.kind = 2; s.heading = e.webkitCompassHeading; }
    });
  };
  if (typeof DeviceOrientationEvent !== "undefined" && typeof DeviceOrientationEvent.requestPermission === "function") {
    Module.nocturoAskMotionPermission = function() {
      DeviceOrientationEvent.requestPermission().then(function(answer) {
        if (answer === "granted" && !s.attached) { s.attached = true; attach(); }
      }).catch(function() {});
    };
    var ask = function() {
      document.removeEventListener("touchend", ask, true);
      document.removeEventListener("click", ask, true);
      Module.nocturoAskMotionPermission();
    };
    document.addEventListener("touchend", ask, true);
    document.addEventListener("click", ask, true);
  } else {
    Module.nocturoAskMotionPermission = function() {};
    attach();
  }
});

// out: fixes, lat, lon, alt, accuracy, time (ms), errors, error code, heading kind (0 none,
// 1 alpha, 2 webkit), heading, online, screen angle, motion possible, denied, connection
// (0 other, 1 cellular, 2 none).
EM_JS(void, nocturo_sensors_read, (double* out), {
  var s = Module.nocturoSensors;
  var c = navigator.connection ? navigator.connection.type : "";
  var angle = (screen.orientation && typeof screen.orientation.angle === "number") ? screen.orientation.angle
                                                                                   : (window.orientation || 0);
  var v = [s.fixes, s.lat, s.lon, s.alt, s.acc, s.time, s.errors, s.errorCode, s.kind, s.heading,
           navigator.onLine ? 1 : 0, angle,
           (typeof DeviceOrientationEvent !== "undefined" && navigator.maxTouchPoints > 0) ? 1 : 0,
           s.denied ? 1 : 0, c === "cellular" ? 1 : (c === "none" ? 2 : 0)];
  for (var i = 0; i < v.length; ++i) HEAPF64[(out >> 3) + i] = v[i];
});

namespace nocturo {

WebSensors::WebSensors() : geolocation_(nocturo_sensors_install() != 0) { beginFrame(); }

void WebSensors::beginFrame() {
  double r[15] = {};
  nocturo_sensors_read(r);
  if (r[0] != fixSeen_) {
    fixSeen_ = r[0];
    fix_ = {static_cast<float>(r[1]), static_cast<float>(r[2]), static_cast<float>(r[3]), static_cast<float>(r[4]),
            r[5] / 1000.0};
    if (started_) status_ = LocationServiceStatus::Running;
  }
  if (r[6] != errorSeen_) {
    errorSeen_ = r[6];
    if (static_cast<int>(r[7]) == static_cast<int>(GeolocationError::PermissionDenied)) refused_ = true;
    if (started_ && status_ != LocationServiceStatus::Running) status_ = statusAfterGeolocationError(static_cast<int>(r[7]), status_);
  }
  if (r[8] == 1) heading_ = headingFromAlpha(r[9], r[11]);
  else if (r[8] == 2) heading_ = headingFromWebkitCompass(r[9], r[11]);
  headingSeen_ = headingSeen_ || r[8] != 0;
  motionPossible_ = r[12] != 0;
  refused_ = refused_ || r[13] != 0;
  reachability_ = browserReachability(r[10] != 0, r[14] == 1 ? "cellular" : (r[14] == 2 ? "none" : ""));
}

bool WebSensors::locationEnabledByUser() const { return geolocation_ && !refused_; }

void WebSensors::startLocation() {
  started_ = true;
  status_ = LocationServiceStatus::Initializing;
  nocturo_geolocation_start();
}

void WebSensors::stopLocation() {
  started_ = false;
  status_ = LocationServiceStatus::Stopped;
  nocturo_geolocation_stop();
}

bool WebSensors::hasCompass() const { return headingSeen_ || motionPossible_; }

void WebSensors::setCompassEnabled(bool enabled) {
  if (enabled && !compassOn_) nocturo_orientation_listen();
  compassOn_ = compassOn_ || enabled;
}

}  // namespace nocturo
