// The game's own analytics: events stamped with what identifies the installation and the device,
// kept in a file until the collecting server has accepted them, and posted in batches of up to ten
// as {"events":[...]}. With no address set, which is the default, nothing is sent and events only
// wait in the file.
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/json.h"
#include "engine/scene/component.h"

namespace dw {

class AppAnalyticsCollector {
 public:
  static constexpr char kPendingFileName[] = "app_analytics_pending.jsonl";
  static constexpr char kUserIdPrefsKey[] = "app_analytics_user_id";
  static constexpr int kMaxPending = 1024;
  static constexpr int kBatchMaxCount = 10;
  static constexpr float kBatchMaxDelaySeconds = 5;
  static constexpr float kBatchRetryDelaySeconds = 5;
  static constexpr float kRequestTimeoutSeconds = 10;
  static constexpr float kFlushCheckSeconds = 0.5f;

  // Before the first event: the collecting address and the folder of the pending file.
  static void Configure(std::string url, std::filesystem::path dataFolder);
  static const std::string& Url();
  // An absolute http or https address with a host.
  static bool UploadsPossible();

  static Json NewEvent(std::string_view eventName);
  static void Track(std::string_view eventName, const std::function<void(Json&)>& fillFields);
  static void CollectEvent(Json eventPayload);
  static void Initialize();
  static void RequestFlush();
  static bool IsTv();

  static void SetIsTestData(bool isTest);
  static bool IsTestData();
  static void SetLogEventsToConsole(bool log);

  // What waits to be sent, oldest first.
  static std::vector<std::string> Pending();
  static bool IsUploading();
  static bool IsFlushing();
  static std::filesystem::path PendingFile();
  // Forgets all that is in memory, as a new process would. The file stays.
  static void Reset();

 private:
  friend class AppAnalyticsCollectorRunner;
  static Routine FlushLoop();
  static Routine Post(std::vector<uint64_t> ids, std::vector<std::string> lines);
};

// The hidden object that the flush loop runs on; it survives scene loads.
class AppAnalyticsCollectorRunner final : public Component {
 public:
  static constexpr char kName[] = "AppAnalyticsCollectorRunner";
  static AppAnalyticsCollectorRunner& Ensure();

 private:
  friend class AppAnalyticsCollector;
  void OnDestroy() override;
};

}  // namespace dw
