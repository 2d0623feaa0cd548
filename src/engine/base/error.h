#pragma once

#include <fmt/core.h>

#include <stdexcept>

namespace dw {

// Something asked for cannot be done. The message is one line that names the file and the place
// where there are any, fit to be shown to whoever has to mend it.
class Error : public std::runtime_error {
 public:
  template <class... Args>
  explicit Error(fmt::format_string<Args...> format, Args&&... args)
      : std::runtime_error(fmt::format(format, std::forward<Args>(args)...)) {}
};

// An error that the program cannot run on from. It is not absorbed as a fault: it reaches main,
// which shows the message and exits without running the quit callbacks, so nothing is saved.
class FatalError : public Error {
 public:
  using Error::Error;
};

}  // namespace dw
