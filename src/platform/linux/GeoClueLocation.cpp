#include "platform/linux/GeoClueLocation.hpp"

#include <geoclue.h>

#include <chrono>
#include <thread>

#include "core/Log.hpp"

namespace nocturo {

// One run of the location service, from start() to stop(). Destroying it cancels a request under
// way and detaches the signal handler.
struct GeoClueLocation::Session {
  explicit Session(std::shared_ptr<Shared> s) : shared(std::move(s)) {}
  ~Session() {
    g_cancellable_cancel(cancellable);
    g_object_unref(cancellable);
    if (simple) {
      // The handler holds a raw pointer to this session, and others may still hold a reference to
      // the object, so it must be disconnected before the session is gone.
      g_signal_handlers_disconnect_by_data(simple, this);
      g_object_unref(simple);
    }
  }
  std::shared_ptr<Shared> shared;
  GCancellable* cancellable = g_cancellable_new();
  GClueSimple* simple = nullptr;
  LocationServiceStatus status = LocationServiceStatus::Initializing;
};

namespace {

constexpr const char* kService = "org.freedesktop.GeoClue2";
constexpr int kProbeTimeoutMs = 1000;

// Travels with the request and is freed by its callback. The session is held weakly so that a
// pending request does not keep a stopped one alive; the shared state is held strongly so that the
// pending count can still be lowered.
struct Reply {
  std::weak_ptr<GeoClueLocation::Session> session;
  std::shared_ptr<GeoClueLocation::Shared> shared;
};

bool isRefusal(const GError* error) {
  return g_error_matches(error, G_DBUS_ERROR, G_DBUS_ERROR_ACCESS_DENIED) ||
         g_error_matches(error, G_IO_ERROR, G_IO_ERROR_PERMISSION_DENIED);
}

void readFix(GClueSimple* simple, LocationFix& fix) {
  GClueLocation* location = gclue_simple_get_location(simple);
  // Without a location the previous fix stays as it is.
  if (!location) return;
  fix.latitude = static_cast<float>(gclue_location_get_latitude(location));
  fix.longitude = static_cast<float>(gclue_location_get_longitude(location));
  const double altitude = gclue_location_get_altitude(location);
  fix.altitude = altitude > -1e6 ? static_cast<float>(altitude) : 0;  // -DBL_MAX: unknown
  fix.horizontalAccuracy = static_cast<float>(gclue_location_get_accuracy(location));
  if (GVariant* stamp = gclue_location_get_timestamp(location)) {
    guint64 seconds = 0, micro = 0;
    // The timestamp is a pair of seconds and microseconds: (100, 500000) becomes 100.5.
    g_variant_get(stamp, "(tt)", &seconds, &micro);
    fix.timestamp = static_cast<double>(seconds) + static_cast<double>(micro) * 1e-6;
  }
}

void onLocationChanged(GObject* simple, GParamSpec*, gpointer data) {
  auto* session = static_cast<GeoClueLocation::Session*>(data);
  readFix(GCLUE_SIMPLE(simple), session->shared->fix);
}

void onSimpleReady(GObject*, GAsyncResult* result, gpointer data) {
  std::unique_ptr<Reply> reply(static_cast<Reply*>(data));
  // Counted down before any early return, because the destructor waits for this count to reach
  // zero even when the session was stopped.
  --reply->shared->repliesPending;
  GError* error = nullptr;
  GClueSimple* simple = gclue_simple_new_finish(result, &error);
  auto session = reply->session.lock();
  if (!session) {  // stopped meanwhile
    // The request may have succeeded before the cancellation took hold; with no session to own the
    // object, it is released here.
    if (simple) g_object_unref(simple);
    g_clear_error(&error);
    return;
  }
  if (!simple) {
    // Kept in the shared state, so a refusal is still reported after the session ends.
    if (isRefusal(error)) reply->shared->refused = true;
    Log::line(std::string("GeoClue: ") + (error ? error->message : "no location"));
    g_clear_error(&error);
    session->status = LocationServiceStatus::Failed;
    return;
  }
  session->simple = simple;
  // Reads the location the object already has; the signal connected below reports only later
  // changes.
  readFix(simple, session->shared->fix);
  g_signal_connect(simple, "notify::location", G_CALLBACK(onLocationChanged), session.get());
  session->status = LocationServiceStatus::Running;
}

// Whether GeoClue answers on the system bus, and the accuracy it lets apps have.
bool probe(bool& refused) {
  GError* error = nullptr;
  GDBusConnection* bus = g_bus_get_sync(G_BUS_TYPE_SYSTEM, nullptr, &error);
  if (!bus) {
    g_clear_error(&error);
    return false;
  }
  // Blocks for at most kProbeTimeoutMs while waiting for the reply. A failure of any kind counts
  // as the service not being present.
  GVariant* reply = g_dbus_connection_call_sync(
      bus, kService, "/org/freedesktop/GeoClue2/Manager", "org.freedesktop.DBus.Properties", "Get",
      g_variant_new("(ss)", "org.freedesktop.GeoClue2.Manager", "AvailableAccuracyLevel"), G_VARIANT_TYPE("(v)"),
      G_DBUS_CALL_FLAGS_NONE, kProbeTimeoutMs, nullptr, &error);
  g_object_unref(bus);
  if (!reply) {
    g_clear_error(&error);
    return false;
  }
  GVariant* level = nullptr;
  g_variant_get(reply, "(v)", &level);
  // The type is checked first because reading a variant as the wrong type is an error in GLib. A
  // level of none means that the service runs but gives apps no location.
  refused = g_variant_is_of_type(level, G_VARIANT_TYPE_UINT32) && g_variant_get_uint32(level) == GCLUE_ACCURACY_LEVEL_NONE;
  g_variant_unref(level);
  g_variant_unref(reply);
  return true;
}

}  // namespace

GeoClueLocation::GeoClueLocation(GMainContext* context, std::string desktopId)
    : context_(context), desktopId_(std::move(desktopId)) {
  present_ = probe(refusedAtProbe_);
}

GeoClueLocation::~GeoClueLocation() {
  // The weak reference in the reply can no longer be locked after this, so the callback only
  // cleans up.
  session_.reset();  // cancels a request under way
  // Its reply still comes, on our context: let it arrive so that nothing is left behind.
  for (int i = 0; i < 1000 && shared_->repliesPending > 0; ++i) {
    while (g_main_context_iteration(context_, FALSE)) {
    }
    // With up to 1000 rounds of 1 ms, the wait ends after roughly a second even if no reply comes.
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
}

// True if either the probe or a later request was turned down; nothing here resets it, so it lasts
// across restarts.
bool GeoClueLocation::refused() const { return refusedAtProbe_ || shared_->refused; }

void GeoClueLocation::start() {
  // Replaces any earlier session, which cancels its request. The fix in the shared state carries
  // over.
  session_ = std::make_shared<Session>(shared_);
  if (!present_) {
    session_->status = LocationServiceStatus::Failed;
    return;
  }
  // Replies and signals are dispatched on the context that is the thread's default when the
  // request is made.
  g_main_context_push_thread_default(context_);
  // Raised before the request is made and lowered once in onSimpleReady(), so it equals the number
  // of callbacks still to come.
  ++shared_->repliesPending;
  // A town's precision is all the sky needs, and the level most often granted.
  gclue_simple_new(desktopId_.c_str(), GCLUE_ACCURACY_LEVEL_CITY, session_->cancellable, onSimpleReady,
                   new Reply{session_, shared_});
  g_main_context_pop_thread_default(context_);
}

void GeoClueLocation::stop() { session_.reset(); }

LocationServiceStatus GeoClueLocation::status() const {
  return session_ ? session_->status : LocationServiceStatus::Stopped;
}

// The last known fix, which remains readable after stop().
LocationFix GeoClueLocation::fix() const { return shared_->fix; }

}  // namespace nocturo
