// The ad boards of the village as a player walks its street: the placer lets at most two show,
// only those he sees from the front, and none while a window lies over play; a board that has
// shown long enough takes a fresh ad in place.
#include "adlib/ad_anchor.h"
#include "engine/render/camera.h"
#include "game/ads/scene_ads.h"
#include "play/bot/bot.h"
#include "play/bot/saves.h"

namespace dw {
namespace {

using test::Bot;

// Down the street from the gate, where it opens on the square, and back.
const Vec3 kGate(0, 0, 16), kFootOfStreet(6.9f, 0, -55.4f), kSquare(10, 0, -66);

class StreetBoards : public testing::Test {
 protected:
  StreetBoards() { bot.WaitForPlay(); }

  static AdsSetCamera& Placer() {
    AdsSetCamera* placer = AdsSetCamera::Instance();
    if (!placer) throw Error("the village has no ad placer");
    return *placer;
  }

  static std::vector<const ImmersiveAdAnchor*> BoardsOn() {
    std::vector<const ImmersiveAdAnchor*> on;
    for (const Ref<ImmersiveAdAnchor>& anchor : Placer().Anchors()) {
      if (anchor && anchor->GetNode().IsLive()) on.push_back(anchor.Get());
    }
    return on;
  }

  // As a player does, with the camera turned the way he walks.
  void LookToward(Vec3 goal) {
    const Vec3 ahead = glm::normalize((goal - Bot::Position()) * Vec3(1, 0, 1));
    bot.AimAt(Bot::Position() + ahead * 15.f);
  }

  // When each board took the ad that it holds.
  void NoteFreshAds() {
    for (const Ref<ImmersiveAdAnchor>& anchor : Placer().Anchors()) {
      const ads::DisplayAd* ad = anchor->Ad().get();
      if (ad && held[anchor.Get()] != ad) shownAt[anchor.Get()] = Time::Real();
      held[anchor.Get()] = ad;
    }
  }

  // Every frame of a walk: no more than two on, each with its ad, and each seen from its front at
  // the placer's last look, which it takes a few times a second.
  void Walk(Vec3 goal) {
    LookToward(goal);
    bot.GoTo(goal, 2, [&] {
      NoteFreshAds();
      const double now = Time::Real();
      size_t inView = 0;
      for (const Ref<ImmersiveAdAnchor>& anchor : Placer().Anchors()) {
        if (Placer().ViewableArea(*anchor, true)) lastInView[anchor.Get()] = now;
        if (Placer().ViewableArea(*anchor, false)) ++inView;
      }
      mostInView = std::max(mostInView, inView);
      const std::vector<const ImmersiveAdAnchor*> on = BoardsOn();
      mostOn = std::max(mostOn, on.size());
      for (const ImmersiveAdAnchor* board : on) {
        EXPECT_TRUE(board->HasAd()) << board->GetNode().Name() << " shows empty";
        const auto found = lastInView.find(board);
        EXPECT_TRUE(found != lastInView.end() &&
                    now - found->second <= Placer().updateInterval + kFrame)
            << board->GetNode().Name() << " is on where the camera cannot see it";
        seen.insert(board->GetNode().Name());
      }
      return false;
    });
  }

  static constexpr double kFrame = 1 / 30.;
  Bot bot{test::VeteranIn(GameScenes::NoviceVillage)};
  size_t mostOn = 0, mostInView = 0;
  std::set<std::string> seen;
  std::map<const ImmersiveAdAnchor*, double> lastInView, shownAt;
  std::map<const ImmersiveAdAnchor*, const ads::DisplayAd*> held;
};

TEST_F(StreetBoards, AtMostTwoShowAndOnlyFromTheFrontAndNoneUnderAWindow) {
  for (const Vec3& goal : {kGate, kSquare, kGate}) Walk(goal);
  EXPECT_GE(mostInView, 3u) << "somewhere more boards are in sight than may show";
  EXPECT_LE(mostOn, 2u);
  EXPECT_GE(seen.size(), 3u) << "the walk went past boards that came on";

  Walk(kFootOfStreet);
  bot.WaitUntil("a board to show", [] { return !BoardsOn().empty(); });
  bot.Tap("buttonPause");
  bot.Wait(0.5);
  EXPECT_TRUE(BoardsOn().empty()) << "the pause window lies over play";
  bot.PressBack();
  bot.Wait(0.5);
  EXPECT_FALSE(AdsSetCamera::PauseBlocked());
  bot.WaitUntil("the boards to show again", [] { return !BoardsOn().empty(); });
}

TEST_F(StreetBoards, ABoardShownLongEnoughTakesAFreshAdOnceItIsThirtySecondsOld) {
  Walk(kGate);
  Walk(kFootOfStreet);
  bot.WaitUntil("a board to show", [&] {
    NoteFreshAds();
    return !BoardsOn().empty();
  });
  const ImmersiveAdAnchor& board = *BoardsOn().front();
  const ads::DisplayAd* first = board.Ad().get();
  const double firstShown = shownAt.at(&board);
  bot.SavePicture("play-street-boards");

  bot.WaitUntil(
      "the old ad to be swapped",
      [&] {
        NoteFreshAds();
        return board.Ad().get() != first;
      },
      40);
  const double age = Time::Real() - firstShown;
  EXPECT_GE(age, 30 - kFrame) << "swapped before it was 30 s old";
  EXPECT_LE(age, 30 + Placer().updateInterval + kFrame) << "left up long after it was 30 s old";
  EXPECT_TRUE(board.GetNode().IsLive()) << "the board went off while the player stood still";
  EXPECT_TRUE(board.HasAd());
  EXPECT_LT(board.ShowSeconds(), 1) << "the fresh ad counts its time from its own showing";
  bot.SavePicture("play-street-boards-swapped");
}

}  // namespace
}  // namespace dw
