// The log goes to a file and to listeners, never to the terminal. A line at the error level is
// only a line: see fault.h for what fails a test.
#pragma once

#include <fmt/core.h>

#include <filesystem>
#include <functional>
#include <string_view>

namespace dw {

enum class LogLevel { Info, Warning, Error };

// Starts a new log at `file`, keeping the last one beside it. Throws when it cannot be written.
void OpenLogFile(const std::filesystem::path& file);
void WriteLog(LogLevel level, std::string_view line);

template <class... Args>
void LogInfo(fmt::format_string<Args...> format, Args&&... args) {
  WriteLog(LogLevel::Info, fmt::format(format, std::forward<Args>(args)...));
}

template <class... Args>
void LogWarning(fmt::format_string<Args...> format, Args&&... args) {
  WriteLog(LogLevel::Warning, fmt::format(format, std::forward<Args>(args)...));
}

template <class... Args>
void LogError(fmt::format_string<Args...> format, Args&&... args) {
  WriteLog(LogLevel::Error, fmt::format(format, std::forward<Args>(args)...));
}

// Hears every line while it exists. Its callback must not log.
class LogListener {
 public:
  using Callback = std::function<void(LogLevel, std::string_view)>;

  explicit LogListener(Callback callback);
  ~LogListener();
  LogListener(const LogListener&) = delete;
  LogListener& operator=(const LogListener&) = delete;

 private:
  Callback callback_;
};

}  // namespace dw
