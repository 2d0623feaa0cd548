#include "play/bot/errands.h"

#include "engine/base/clock.h"
#include "engine/scene/node.h"
#include "game/core/scene_status.h"

namespace dw::test {
namespace {

constexpr std::string_view kActionButton = "buttonFollow";
constexpr double kLeg = 4;  // seconds of walking before the way is planned again

}  // namespace

void Saddle(Bot& bot) {
  if (Bot::Game().isOnHorse || !Bot::CanTap("buttonHorse")) return;
  switch (SceneStatus::currentScene) {
    case GameScenes::NoviceVillage:
    case GameScenes::Canyon:
    case GameScenes::Forest:
    case GameScenes::Cemetery:
      break;
    default:
      return;
  }
  // A horse left far behind takes too long to come: he walks then.
  Attempt([&] { bot.Mount(); });
}

void Reach(Bot& bot, const std::function<Node*()>& person, float within,
           const std::function<bool()>& done) {
  const auto near = [&] {
    const Node* body = person();
    return body && glm::distance(body->Position(), Bot::Position()) <= within;
  };
  const auto finished = [&] { return near() || (done && done()); };
  bot.WaitUntil(
      "someone to reach",
      [&] {
        if (finished()) return true;
        const Node* body = person();
        if (!body) return bot.Wait(0.2), false;
        const Vec3 goal = body->Position();
        const double until = Time::Now() + kLeg;
        bot.GoTo(goal, within, [&] {
          const Node* now = person();
          return finished() || Time::Now() > until ||
                 (now && glm::distance(now->Position(), goal) > within);
        });
        return finished();
      },
      Bot::kPatience * 4);
}

void Free(Bot& bot, const std::function<Node*()>& captive) {
  constexpr float kArmsLength = 1.5f;
  // An exit's zone brings up a button that looks the same: only his counts.
  constexpr float kNearHim = 3;
  Reach(bot, captive, kArmsLength, [&] {
    const Node* body = captive();
    return Bot::CanTap(kActionButton) && body &&
           glm::distance(body->Position(), Bot::Position()) < kNearHim;
  });
  bot.WaitUntil("the word with him", [] { return Bot::CanTap(kActionButton); });
  bot.Tap(kActionButton);
}

}  // namespace dw::test
