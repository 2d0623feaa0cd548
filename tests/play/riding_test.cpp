// Riding into what stands by the roads: neither the rider nor the horse's body is drawn inside a
// rock.
#include "engine/physics/physics.h"
#include "engine/render/renderer.h"
#include "game/player/my_ctrl_player.h"
#include "play/bot/bot.h"
#include "play/bot/saves.h"

namespace dw {
namespace {

using test::Bot;

MyCtrlPlayer& Ctrl() { return *Bot::Game().m_pCtrlPlayer; }
Player& Horse() { return Ctrl().ControlledBody(); }

// Where every vertex of horse and rider is drawn, posed as they stand.
std::vector<Vec3> DrawnPoints(Node& root) {
  std::vector<Vec3> points;
  for (MeshRenderer* renderer : root.GetAllInSubtree<MeshRenderer>()) {
    if (!renderer->IsRunning() || !renderer->mesh) continue;
    const MeshData& data = renderer->mesh->Data();
    const std::span<const Mat4> matrices = renderer->Matrices();
    for (size_t index = 0; index < data.positions.size(); ++index) {
      const Vec4 bound(data.positions[index], 1);
      if (!renderer->IsSkinned()) {
        points.push_back(matrices[0] * bound);
        continue;
      }
      Vec4 posed(0);
      for (int bone = 0; bone < 4; ++bone) {
        posed += matrices[data.joints[index][bone]] * bound * (data.weights[index][bone] / 255.f);
      }
      points.push_back(posed);
    }
  }
  return points;
}

// How deep the deepest point of the rider, or of the horse behind its withers, lies inside the
// place's scenery, seen across from the horse's spine. Legs are left out: the ground rises under
// them on a slope.
float DeepestInRock() {
  constexpr float kAboveLegs = 0.8f;
  Node& horse = Horse().GetNode();
  float deepest = 0;
  for (const Vec3& point : DrawnPoints(horse)) {
    const Vec3 local = horse.ToLocal(point);
    if (local.y < kAboveLegs || local.z > 0 || std::abs(local.x) < 0.01f) continue;
    const Vec3 spine = horse.ToWorld({0, local.y, local.z});
    if (const auto hit =
            Physics::Linecast(spine, point, LayerMask::Only(PlayState::DefaultLayer))) {
      deepest = std::max(deepest, glm::distance(hit->point, point));
    }
  }
  return deepest;
}

// Puts the horse there, facing that way at a stand, and rides it that way, as with a key held.
template <class Look>
void Ride(Bot& bot, Vec3 from, Vec3 heading, double seconds, const Look& look) {
  bot.LetGoOfStick();
  Horse().SetCurrentVelocity(Vec3(0));
  Ctrl().SetPosition(from);
  Horse().SetRotation(glm::degrees(std::atan2(heading.x, heading.z)));
  bot.Wait(0.3);
  for (double time = 0; time < seconds; time += test::kFrame) {
    bot.Steer(heading);
    test::StepFrames();
    look();
  }
  bot.LetGoOfStick();
}

// Rides by the Canyon's road that met a rock slantwise, and turned, slid or went round it.
TEST(Riding, IntoTheRocksByTheCanyonsRoadNeitherTheRiderNorTheHorsesBodyGoesInside) {
  const struct {
    Vec3 from;
    Vec3 heading;
  } rides[] = {{{58.55f, 0, 16.53f}, {-0.634f, 0, 0.774f}},
               {{95.6f, 0, 15.65f}, {0.725f, 0, -0.689f}},
               {{68.04f, 0, 21.34f}, {0.394f, 0, 0.919f}},
               {{85.44f, 0, -2.97f}, {0.66f, 0, -0.752f}}};
  Bot bot{test::VeteranIn(GameScenes::Canyon)};
  bot.WaitForPlay();
  bot.Mount();
  int ride = 0;
  for (const auto& [from, heading] : rides) {
    float deepest = 0;
    Ride(bot, from, heading, 2.5, [&] { deepest = std::max(deepest, DeepestInRock()); });
    bot.SavePicture(fmt::format("ride-into-rock-{}", ++ride));
    EXPECT_LT(deepest, 0.05f) << "from " << from.x << ", " << from.z;
  }
}

}  // namespace
}  // namespace dw
