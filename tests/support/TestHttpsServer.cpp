#include "support/TestHttpsServer.hpp"

#include <httplib.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <stdexcept>

namespace nocturo::testing {
namespace {

struct Certificate {
  std::string dir, cert, key;
};

Certificate makeCertificate(const std::string& name) {
  auto dir = std::filesystem::temp_directory_path() /
             ("nocturo-cert-" + name + "-" + std::to_string(::getpid()));
  std::filesystem::create_directories(dir);
  Certificate c{dir.string(), (dir / "cert.pem").string(), (dir / "key.pem").string()};
  std::string command =
      "openssl req -x509 -newkey ec -pkeyopt ec_paramgen_curve:prime256v1 -nodes -days 2 "
      "-subj /CN=localhost -addext subjectAltName=IP:127.0.0.1,DNS:localhost -keyout '" + c.key +
      "' -out '" + c.cert + "' >/dev/null 2>&1";
  if (std::system(command.c_str()) != 0) throw std::runtime_error("openssl could not make a test certificate");
  return c;
}

// Made at the first call and kept for the process, so that all servers of a test run share one
// certificate and caFile() fits each of them.
const Certificate& serverCertificate() {
  static Certificate c = makeCertificate("server");
  return c;
}

}  // namespace

struct TestHttpsServer::Impl {
  Impl() : server(serverCertificate().cert.c_str(), serverCertificate().key.c_str()) {}
  httplib::SSLServer server;
  std::thread thread;
  int port = 0;
  mutable std::mutex mutex;
  std::map<std::string, Route> routes;
  std::map<std::string, std::string> redirects;
  std::map<std::string, int> hits;
  std::map<std::string, std::vector<std::string>> targets;

  void answer(const httplib::Request& request, httplib::Response& response);
};

void TestHttpsServer::Impl::answer(const httplib::Request& request, httplib::Response& response) {
  Route r;
  {
    std::lock_guard lock(mutex);
    ++hits[request.path];
    targets[request.path].push_back(request.target);
    auto it = routes.find(request.path);
    if (it == routes.end()) {
      response.status = 404;
      response.set_content("no such route", "text/plain");
      return;
    }
    r = it->second;
  }
  if (r.delayMs) std::this_thread::sleep_for(std::chrono::milliseconds(r.delayMs));
  response.status = r.status;
  if (r.status == 302) {
    std::lock_guard lock(mutex);
    if (auto to = redirects.find(request.path); to != redirects.end()) response.set_header("Location", to->second);
  }
  if (r.chunkCount <= 1 && !r.closeMidBody) {
    response.set_content(r.body, r.contentType.c_str());
    return;
  }
  auto body = std::make_shared<std::string>(r.body);
  size_t pieces = static_cast<size_t>(std::max(r.closeMidBody ? 2 : 1, r.chunkCount));
  size_t chunk = std::max<size_t>(1, body->size() / pieces);
  response.set_content_provider(body->size(), r.contentType.c_str(),
      [body, chunk, r](size_t offset, size_t, httplib::DataSink& sink) {
        if (r.closeMidBody && offset >= body->size() / 2) return false;  // drops the connection
        if (r.chunkDelayMs) std::this_thread::sleep_for(std::chrono::milliseconds(r.chunkDelayMs));
        size_t n = std::min(chunk, body->size() - offset);
        sink.write(body->data() + offset, n);
        return true;
      });
}

TestHttpsServer::TestHttpsServer() : impl_(std::make_unique<Impl>()) {
  // One request per connection, so that stopping never waits on an idle keep-alive.
  impl_->server.set_keep_alive_max_count(1);
  impl_->server.set_keep_alive_timeout(1);
  impl_->server.Get(".*", [this](const httplib::Request& q, httplib::Response& s) { impl_->answer(q, s); });
  // The system picks a free port, which is known from here on, before any client asks for
  // baseUrl().
  impl_->port = impl_->server.bind_to_any_port("127.0.0.1");
  if (impl_->port <= 0) throw std::runtime_error("test server could not bind 127.0.0.1");
  impl_->thread = std::thread([this] { impl_->server.listen_after_bind(); });
  // Waits up to about a second for the thread to begin serving.
  for (int i = 0; i < 500 && !impl_->server.is_running(); ++i)
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
}

TestHttpsServer::~TestHttpsServer() {
  impl_->server.stop();
  // The thread uses impl_, so it has to end before the members are destroyed.
  if (impl_->thread.joinable()) impl_->thread.join();
}

void TestHttpsServer::redirect(const std::string& path, const std::string& location) {
  {
    std::lock_guard lock(impl_->mutex);
    impl_->redirects[path] = location;
  }
  route(path, Route{302, ""});
}

void TestHttpsServer::route(const std::string& path, Route route) {
  std::lock_guard lock(impl_->mutex);
  impl_->routes[path] = std::move(route);
}

std::string TestHttpsServer::baseUrl() const {
  return "https://127.0.0.1:" + std::to_string(impl_->port) + "/";
}

const std::string& TestHttpsServer::caFile() { return serverCertificate().cert; }

WebOptions TestHttpsServer::trustingOptions(long totalTimeoutMs) {
  WebOptions options;
  options.caFile = caFile();
  options.totalTimeoutMs = totalTimeoutMs;
  return options;
}

// Names the same hosts as the server's certificate but has a key of its own, so a client that
// trusts just this one fails on the signature and not on the host name.
const std::string& TestHttpsServer::otherCaFile() {
  static Certificate other = makeCertificate("other");
  return other.cert;
}

int TestHttpsServer::hits(const std::string& path) const {
  std::lock_guard lock(impl_->mutex);
  auto it = impl_->hits.find(path);
  return it == impl_->hits.end() ? 0 : it->second;
}

std::vector<std::string> TestHttpsServer::targets(const std::string& path) const {
  std::lock_guard lock(impl_->mutex);
  auto it = impl_->targets.find(path);
  return it == impl_->targets.end() ? std::vector<std::string>{} : it->second;
}

}  // namespace nocturo::testing
