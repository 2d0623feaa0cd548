// Lets a server retune five timings of the inventory without a new release. At start it applies
// the tuning cached by the last run, then asks the server for a newer version; a newer one is
// applied and cached. The version applied travels with every analytics event.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/scene/component.h"

namespace dw {

class ImmersiveAdInventory;

class ImmersiveAdRemoteConfig final : public Component {
 public:
  static constexpr char kCacheKey[] = "pellarkit.ads.immersive.iig_config";
  static constexpr size_t kMaxCacheChars = 16384;
  static constexpr int kInventoryWaitFrames = 120;

  // The address asked; empty, as by default, asks nobody.
  static std::string& ConfigUrl();
  static int AppliedVersion();
  // Forgets the version applied, as a new process would.
  static void ResetAppliedVersion();

  // The text of the first number that follows `"key":` anywhere in the body: a sign, digits and
  // perhaps a fraction, but never an exponent.
  static std::optional<std::string> FindNumberText(std::string_view json, std::string_view key);
  static std::optional<int> ReadInteger(std::string_view json, std::string_view key);
  static std::optional<float> ReadDecimal(std::string_view json, std::string_view key);
  static std::string RequestUrl(std::string_view configUrl, std::string_view packageId);

  void Describe(Fields& fields) override;
  // Applies a body whose version is newer than the one applied.
  bool TryApply(std::string_view json, ImmersiveAdInventory* inventory);
  std::string FormatApplied(const ImmersiveAdInventory& inventory) const;

  int requestTimeoutSeconds = 2;

 private:
  void OnStart() override;
  Routine Launch();

  int appliedVersion_ = -1;
};

}  // namespace dw
