// Watches everybody whom the game sends walking, frame by frame, and tells which walks went wrong.
#pragma once

#include <map>

#include "game/characters/body/player.h"
#include "game/characters/logic/enemy_factory.h"
#include "play/bot/bot.h"

namespace dw::test {

template <class Kind>
std::vector<Player*> BodiesOf() {
  std::vector<Player*> bodies;
  for (PlayerBase* logic : EnemyFactory::GetInstance()->GetActivePlayer()) {
    if (dynamic_cast<Kind*>(logic)) bodies.push_back(&logic->m_dPlayer);
  }
  return bodies;
}

template <class Kind>
Kind& LogicOf(const Player& body) {
  return dynamic_cast<Kind&>(*body.m_player);
}

// A walk ends when the body stops or is given another goal. It must end within reach of its goal,
// and not take longer than anybody would need to cross the place.
class WalkLog {
 public:
  static constexpr float kReach = 0.15f + 0.1f;  // and one frame's step toward the next goal
  static constexpr double kLongest = 90;

  void Observe(const std::vector<Player*>& bodies, double now) {
    for (Player* body : bodies) Observe(*body, now);
  }

  void Observe(Player& body, double now) {
    const bool walking = body.GetMoveType() == Player::MoveType::NavAgentMove;
    const Vec3 goal = body.Move().destPos;
    std::optional<Walk>& walk = walks_[&body];
    if (walk && (!walking || goal != walk->goal)) {
      ++finished;
      const float miss = glm::length(Flattened(walk->goal - body.GetPosition()));
      if (miss > kReach) {
        failures.push_back(
            fmt::format("{} stopped {:.2f} m short of its goal", body.Description(), miss));
      }
      walk.reset();
    }
    if (walking && !walk) walk = Walk{goal, now};
    if (walk && now - walk->since > kLongest && !walk->reported) {
      walk->reported = true;
      failures.push_back(fmt::format("{} has been walking to ({:.1f}, {:.1f}) for {:.0f} s",
                                     body.Description(), goal.x, goal.z, now - walk->since));
    }
  }

  int finished = 0;
  std::vector<std::string> failures;

 private:
  struct Walk {
    Vec3 goal;
    double since;
    bool reported = false;
  };
  std::map<const Player*, std::optional<Walk>> walks_;
};

}  // namespace dw::test
