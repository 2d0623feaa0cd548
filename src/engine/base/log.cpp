/*
 * Sends every log line to an optional file and to the registered listeners. One mutex guards both,
 * so lines from several threads reach them one at a time. Lines written before OpenLogFile
 * succeeds reach the listeners only.
 */
#include "engine/base/log.h"

#include <spdlog/logger.h>
#include <spdlog/sinks/rotating_file_sink.h>

#include <mutex>
#include <vector>

namespace dw {
namespace {

constexpr size_t kLargestFile = 8 << 20;

struct Outputs {
  std::mutex mutex;
  std::unique_ptr<spdlog::logger> file;
  std::vector<const LogListener::Callback*> listeners;
};

// Never destroyed, so that destructors of other statics may still log.
Outputs& TheOutputs() {
  static auto* outputs = new Outputs;
  return *outputs;
}

spdlog::level::level_enum FileLevel(LogLevel level) {
  if (level == LogLevel::Info) return spdlog::level::info;
  return level == LogLevel::Warning ? spdlog::level::warn : spdlog::level::err;
}

}  // namespace

void OpenLogFile(const std::filesystem::path& file) {
  // The single-threaded sink does no locking of its own and relies on the mutex in WriteLog.
  auto sink = std::make_shared<spdlog::sinks::rotating_file_sink_st>(file, kLargestFile, 1, true);
  auto logger = std::make_unique<spdlog::logger>("", std::move(sink));
  logger->set_pattern("%H:%M:%S.%e %L %v");
  logger->flush_on(spdlog::level::info);
  logger->set_error_handler([](const std::string&) {});  // a full disk loses lines, nothing more

  // The logger is complete before it is swapped in, so a throw above leaves the previous log in
  // use.
  const std::lock_guard lock(TheOutputs().mutex);
  TheOutputs().file = std::move(logger);
}

void WriteLog(LogLevel level, std::string_view line) {
  Outputs& outputs = TheOutputs();
  const std::lock_guard lock(outputs.mutex);
  if (outputs.file) outputs.file->log(FileLevel(level), spdlog::string_view_t(line));
  // Callbacks run with the mutex held, so one that creates or destroys a LogListener would
  // deadlock.
  for (const auto* listener : outputs.listeners) (*listener)(level, line);
}

LogListener::LogListener(Callback callback) : callback_(std::move(callback)) {
  const std::lock_guard lock(TheOutputs().mutex);
  // The address stays valid because a listener cannot be copied.
  TheOutputs().listeners.push_back(&callback_);
}

LogListener::~LogListener() {
  const std::lock_guard lock(TheOutputs().mutex);
  std::erase(TheOutputs().listeners, &callback_);
}

}  // namespace dw
