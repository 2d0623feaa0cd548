// Missions as a player plays them: accepted from the giver, each step played as its kind asks,
// fights shot out, a lost fight tried again from the failed page, and the pay collected. One played
// from its offer to its last step must have shown each step's own goal on the HUD's mission panel.
//
//   MissionPlayer player(bot);
//   player.Accept(MissionUnlockType::Main, 3);
//   player.PlayToTheEnd();
//   const int gold = player.CollectThePay();
#pragma once

#include <functional>
#include <map>
#include <optional>

#include "game/core/mission_kinds.h"
#include "play/bot/bot.h"

namespace dw::test {

class MissionPlayer {
 public:
  // A player tries a lost fight again, a few times.
  static constexpr int kRetries = 4;

  explicit MissionPlayer(Bot& bot) : bot_(bot) {}

  // Goes to the giver in this scene, and takes the mission from his offer.
  void Accept(MissionUnlockType kind, int id);
  // Plays the step at hand until the mission moves on.
  void PlayStep();
  // Plays step after step until the mission is over, or until `pause` holds before a step. A lost
  // fight he tries again from the failed page, up to `retries` times.
  void PlayToTheEnd(int retries = kRetries, const std::function<bool()>& pause = {});
  // Waits for the success page and closes it with its OK. The gold that the page says it paid, for
  // the mission and for the objectives met.
  int CollectThePay();
  // How many lost fights he has tried again.
  [[nodiscard]] int Retried() const { return retried_; }

  // Rides or walks from scene to scene until he is in this one.
  void Travel(GameScenes scene);
  // Shoots the nearest enemy until `over`; with none alive, picks up what the dead left.
  void Fight(const std::function<bool()>& over);
  // One round of the fight against this body: closes in or backs off as it asks, else fires.
  void ShootAt(Player& target, const std::function<bool()>& over = {});
  void HealWhenHurt();
  // Fills the cylinder, where there is room in it and rounds to put there.
  void Reload();

  // The living enemies of the step; in the town's last stand, everybody in town.
  static std::vector<Player*> Targets();
  static Player* NearestEnemy();
  // The success page is up.
  static bool Paid();

 private:
  // The goal that the HUD's mission panel showed at each step, as last seen there.
  struct Goals {
    MissionUnlockType kind;
    int id;
    std::map<int, std::string> byStep;
  };

  // From the first step on, for the mission just accepted.
  void WatchTheGoals(MissionUnlockType kind, int id);
  // Once the mission has come to its last step: the panel showed the line of each of its steps,
  // one for one.
  void ExpectEachStepShowedItsGoal();
  // Done once the step has moved on, or the mission has ended.
  [[nodiscard]] static std::function<bool()> Passed(int step);
  void FightOn(const std::function<bool()>& over);
  void GoToPost(ScenePosType post, const std::function<bool()>& done);
  void Fire(Vec3 at, double seconds, float slack = 0);
  void BackAway(Vec3 from, const std::function<bool()>& over);
  void GoRound(Player& target, const std::function<bool()>& done);
  void FreeTheCaptive(const std::function<bool()>& done);
  void BreakTheBottle(const std::function<bool()>& done);
  void Deliver(const std::function<bool()>& done);

  Bot& bot_;
  int retried_ = 0;
  int windows_ = 0;
  // The body he shoots at, and how many of his shots in a row have left it unhurt.
  Ref<Player> aimed_;
  int wasted_ = 0;
  bool cornered_ = false;
  bool rightAbout_ = false;  // the way he last went round a body
  std::optional<Goals> goals_;
  std::optional<FrameWatch> goalWatch_;
};

// Closes whatever window came up over play of itself, as a gift, an offer or the VIP window, and
// tells whether there was one. The pages of a mission are left alone.
bool CloseWindowsOverPlay(Bot& bot);

// In the menu, as after a relaunch or once the credits of the story's end have rolled: it greets
// him with the week's gifts and a request to rate the game, as on any first visit of a day. He
// lets them come, claims the one and closes the other, and starts into play.
void StartFromTheMenu(Bot& bot);

}  // namespace dw::test
