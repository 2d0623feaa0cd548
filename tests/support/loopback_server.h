// A web server on 127.0.0.1 for one test. Link `test_server`.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace dw::test {

class LoopbackServer {
 public:
  enum class Delivery {
    Whole,
    CutOff,  // the connection drops half way through the body
    Held     // the second half waits for Release
  };

  struct Reply {
    std::string body;
    int status = 200;
    Delivery delivery = Delivery::Whole;
    std::string redirectTo;
  };

  struct Received {
    std::string method;
    std::string target;  // with its query
    std::string contentType;
    std::string body;
  };

  enum class Security { Plain, SelfSigned };

  explicit LoopbackServer(Security security = Security::Plain);
  ~LoopbackServer();

  // For a path that begins with "/".
  std::string Url(const std::string& path) const;
  // Answers every later GET or POST of that path. Any other path is a 404.
  void Serve(const std::string& path, Reply reply);
  void Release();
  std::vector<Received> Requests() const;

 private:
  class Implementation;
  std::unique_ptr<Implementation> implementation_;
};

// Like StepUntil, but its limit is of the wall clock, at whose pace a network moves. It leaves a
// millisecond between frames.
[[nodiscard]] bool StepUntilAnswered(const std::function<bool()>& condition, double seconds = 20);

}  // namespace dw::test
