/*
 * Runs web requests on one shared curl multi handle. Constructing a request builds a Transfer,
 * which sets up a curl handle and joins the pool, yet nothing is sent until PollAll. There curl
 * passes incoming bytes to Receive, which fills the request's body, and Finish records the outcome
 * and destroys the Transfer, whose absence marks the request as done. Dropping a request earlier
 * destroys its Transfer too, which takes the handle out of the pool.
 */
#include "engine/io/http.h"

#include <curl/curl.h>
#include <fmt/core.h>

#include <algorithm>

namespace dw {
namespace {

constexpr long kConnectSeconds = 15;
constexpr long kStallSeconds = 30;
constexpr long kMostRedirects = 5;
constexpr long kReceiveBuffer = 512 << 10;  // it is emptied only once a frame
constexpr int kFirstErrorStatus = 400;

// Made by the first request, so that a game that makes none pays nothing. Never destroyed, since
// requests may be held by statics.
CURLM* pool = nullptr;

}  // namespace

class HttpRequest::Transfer {
 public:
  Transfer(HttpRequest& request, const std::string& url, HttpOptions options)
      : request_(request), largestBody_(options.largestBody), handle_(curl_easy_init()) {
    Set(CURLOPT_URL, url.c_str());
    Set(CURLOPT_PROTOCOLS_STR, "http,https");
    Set(CURLOPT_DEFAULT_PROTOCOL, "https");
    Set(CURLOPT_FOLLOWLOCATION, 1L);
    Set(CURLOPT_MAXREDIRS, kMostRedirects);
    // A request that starts over https, or names no scheme, may not be redirected to plain http.
    Set(CURLOPT_REDIR_PROTOCOLS_STR, url.starts_with("http:") ? "http,https" : "https");
    Set(CURLOPT_SSL_VERIFYPEER, 1L);
    Set(CURLOPT_SSL_VERIFYHOST, 2L);

    // 2.5 becomes 2500; with 0 there is no overall limit, and the connect and stall limits below
    // still apply.
    Set(CURLOPT_TIMEOUT_MS, static_cast<long>(options.timeoutSeconds * 1000));
    Set(CURLOPT_CONNECTTIMEOUT, kConnectSeconds);
    Set(CURLOPT_LOW_SPEED_LIMIT, 1L);
    Set(CURLOPT_LOW_SPEED_TIME, kStallSeconds);
    Set(CURLOPT_NOSIGNAL, 1L);
    Set(CURLOPT_QUICK_EXIT, 1L);  // giving up must not wait for a slow name look-up

    Set(CURLOPT_BUFFERSIZE, kReceiveBuffer);
    Set(CURLOPT_ERRORBUFFER, detail_);
    Set(CURLOPT_PRIVATE, this);
    Set(CURLOPT_WRITEDATA, this);
    Set(CURLOPT_WRITEFUNCTION, &Transfer::Receive);
    if (!pool) pool = curl_multi_init();
    curl_multi_add_handle(pool, handle_);
  }

  ~Transfer() {
    // The handle leaves the pool before it is freed, and the header list goes last because curl
    // uses it without copying it.
    curl_multi_remove_handle(pool, handle_);
    curl_easy_cleanup(handle_);
    curl_slist_free_all(headers_);
  }
  Transfer(const Transfer&) = delete;
  Transfer& operator=(const Transfer&) = delete;

  void Attach(const std::string& contentType, const std::string& body) {
    headers_ = curl_slist_append(nullptr, ("Content-Type: " + contentType).c_str());
    Set(CURLOPT_HTTPHEADER, headers_);
    // The size has to be set first: the next call copies that many bytes, zero bytes included, so
    // `body` need not outlive this function.
    Set(CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(body.size()));
    Set(CURLOPT_COPYPOSTFIELDS, body.data());
    Set(CURLOPT_POSTREDIR, long{CURL_REDIR_POST_ALL});  // as a GET it would lose its body
  }

  // Destroys this transfer.
  void Finish(CURLcode result) {
    long status = 0;
    curl_easy_getinfo(handle_, CURLINFO_RESPONSE_CODE, &status);
    request_.status_ = static_cast<int>(status);
    // Tested first, since refusing the bytes makes curl report a write error, which would hide the
    // real reason.
    if (tooLarge_) {
      request_.error_ = fmt::format("the answer is larger than {} bytes", largestBody_);
    } else if (result != CURLE_OK) {
      request_.error_ = detail_[0] ? detail_ : curl_easy_strerror(result);
    } else if (status >= kFirstErrorStatus) {
      request_.error_ = fmt::format("HTTP status {}", status);
    } else {
      request_.progress_ = 1;
    }
    // This deletes the object itself, so no member may be touched afterwards.
    request_.transfer_.reset();
  }

 private:
  template <class Value>
  void Set(CURLoption option, Value value) {
    curl_easy_setopt(handle_, option, value);
  }

  // Curl calls this for each piece of the answer; the unnamed size is always 1. With a limit of
  // 4194304 and 4000000 bytes held, 200000 more would make 4200000, so the piece is dropped and
  // the transfer fails.
  static size_t Receive(char* bytes, size_t, size_t count, void* transfer) {
    Transfer& self = *static_cast<Transfer*>(transfer);
    std::string& body = self.request_.body_;
    self.tooLarge_ = body.size() + count > self.largestBody_;
    if (self.tooLarge_) return CURL_WRITEFUNC_ERROR;
    body.append(bytes, count);

    curl_off_t length = 0;
    curl_easy_getinfo(self.handle_, CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &length);
    if (length > 0) self.request_.progress_ = std::min(1.f, 1.f * body.size() / length);
    return count;
  }

  HttpRequest& request_;
  size_t largestBody_;
  CURL* handle_;
  curl_slist* headers_ = nullptr;
  char detail_[CURL_ERROR_SIZE] = "";
  bool tooLarge_ = false;
};

HttpRequest::HttpRequest(const std::string& url, HttpOptions options)
    : transfer_(std::make_unique<Transfer>(*this, url, options)) {}

HttpRequest::~HttpRequest() = default;

std::shared_ptr<HttpRequest> HttpRequest::Get(const std::string& url, HttpOptions options) {
  return std::shared_ptr<HttpRequest>(new HttpRequest(url, options));
}

std::shared_ptr<HttpRequest> HttpRequest::Post(const std::string& url,
                                               const std::string& contentType,
                                               const std::string& body, HttpOptions options) {
  std::shared_ptr<HttpRequest> request(new HttpRequest(url, options));
  // Joining the pool first does no harm, as curl starts on the request only in PollAll.
  request->transfer_->Attach(contentType, body);
  return request;
}

void HttpRequest::PollAll() {
  if (!pool) return;
  int remaining = 0;
  curl_multi_perform(pool, &remaining);
  while (const CURLMsg* message = curl_multi_info_read(pool, &remaining)) {
    if (message->msg != CURLMSG_DONE) continue;
    void* transfer = nullptr;
    curl_easy_getinfo(message->easy_handle, CURLINFO_PRIVATE, &transfer);
    // Finish takes the handle out of the pool, which invalidates `message`, so the result is
    // passed by value.
    static_cast<Transfer*>(transfer)->Finish(message->data.result);
  }
}

}  // namespace dw
