// How the platform calls the game: by the name of a node and of a method, with one text.
#pragma once

#include <string>
#include <string_view>

namespace dw {

// A second base for the components that such messages are meant for.
class MessageReceiver {
 public:
  // False for a method that it does not have.
  virtual bool OnPlatformMessage(std::string_view method, const std::string& argument) = 0;

 protected:
  ~MessageReceiver() = default;
};

// Queues a message for the start of the next frame, in order, also at time scale 0. May be called
// from any thread.
void PostMessage(std::string node, std::string method, std::string argument = "");

// Hands it at once to the receivers on the first live node of that name. When none takes it, that
// is logged and the result is false. Only for tasks that already run between frames.
bool DeliverMessage(std::string_view node, std::string_view method,
                    const std::string& argument = "");

}  // namespace dw
