// The notifications that invite the player back, on evenings further and further apart.
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

namespace dw {

constexpr int kReminderCount = 9;

struct Reminder {
  int64_t delaySeconds;  // the first one's is negative when its minute has just passed
  std::string_view text;
};

// In the order of their ids.
std::vector<Reminder> PlanReminders();

}  // namespace dw
