/*
 * Adjusts the inventory's timings from a JSON text, first from the cached copy and then from the
 * answer of a configured address. Launch waits for the inventory, tries the cache, requests the
 * text and stores it if it was applied. TryApply is the gate for both sources: it accepts only a
 * version above the one applied before, then writes the timings it finds. The readers build no
 * JSON tree; they look for a quoted key with a number behind its colon, at whatever depth.
 */
#include "adlib/remote_config.h"

#include <cctype>
#include <charconv>
#include <cmath>

#include "adlib/ad_inventory.h"
#include "adlib/texts.h"
#include "engine/base/log.h"
#include "engine/io/http.h"
#include "engine/io/preferences.h"
#include "engine/io/url.h"
#include "platform/host/host.h"

namespace dw {
namespace {

// The last version applied, for the static AppliedVersion. The test in TryApply reads the
// component's own appliedVersion_ instead.
int appliedVersion = -1;

// isspace is undefined for negative values, which a char can hold for bytes from 0x80 up; hence
// the cast.
bool IsSpace(char c) { return std::isspace(static_cast<unsigned char>(c)) != 0; }
bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// Numbers are written the same whatever the machine's language.
std::string Invariant(float value) { return fmt::format("{}", value); }

std::string PackageId() {
  Host* host = Host::Current();
  return host ? host->PackageName() : std::string();
}

}  // namespace

std::string& ImmersiveAdRemoteConfig::ConfigUrl() {
  static auto* url = new std::string;
  return *url;
}

int ImmersiveAdRemoteConfig::AppliedVersion() { return appliedVersion; }

void ImmersiveAdRemoteConfig::ResetAppliedVersion() { appliedVersion = -1; }

void ImmersiveAdRemoteConfig::Describe(Fields& fields) {
  fields("requestTimeoutSeconds", requestTimeoutSeconds);
}

// Returns the number as it is written, sign and fraction included, from the first place where the
// key has one. In {"a":"version","version": 7} the first hit is a value with no colon behind it,
// so the search goes on and returns 7.
std::optional<std::string> ImmersiveAdRemoteConfig::FindNumberText(std::string_view json,
                                                                   std::string_view key) {
  const std::string quoted = fmt::format("\"{}\"", key);
  for (size_t found = json.find(quoted); found != std::string_view::npos;
       found = json.find(quoted, found + quoted.size())) {
    size_t at = found + quoted.size();
    while (at < json.size() && IsSpace(json[at])) ++at;
    if (at >= json.size() || json[at] != ':') continue;
    ++at;
    while (at < json.size() && IsSpace(json[at])) ++at;
    const size_t start = at;
    if (at < json.size() && (json[at] == '-' || json[at] == '+')) ++at;
    size_t digits = 0;
    while (at < json.size() && IsDigit(json[at])) ++at, ++digits;
    size_t end = at;
    // The dot counts only with a digit behind it: 2.50 is taken whole, while "2." gives 2.
    if (at + 1 < json.size() && json[at] == '.' && IsDigit(json[at + 1])) {
      ++at;
      while (at < json.size() && IsDigit(json[at])) ++at, ++digits;
      end = at;
    }
    // A string, null or true behind the colon leaves no digits, and the next place is tried.
    if (digits == 0) continue;
    return std::string(json.substr(start, end - start));
  }
  return std::nullopt;
}

std::optional<int> ImmersiveAdRemoteConfig::ReadInteger(std::string_view json,
                                                        std::string_view key) {
  const std::optional<std::string> text = FindNumberText(json, key);
  if (!text) return std::nullopt;
  std::string_view digits = *text;
  // from_chars takes a minus but no plus.
  if (!digits.empty() && digits.front() == '+') digits.remove_prefix(1);
  int value = 0;
  const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
  // The whole text must be used up: 3.5 stops at the dot and is refused, as is a number too large
  // for int.
  if (error != std::errc() || end != digits.data() + digits.size()) return std::nullopt;
  return value;
}

std::optional<float> ImmersiveAdRemoteConfig::ReadDecimal(std::string_view json,
                                                          std::string_view key) {
  const std::optional<std::string> text = FindNumberText(json, key);
  if (!text) return std::nullopt;
  std::string_view digits = *text;
  if (!digits.empty() && digits.front() == '+') digits.remove_prefix(1);
  double value = 0;
  const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
  if (error != std::errc() || end != digits.data() + digits.size()) return std::nullopt;
  // A value that fits a double can be too large for a float and turn infinite; a 1 with 39 zeros
  // is refused here.
  const auto single = static_cast<float>(value);
  if (!std::isfinite(single)) return std::nullopt;
  return single;
}

std::string ImmersiveAdRemoteConfig::RequestUrl(std::string_view configUrl,
                                                std::string_view packageId) {
  // An address that already has a query is extended: cfg gives cfg?package=a.b&iig=1, and cfg?x=1
  // gives cfg?x=1&package=a.b&iig=1.
  const char joint = configUrl.find('?') == std::string_view::npos ? '?' : '&';
  return fmt::format("{}{}package={}&iig=1", configUrl, joint, EscapeUrl(packageId));
}

bool ImmersiveAdRemoteConfig::TryApply(std::string_view json, ImmersiveAdInventory* inventory) {
  if (json.empty() || !inventory) return false;
  const std::optional<int> version = ReadInteger(json, "version");
  if (!version || *version < 0) return false;
  // With 4 applied, 4 is refused and 5 accepted. A negative appliedVersion_ means none yet, so
  // even 0 gets in. Nothing has been written up to here, so a refused text leaves the inventory as
  // it was.
  if (appliedVersion_ >= 0 && appliedVersion_ >= *version) {
    LogInfo("[ImmersiveAdRemoteConfig] 忽略不高于当前的配置 version={} current={}", *version,
            appliedVersion_);
    return false;
  }
  const std::pair<const char*, float*> timings[] = {
      {"loadRetryInitialSeconds", &inventory->loadRetryInitialSeconds},
      {"loadRetryMaxSeconds", &inventory->loadRetryMaxSeconds},
      {"readyUnusedExpireSeconds", &inventory->readyUnusedExpireSeconds},
      {"replaceAfterShowWithoutClickSeconds", &inventory->replaceAfterShowWithoutClickSeconds},
      {"replaceMinShowSeconds", &inventory->replaceMinShowSeconds}};
  for (const auto& [key, field] : timings) {
    // A key that is missing or unreadable leaves its field alone.
    if (const std::optional<float> value = ReadDecimal(json, key)) *field = *value;
  }
  appliedVersion_ = appliedVersion = *version;
  return true;
}

std::string ImmersiveAdRemoteConfig::FormatApplied(const ImmersiveAdInventory& inventory) const {
  return fmt::format(
      "loadRetryInitialSeconds={} loadRetryMaxSeconds={} readyUnusedExpireSeconds={} "
      "replaceAfterShowWithoutClickSeconds={} replaceMinShowSeconds={}",
      Invariant(inventory.loadRetryInitialSeconds), Invariant(inventory.loadRetryMaxSeconds),
      Invariant(inventory.readyUnusedExpireSeconds),
      Invariant(inventory.replaceAfterShowWithoutClickSeconds),
      Invariant(inventory.replaceMinShowSeconds));
}

void ImmersiveAdRemoteConfig::OnStart() { StartRoutine(Launch(), "Launch"); }

Routine ImmersiveAdRemoteConfig::Launch() {
  ImmersiveAdInventory* inventory = ImmersiveAdInventory::Instance();
  for (int frame = 0; !inventory; ++frame) {
    if (frame == kInventoryWaitFrames) {
      LogWarning("[ImmersiveAdRemoteConfig] 未找到 ImmersiveAdInventory。");
      co_return;
    }
    co_await NextFrame();
    inventory = ImmersiveAdInventory::Instance();
  }
  // The request below spans frames in which the inventory may be destroyed; the raw pointer is
  // used only before it, the Ref after it.
  const Ref<ImmersiveAdInventory> held = inventory;

  const std::string cached = preferences::GetString(kCacheKey);
  if (!cached.empty()) {
    if (TryApply(cached, inventory)) {
      LogInfo("[ImmersiveAdRemoteConfig] 使用缓存 version={} {}", appliedVersion_,
              FormatApplied(*inventory));
    } else {
      LogWarning("[ImmersiveAdRemoteConfig] 本地缓存无效，忽略。");
    }
  }
  // Nothing leaves the machine until an address is set.
  if (ConfigUrl().empty()) co_return;

  const std::string package = PackageId();
  const auto request =
      HttpRequest::Get(RequestUrl(ConfigUrl(), package),
                       {.timeoutSeconds = static_cast<double>(std::max(1, requestTimeoutSeconds))});
  while (!request->IsDone()) co_await NextFrame();
  if (!request->Succeeded()) {
    LogWarning("[ImmersiveAdRemoteConfig] 请求失败，使用已有配置 code={} err={}", request->Status(),
               request->ErrorText());
    co_return;
  }
  const std::string& body = request->Body();
  const std::optional<int> version = ReadInteger(body, "version");
  if (!version || *version < 0) {
    LogWarning("[ImmersiveAdRemoteConfig] 响应无效，使用已有配置。");
    co_return;
  }
  if (!held || !TryApply(body, held.Get())) co_return;
  // A longer text applies to this run but isn't stored, so the next run starts from whatever was
  // cached before.
  if (ad_texts::CodePointCount(body) <= kMaxCacheChars) {
    preferences::SetString(kCacheKey, body);
    preferences::Flush();
  }
  LogInfo("[ImmersiveAdRemoteConfig] 已更新 version={} package={} {}", *version, package,
          FormatApplied(*held));
}

}  // namespace dw
