/*
 * Plays the GeoClue2 location service on a private message bus, so that tests need no real one.
 * The bus is a forked dbus-daemon whose address replaces the system bus in the environment.
 * Constructing the fake starts a thread that exports a manager and a client, requests the
 * service's bus name and runs a main loop, where the method calls are handled. A client's Start is
 * answered as the options say, and the destructor quits the loop and joins the thread.
 */
#include "FakeGeoClue.hpp"

#include <geoclue.h>
#include <signal.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <stdexcept>

namespace nocturo::testing {
namespace {

std::string busAddress;
// Zero means that no bus is running; start() and stop() both go by this.
long busPid = 0;

constexpr const char* kClientPath = "/org/freedesktop/GeoClue2/Client/1";
constexpr const char* kLocationPath = "/org/freedesktop/GeoClue2/Client/1/Location/1";

}  // namespace

// Does nothing while a bus is running. With --fork the launched process exits and leaves the
// daemon behind, so pclose() can return. The address is read before the process id, in the order
// the daemon prints them.
void PrivateSystemBus::start() {
  if (busPid) return;
  FILE* out = popen("dbus-daemon --session --fork --print-address=1 --print-pid=1", "r");
  if (!out) throw std::runtime_error("cannot run dbus-daemon");
  char address[512] = {}, pid[64] = {};
  const bool read = std::fgets(address, sizeof address, out) && std::fgets(pid, sizeof pid, out);
  pclose(out);
  if (!read) throw std::runtime_error("dbus-daemon printed no address");
  busAddress = address;
  while (!busAddress.empty() && (busAddress.back() == '\n' || busAddress.back() == '\r')) busAddress.pop_back();
  // strtol stops at the newline, so the id needs no trimming, unlike the address.
  busPid = std::strtol(pid, nullptr, 10);
  // Replaces an inherited value, so that later system bus connections of this process reach the
  // private daemon.
  setenv("DBUS_SYSTEM_BUS_ADDRESS", busAddress.c_str(), 1);
}

void PrivateSystemBus::stop() {
  // The forked daemon would outlive the tests without this signal. The check matters because
  // kill() with 0 signals the whole process group, the tests included.
  if (busPid > 0) kill(static_cast<pid_t>(busPid), SIGTERM);
  busPid = 0;
}

const std::string& PrivateSystemBus::address() { return busAddress; }

// Lives on the stack of serve() and is handed to the Start handler as its data, which holds
// because handlers run only inside that function's loop. The location stays null until a fix is
// first given.
struct FakeGeoClue::State {
  FakeGeoClue* fake;
  GDBusConnection* connection = nullptr;
  GClueManager* manager = nullptr;
  GClueClient* client = nullptr;
  GClueLocation* location = nullptr;
};

namespace {

// Answers both GetClient and CreateClient, so every caller gets the same client path. Returning
// TRUE marks the call as handled.
gboolean onGetClient(GClueManager*, GDBusMethodInvocation* invocation, gpointer) {
  g_dbus_method_invocation_return_value(invocation, g_variant_new("(o)", kClientPath));
  return TRUE;
}

gboolean onDeleteClient(GClueManager* manager, GDBusMethodInvocation* invocation, const gchar*, gpointer) {
  gclue_manager_complete_delete_client(manager, invocation);
  return TRUE;
}

gboolean onStop(GClueClient* client, GDBusMethodInvocation* invocation, gpointer) {
  gclue_client_set_active(client, FALSE);
  gclue_client_complete_stop(client, invocation);
  return TRUE;
}

}  // namespace

// The bus must be up before the thread starts, since serve() reads its address. Waiting for ready_
// means a test can use the service as soon as the constructor returns.
FakeGeoClue::FakeGeoClue(Options options) : options_(options) {
  PrivateSystemBus::start();
  thread_ = std::thread([this] { serve(); });
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
  while (!ready_ && std::chrono::steady_clock::now() < deadline) std::this_thread::sleep_for(std::chrono::milliseconds(2));
  if (!ready_) throw std::runtime_error("the fake GeoClue did not come up");
}

FakeGeoClue::~FakeGeoClue() {
  while (!loop_) std::this_thread::sleep_for(std::chrono::milliseconds(1));
  // Runs the quit on the serving thread, as a source of its context. A quit called directly before
  // g_main_loop_run() would be lost, while a queued one waits for the loop to start.
  g_main_context_invoke(context_, [](gpointer loop) -> gboolean {
    g_main_loop_quit(static_cast<GMainLoop*>(loop));
    return G_SOURCE_REMOVE;
  }, loop_);
  thread_.join();
}

void FakeGeoClue::answerStart(State& s, GClueClient* client, GDBusMethodInvocation* invocation) {
  // Counted before the answer is chosen, so refused starts count too.
  ++starts_;
  if (options_.start == Start::Refuse) {
    g_dbus_method_invocation_return_dbus_error(invocation, "org.freedesktop.DBus.Error.AccessDenied",
                                               "'nocturo' disallowed, no agent for UID 0");
    return;
  }
  gclue_client_set_active(client, TRUE);
  gclue_client_complete_start(client, invocation);
  // The Start call itself has been answered by now; what never arrives is a location.
  if (options_.start == Start::NeverAnswer) return;
  // Made on the first fix and kept, so a later Start announces the same object again.
  if (!s.location) {
    s.location = gclue_location_skeleton_new();
    gclue_location_set_latitude(s.location, options_.latitude);
    gclue_location_set_longitude(s.location, options_.longitude);
    gclue_location_set_accuracy(s.location, options_.accuracy);
    // GeoClue's value for an unknown altitude.
    gclue_location_set_altitude(s.location, -G_MAXDOUBLE);
    // Seconds and microseconds: 1767225600 and 500000 make 1767225600.5.
    gclue_location_set_timestamp(s.location, g_variant_new("(tt)", guint64{1767225600}, guint64{500000}));
    g_dbus_interface_skeleton_export(G_DBUS_INTERFACE_SKELETON(s.location), s.connection, kLocationPath, nullptr);
  }
  // The location is exported before its path is announced, so a listener that follows the path
  // finds the object.
  gclue_client_set_location(client, kLocationPath);
  gclue_client_emit_location_updated(client, "/", kLocationPath);
}

void FakeGeoClue::serve() {
  context_ = g_main_context_new();
  // Must come before the connection and the exports, because GDBus delivers calls in the context
  // that is the thread's default at export.
  g_main_context_push_thread_default(context_);
  State s{this};
  // A connection of the fake's own, not the process-wide shared one, so the code under test talks
  // to it as to another process.
  s.connection = g_dbus_connection_new_for_address_sync(
      PrivateSystemBus::address().c_str(),
      static_cast<GDBusConnectionFlags>(G_DBUS_CONNECTION_FLAGS_AUTHENTICATION_CLIENT |
                                        G_DBUS_CONNECTION_FLAGS_MESSAGE_BUS_CONNECTION),
      nullptr, nullptr, nullptr);
  s.client = gclue_client_skeleton_new();
  gclue_client_set_location(s.client, "/");
  g_signal_connect(s.client, "handle-start", G_CALLBACK(+[](GClueClient* client, GDBusMethodInvocation* invocation,
                                                            gpointer data) -> gboolean {
    static_cast<State*>(data)->fake->answerStart(*static_cast<State*>(data), client, invocation);
    return TRUE;
  }), &s);
  g_signal_connect(s.client, "handle-stop", G_CALLBACK(onStop), nullptr);
  g_dbus_interface_skeleton_export(G_DBUS_INTERFACE_SKELETON(s.client), s.connection, kClientPath, nullptr);
  s.manager = gclue_manager_skeleton_new();
  gclue_manager_set_available_accuracy_level(s.manager, options_.availableAccuracy);
  g_signal_connect(s.manager, "handle-get-client", G_CALLBACK(onGetClient), nullptr);
  g_signal_connect(s.manager, "handle-create-client", G_CALLBACK(onGetClient), nullptr);
  g_signal_connect(s.manager, "handle-delete-client", G_CALLBACK(onDeleteClient), nullptr);
  g_dbus_interface_skeleton_export(G_DBUS_INTERFACE_SKELETON(s.manager), s.connection,
                                   "/org/freedesktop/GeoClue2/Manager", nullptr);
  // The name is requested after the exports, so whoever sees it finds the objects in place.
  GVariant* owned = g_dbus_connection_call_sync(
      s.connection, "org.freedesktop.DBus", "/org/freedesktop/DBus", "org.freedesktop.DBus", "RequestName",
      g_variant_new("(su)", "org.freedesktop.GeoClue2", 4u), G_VARIANT_TYPE("(u)"), G_DBUS_CALL_FLAGS_NONE, 2000,
      nullptr, nullptr);
  if (owned) g_variant_unref(owned);
  loop_ = g_main_loop_new(context_, FALSE);
  // Set last, so that a constructor which sees it true also sees the context and the loop.
  ready_ = owned != nullptr;
  g_main_loop_run(loop_);
  // Leave the bus: unexport, drop the name with the connection.
  for (GDBusInterfaceSkeleton* skeleton : {G_DBUS_INTERFACE_SKELETON(s.manager), G_DBUS_INTERFACE_SKELETON(s.client),
                                           s.location ? G_DBUS_INTERFACE_SKELETON(s.location) : nullptr}) {
    if (!skeleton) continue;
    g_dbus_interface_skeleton_unexport(skeleton);
    g_object_unref(skeleton);
  }
  // Closing gives up the bus name, so the next test starts without a GeoClue.
  g_dbus_connection_close_sync(s.connection, nullptr, nullptr);
  g_object_unref(s.connection);
  g_main_loop_unref(loop_);
  g_main_context_pop_thread_default(context_);
  g_main_context_unref(context_);
}

}  // namespace nocturo::testing
