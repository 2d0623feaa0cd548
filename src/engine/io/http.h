// Web requests that never block a frame. Only http and https are spoken, certificates are verified,
// and a request that nobody holds any more is abandoned.
//
//   const auto request = HttpRequest::Get(url, {.timeoutSeconds = 2});
//   while (!request->IsDone()) co_await NextFrame();
#pragma once

#include <memory>
#include <string>

namespace dw {

struct HttpOptions {
  // Of the wall clock, for the whole request. With 0 it fails only when it stalls.
  double timeoutSeconds = 30;
  size_t largestBody = 4 << 20;
};

// Main thread only. It changes only at the start of a frame, never inside the call that makes it.
class HttpRequest {
 public:
  static std::shared_ptr<HttpRequest> Get(const std::string& url, HttpOptions options = {});
  static std::shared_ptr<HttpRequest> Post(const std::string& url, const std::string& contentType,
                                           const std::string& body, HttpOptions options = {});
  ~HttpRequest();

  bool IsDone() const { return !transfer_; }
  bool Succeeded() const { return IsDone() && error_.empty(); }
  // Empty unless it failed. A status of 400 or more is a failure too.
  const std::string& ErrorText() const { return error_; }
  // 0 when no answer came.
  int Status() const { return status_; }
  const std::string& Body() const { return body_; }
  // In [0, 1]. It stays 0 until the end when the server names no length.
  float Progress() const { return progress_; }

  // For the frame loop.
  static void PollAll();

 private:
  class Transfer;

  HttpRequest(const std::string& url, HttpOptions options);

  std::unique_ptr<Transfer> transfer_;
  std::string error_;
  std::string body_;
  int status_ = 0;
  float progress_ = 0;
};

}  // namespace dw
