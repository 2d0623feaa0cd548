/*
 * Runs a real HTTP or HTTPS server on a thread of its own and gives canned replies. Serve fills a
 * map by path, Answer looks each request up there and records it, and Requests returns a copy of
 * the record. One mutex guards map and record, since the server's threads and the test's share
 * them. The flag that Release sets is atomic instead, because Send polls it without the lock.
 */
#include "support/loopback_server.h"

#include <fmt/core.h>
#include <httplib.h>

#include "support/support.h"

namespace dw::test {
namespace {

using namespace std::chrono_literals;

constexpr char kAddress[] = "127.0.0.1";

// The issuer is the subject itself and the key signs its own certificate, so a client that checks
// the chain finds no known authority. It is valid from an hour ago to an hour ahead.
std::unique_ptr<httplib::Server> SelfSignedServer() {
  const std::unique_ptr<EVP_PKEY, void (*)(EVP_PKEY*)> key(EVP_EC_gen("P-256"), EVP_PKEY_free);
  const std::unique_ptr<X509, void (*)(X509*)> certificate(X509_new(), X509_free);
  X509_NAME* name = X509_get_subject_name(certificate.get());
  X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC,
                             reinterpret_cast<const unsigned char*>(kAddress), -1, -1, 0);
  X509_set_issuer_name(certificate.get(), name);
  X509_gmtime_adj(X509_getm_notBefore(certificate.get()), -3600);
  X509_gmtime_adj(X509_getm_notAfter(certificate.get()), 3600);
  X509_set_pubkey(certificate.get(), key.get());
  X509_sign(certificate.get(), key.get(), EVP_sha256());
  return std::make_unique<httplib::SSLServer>(certificate.get(), key.get());
}

}  // namespace

class LoopbackServer::Implementation {
 public:
  explicit Implementation(Security security)
      : server_(security == Security::Plain ? std::make_unique<httplib::Server>()
                                            : SelfSignedServer()) {
    // Keeps a client that honours this variable from sending loopback requests to a proxy set in
    // the environment.
    setenv("no_proxy", kAddress, 1);
    const auto answer = [this](const auto& request, auto& response) { Answer(request, response); };
    server_->Get(".*", answer).Post(".*", answer).set_keep_alive_max_count(1);
    // The system picks a free port, so servers running side by side do not collide. Binding before
    // the thread starts makes the origin complete when the constructor returns.
    origin = fmt::format("{}://{}:{}", security == Security::Plain ? "http" : "https", kAddress,
                         server_->bind_to_any_port(kAddress));
    thread_ = std::thread([this] { server_->listen_after_bind(); });
    while (!server_->is_running()) std::this_thread::sleep_for(1ms);
  }

  ~Implementation() {
    // Must come before the join: a Held reply would otherwise keep its worker waiting, and the
    // server's thread with it.
    released = true;
    server_->stop();
    thread_.join();
  }

  std::string origin;
  std::atomic<bool> released = false;
  std::mutex mutex;  // for the next two
  std::map<std::string, Reply> replies;
  std::vector<Received> received;

 private:
  void Answer(const httplib::Request& request, httplib::Response& response) {
    const std::lock_guard lock(mutex);
    received.push_back(
        {request.method, request.target, request.get_header_value("Content-Type"), request.body});
    // Looked up by path without the query, though the record keeps the query. Testing first stops
    // operator[] from adding an entry for an unknown path.
    const Reply reply =
        replies.contains(request.path) ? replies[request.path] : Reply{.status = 404};
    response.status = reply.status;
    // A redirect goes before any body, and set_redirect puts its own 302 in place of the status
    // above.
    if (!reply.redirectTo.empty()) return response.set_redirect(reply.redirectTo);
    if (reply.body.empty()) return;
    // The provider runs after Answer has returned, so it owns a copy of the reply and holds no
    // lock: Serve and Requests still work while a reply is Held.
    response.set_content_provider(
        reply.body.size(), "application/octet-stream",
        [this, reply](size_t, size_t, httplib::DataSink& sink) { return Send(reply, sink); });
  }

  // A body of 5 bytes goes out as 2 and then 3. For CutOff, false ends the transfer short of the
  // full length already announced.
  bool Send(const Reply& reply, httplib::DataSink& sink) const {
    const size_t half = reply.body.size() / 2;
    sink.write(reply.body.data(), half);
    while (reply.delivery == Delivery::Held && !released) std::this_thread::sleep_for(1ms);
    return reply.delivery != Delivery::CutOff &&
           sink.write(reply.body.data() + half, reply.body.size() - half);
  }

  std::unique_ptr<httplib::Server> server_;
  std::thread thread_;
};

LoopbackServer::LoopbackServer(Security security)
    : implementation_(std::make_unique<Implementation>(security)) {}

LoopbackServer::~LoopbackServer() = default;

std::string LoopbackServer::Url(const std::string& path) const {
  return implementation_->origin + path;
}

void LoopbackServer::Serve(const std::string& path, Reply reply) {
  const std::lock_guard lock(implementation_->mutex);
  implementation_->replies[path] = std::move(reply);
}

// Lasts for the server's life: Held replies asked for later are not held either.
void LoopbackServer::Release() { implementation_->released = true; }

std::vector<LoopbackServer::Received> LoopbackServer::Requests() const {
  const std::lock_guard lock(implementation_->mutex);
  return implementation_->received;
}

// The condition is tested before the deadline, so one that already holds succeeds without a frame,
// even with a limit of 0.
bool StepUntilAnswered(const std::function<bool()>& condition, double seconds) {
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
  while (!condition()) {
    if (std::chrono::steady_clock::now() >= deadline) return false;
    std::this_thread::sleep_for(1ms);
    StepFrames();
  }
  return true;
}

}  // namespace dw::test
