#include "adlib/analytics_collector.h"

#include <algorithm>
#include <mutex>
#include <random>

#include "adlib/remote_config.h"
#include "engine/base/clock.h"
#include "engine/base/error.h"
#include "engine/base/log.h"
#include "engine/base/text.h"
#include "engine/io/files.h"
#include "engine/io/http.h"
#include "engine/io/preferences.h"
#include "engine/io/url.h"
#include "engine/scene/node.h"
#include "engine/scene/scene.h"
#include "platform/host/host.h"

namespace dw {
namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

struct Entry {
  uint64_t id;  // tells a batch's own entries apart from those that came or went meanwhile
  std::string line;
};

struct Collector {
  std::string url;
  std::filesystem::path dataFolder;
  std::filesystem::path pendingFile;

  std::mutex pendingLock;
  std::vector<Entry> pending;
  uint64_t lastId = 0;
  std::mutex fileLock;

  std::optional<std::string> appVersion, appId, country, userId, apiLevel;
  std::optional<bool> isTv;

  bool initialized = false;
  bool uploading = false;
  bool flushing = false;
  double lastFlushTime = 0;
  float flushDelaySeconds = AppAnalyticsCollector::kBatchMaxDelaySeconds;
  bool retryAfterFailure = false;
  bool isTestData = false;
  bool logEventsToConsole = false;
  Ref<AppAnalyticsCollectorRunner> runner;
};

Collector& State() {
  static auto* collector = new Collector;
  return *collector;
}

std::string NewIdentifier() {
  static std::mt19937_64 generator{std::random_device{}()};
  return fmt::format("{:016x}{:016x}", generator(), generator());
}

void DropOldest(std::vector<Entry>& pending) {
  const auto excess =
      static_cast<std::ptrdiff_t>(pending.size()) - AppAnalyticsCollector::kMaxPending;
  if (excess > 0) pending.erase(pending.begin(), pending.begin() + excess);
}

// Whole, through a temporary file, so that a cut-short write leaves the old file.
void RewritePendingFile() {
  std::string text;
  {
    const std::scoped_lock lock(State().pendingLock);
    if (!State().pending.empty()) {
      text.reserve(kByteOrderMark.size() + State().pending.size() * 256);
      text += kByteOrderMark;
      for (const Entry& entry : State().pending) {
        text += entry.line;
        text += '\n';
      }
    }
  }
  const std::scoped_lock lock(State().fileLock);
  if (text.empty()) {
    std::error_code error;
    std::filesystem::remove(State().pendingFile, error);
    if (error)
      throw Error("{}: cannot be removed: {}", State().pendingFile.string(), error.message());
    return;
  }
  WriteFile(State().pendingFile, text);
}

void LoadPendingFile() {
  Collector& state = State();
  {
    const std::scoped_lock lock(state.pendingLock);
    state.pending.clear();
  }
  try {
    if (!std::filesystem::exists(state.pendingFile)) return;
    std::string text = ReadFile(state.pendingFile);
    if (text.starts_with(kByteOrderMark)) text.erase(0, kByteOrderMark.size());
    bool rewrite = false;
    std::vector<Entry> loaded;
    for (std::string_view line : Split(text, '\n')) {
      line = Trim(line);  // also takes the carriage return of another kind of line ending
      if (line.empty()) continue;
      try {
        const Json event = Json::Parse(line);
        if (!event.IsObject()) throw Error("it is no event");
      } catch (const Error& error) {
        // A line that a write cut short would otherwise block every batch that holds it.
        LogWarning("[AppAnalyticsCollector] dropped a damaged pending line: {}", error.what());
        rewrite = true;
        continue;
      }
      loaded.push_back({++state.lastId, std::string(line)});
    }
    const size_t before = loaded.size();
    DropOldest(loaded);
    rewrite = rewrite || loaded.size() != before;
    {
      const std::scoped_lock lock(state.pendingLock);
      state.pending = std::move(loaded);
    }
    if (rewrite) RewritePendingFile();
  } catch (const Error& error) {
    LogWarning("[AppAnalyticsCollector] load pending failed: {}", error.what());
  }
}

Host* CurrentHost() { return Host::Current(); }

const std::string& UserId() {
  Collector& state = State();
  if (!state.userId) {
    std::string id = preferences::GetString(AppAnalyticsCollector::kUserIdPrefsKey);
    if (id.empty()) {
      id = NewIdentifier();
      preferences::SetString(AppAnalyticsCollector::kUserIdPrefsKey, id);
      preferences::Flush();
    }
    state.userId = id;
  }
  return *state.userId;
}

const std::string& ApiLevel() {
  Collector& state = State();
  if (!state.apiLevel) {
    state.apiLevel = "0";
    if (Host* host = CurrentHost()) {
      try {
        state.apiLevel = std::to_string(host->ApiLevel());
      } catch (const std::exception& error) {
        LogWarning("[AppAnalyticsCollector] get api level failed: {}", error.what());
      }
    }
  }
  return *state.apiLevel;
}

const std::string& Country() {
  Collector& state = State();
  if (!state.country) {
    std::string country;
    if (Host* host = CurrentHost()) {
      try {
        country = host->Country();
      } catch (const std::exception& error) {
        LogWarning("[AppAnalyticsCollector] get country failed: {}", error.what());
      }
    }
    if (country.empty()) country = "XX";
    LogInfo("[AppAnalyticsCollector] get country code= {}", country);
    state.country = country;
  }
  return *state.country;
}

const std::string& AppId() {
  Collector& state = State();
  if (!state.appId) state.appId = CurrentHost() ? CurrentHost()->PackageName() : std::string();
  return *state.appId;
}

const std::string& AppVersion() {
  Collector& state = State();
  if (!state.appVersion) {
    state.appVersion = CurrentHost() ? CurrentHost()->AppVersion() : std::string();
  }
  return *state.appVersion;
}

// Clears the marks of a loop however it ends, also when a fault stops it.
struct LoopMarks {
  ~LoopMarks() {
    State().uploading = false;
    State().flushing = false;
  }
};

}  // namespace

void AppAnalyticsCollector::Configure(std::string url, std::filesystem::path dataFolder) {
  State().url = std::move(url);
  State().dataFolder = std::move(dataFolder);
}

const std::string& AppAnalyticsCollector::Url() { return State().url; }

bool AppAnalyticsCollector::UploadsPossible() { return IsWebUrl(State().url); }

Json AppAnalyticsCollector::NewEvent(std::string_view eventName) {
  Json event = Json::Object{};
  event["event_name"] = std::string(eventName);
  return event;
}

void AppAnalyticsCollector::Track(std::string_view eventName,
                                  const std::function<void(Json&)>& fillFields) {
  Json event = NewEvent(eventName);
  if (fillFields) fillFields(event);
  CollectEvent(std::move(event));
}

void AppAnalyticsCollector::CollectEvent(Json event) {
  if (event.IsNull()) return;
  Initialize();
  Collector& state = State();
  try {
    event["event_id"] = NewIdentifier();
    event["user_id"] = UserId();
    event["timestamp"] = Calendar::UtcMilliseconds();
    event["app_id"] = AppId();
    event["app_version"] = AppVersion();
    event["api_level"] = ApiLevel();
    event["is_tv"] = IsTv();
    event["param_version"] = ImmersiveAdRemoteConfig::AppliedVersion();
    event["country"] = Country();
    event["is_test"] = state.isTestData;
    std::string line = event.Dump();
    if (state.logEventsToConsole) LogInfo("[AppAnalyticsCollector] collect {}", line);
    {
      const std::scoped_lock lock(state.pendingLock);
      state.pending.push_back({++state.lastId, std::move(line)});
      DropOldest(state.pending);
    }
    RewritePendingFile();
    RequestFlush();
  } catch (const std::exception& error) {
    LogWarning("[AppAnalyticsCollector] collect failed: {}", error.what());
  }
}

void AppAnalyticsCollector::Initialize() {
  Collector& state = State();
  if (state.initialized) return;
  state.initialized = true;
  state.pendingFile = state.dataFolder / kPendingFileName;
  LoadPendingFile();
  state.lastFlushTime = Time::Real();
  state.flushDelaySeconds = kBatchMaxDelaySeconds;
}

void AppAnalyticsCollector::RequestFlush() {
  Initialize();
  Collector& state = State();
  if (!UploadsPossible() || state.uploading || state.flushing) return;
  state.flushing = true;
  AppAnalyticsCollectorRunner& runner = AppAnalyticsCollectorRunner::Ensure();
  runner.StartRoutine(FlushLoop(), "Flush");
  if (!runner.GetNode().IsLive()) state.flushing = false;
}

bool AppAnalyticsCollector::IsTv() {
  Collector& state = State();
  if (!state.isTv) {
    state.isTv = false;
    if (Host* host = CurrentHost()) {
      try {
        state.isTv = host->IsTv();
      } catch (const std::exception& error) {
        LogWarning("[AppAnalyticsCollector] detect tv failed: {}", error.what());
      }
    }
  }
  return *state.isTv;
}

void AppAnalyticsCollector::SetIsTestData(bool isTest) { State().isTestData = isTest; }
bool AppAnalyticsCollector::IsTestData() { return State().isTestData; }
void AppAnalyticsCollector::SetLogEventsToConsole(bool log) { State().logEventsToConsole = log; }

std::vector<std::string> AppAnalyticsCollector::Pending() {
  const std::scoped_lock lock(State().pendingLock);
  std::vector<std::string> lines;
  for (const Entry& entry : State().pending) lines.push_back(entry.line);
  return lines;
}

bool AppAnalyticsCollector::IsUploading() { return State().uploading; }
bool AppAnalyticsCollector::IsFlushing() { return State().flushing; }
std::filesystem::path AppAnalyticsCollector::PendingFile() { return State().pendingFile; }

void AppAnalyticsCollector::Reset() {
  Collector& state = State();
  if (state.runner) Destroy(&state.runner->GetNode());
  const std::scoped_lock lock(state.pendingLock);
  state.pending.clear();
  state.appVersion = state.appId = state.country = state.userId = state.apiLevel = std::nullopt;
  state.isTv = std::nullopt;
  state.initialized = state.uploading = state.flushing = state.retryAfterFailure = false;
  state.flushDelaySeconds = kBatchMaxDelaySeconds;
  state.isTestData = state.logEventsToConsole = false;
}

Routine AppAnalyticsCollector::FlushLoop() {
  Collector& state = State();
  const LoopMarks marks;
  for (;;) {
    size_t count = 0;
    {
      const std::scoped_lock lock(state.pendingLock);
      count = state.pending.size();
    }
    if (count == 0) break;
    // On game time, so that it stands still while play is frozen.
    if ((state.retryAfterFailure || count < size_t(kBatchMaxCount)) &&
        Time::Real() - state.lastFlushTime < state.flushDelaySeconds) {
      co_await GameSeconds(kFlushCheckSeconds);
      continue;
    }
    if (!UploadsPossible()) break;
    std::vector<uint64_t> ids;
    std::vector<std::string> lines;
    {
      const std::scoped_lock lock(state.pendingLock);
      for (const Entry& entry : state.pending) {
        if (ids.size() == size_t(kBatchMaxCount)) break;
        ids.push_back(entry.id);
        lines.push_back(entry.line);
      }
    }
    state.uploading = true;
    co_await Post(std::move(ids), std::move(lines));
    state.uploading = false;
  }
}

Routine AppAnalyticsCollector::Post(std::vector<uint64_t> ids, std::vector<std::string> lines) {
  Collector& state = State();
  if (!UploadsPossible() || ids.empty()) co_return;
  const auto failed = [&state] {
    state.lastFlushTime = Time::Real();
    state.flushDelaySeconds = kBatchRetryDelaySeconds;
    state.retryAfterFailure = true;
  };
  std::string body;
  try {
    Json events = Json::Array{};
    for (const std::string& line : lines) events.Append(Json::Parse(line));
    Json batch = Json::Object{};
    batch["events"] = std::move(events);
    body = batch.Dump();
  } catch (const std::exception& error) {
    LogWarning("[AppAnalyticsCollector] batch POST setup failed: {} count={} retryAfter={}s",
               error.what(), ids.size(), kBatchRetryDelaySeconds);
    failed();
    co_return;
  }
  const auto request = HttpRequest::Post(state.url, "application/json", body,
                                         {.timeoutSeconds = kRequestTimeoutSeconds});
  while (!request->IsDone()) co_await NextFrame();
  if (!request->Succeeded()) {
    LogWarning("[AppAnalyticsCollector] batch POST failed: {} code={} count={} retryAfter={}s",
               request->ErrorText(), request->Status(), ids.size(), kBatchRetryDelaySeconds);
    failed();
    co_return;
  }

  // Only the batch's own entries go: the cap may have pushed some out and others come in.
  size_t remaining = 0;
  {
    const std::scoped_lock lock(state.pendingLock);
    std::erase_if(state.pending,
                  [&ids](const Entry& entry) { return std::ranges::count(ids, entry.id) > 0; });
    remaining = state.pending.size();
  }
  try {
    RewritePendingFile();
  } catch (const std::exception& error) {
    // The file catches up at the next rewrite; uploads go on.
    LogWarning("[AppAnalyticsCollector] acknowledge failed: {}", error.what());
  }
  const bool rest = remaining >= 1 && remaining < size_t(kBatchMaxCount);
  state.lastFlushTime = rest ? Time::Real() - kBatchMaxDelaySeconds : Time::Real();
  state.flushDelaySeconds = kBatchMaxDelaySeconds;
  state.retryAfterFailure = false;
  LogInfo("[AppAnalyticsCollector] batch POST ok code={} count={} remaining={}", request->Status(),
          ids.size(), remaining);
}

AppAnalyticsCollectorRunner& AppAnalyticsCollectorRunner::Ensure() {
  Collector& state = State();
  if (!state.runner) {
    Node& node = Node::Create(kName);
    Scene::KeepAcrossLoads(node);
    state.runner = &node.Add<AppAnalyticsCollectorRunner>();
  }
  return *state.runner;
}

void AppAnalyticsCollectorRunner::OnDestroy() {
  if (State().runner.Get() == this) State().runner = nullptr;
}

}  // namespace dw
