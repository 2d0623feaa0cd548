/*
 * Scores marked spots and reserves one for an enemy, to fight from or to flee to. OnCreate gathers
 * the spots, UpdateCanShootPos narrows them to a ring around the user, and the two choosers score
 * that shortlist and test it with rays towards the user's neck. hasEnemy is the reservation that
 * the choosers share.
 */
#include "game/characters/logic/shoot_positions.h"

#include "engine/physics/physics.h"
#include "game/characters/body/player.h"
#include "game/core/play_state.h"

namespace dw {
namespace {

constexpr Vec3 kStanding{0, 1.5f, 0};
constexpr Vec3 kCrouching{0, 0.5f, 0};
constexpr float kSurveyReach = 100;
constexpr float kShotReach = 300;

enum class Sighted { Nothing, User, Obstacle };

// The ray runs the whole reach and does not stop at the bone. Nothing means that no collider of
// the mask lay within reach, which includes a user who is too far away.
Sighted Look(Vec3 from, const Node& bone, float reach) {
  const Ray ray{from, Normalised(bone.Position() - from)};
  const auto hit = Physics::Raycast(ray, reach, PlayState::EnemyGunMask);
  if (!hit) return Sighted::Nothing;
  const bool isUser = hit->collider->GetNode().Layer() == PlayState::PlayerLayer;
  return isUser ? Sighted::User : Sighted::Obstacle;
}

Vec3 UserPosition() { return PlayState::GetInstance()->ControlledNode().Position(); }

bool SeesUser(Vec3 neck, Vec3 position, const Player& user, float withinSquared) {
  // The distance goes first because it is cheap and spares the ray. It is measured to the
  // controlled node, but sight is tested to the neck.
  return SquaredLength(UserPosition() - position) <= withinSquared &&
         Look(neck, *user.Neck, kShotReach) == Sighted::User;
}

}  // namespace

void ShootPos::Describe(Fields& fields) { fields("posType", posType); }

void Shelter::Describe(Fields& fields) {
  fields("shelterType", shelterType)("radio", radio)("listPoss", listPoss);
}

void ShootPosCtrl::Describe(Fields& fields) {
  fields("MinDisSqr", MinDisSqr)("MaxDisSqr", MaxDisSqr)("flexMaxDisSqr", flexMaxDisSqr);
  fields("distToEnemy", distToEnemy)("distToMy", distToMy);
  fields("betweenEnemyAndMy", betweenEnemyAndMy)("canAvoidScore", canAvoidScore);
  fields("toEnemyMaxDis", toEnemyMaxDis)("toMyBestDis", toMyBestDis);
}

void ShootPosCtrl::OnCreate() {
  ComponentSingleton::OnCreate();
  for (Node* child : GetNode().Children()) {
    // Only childless children are marked here, and a spot that already has a ShootPos keeps its
    // type. "Open2" would become a spot without shelter, "Rock" one with it.
    if (child->ChildCount() > 0 || child->Get<ShootPos>()) continue;
    const bool inTheOpen = child->Name().starts_with("Open");
    child->Add<ShootPos>().posType = inTheOpen ? ShootPosType::Null : ShootPosType::WithShelter;
  }
  // Comes after the loop, so it picks up the spots just added as well as those nested deeper.
  for (ShootPos* spot : GetNode().GetAllInSubtree<ShootPos>()) listShootPos.emplace_back(spot);
}

void ShootPosCtrl::UpdateCanShootPos(Vec3 playerPos) {
  listCanShootPos.clear();
  for (const Ref<ShootPos>& spot : listShootPos) {
    const float squared = SquaredLength(spot->Position() - playerPos);
    // The limits are squared distances: 100 and 400 keep the spots from 10 to 20 units away, both
    // ends included.
    if (squared >= MinDisSqr && squared <= MaxDisSqr) listCanShootPos.push_back(spot);
  }
}

const std::vector<Ref<ShootPos>>& ShootPosCtrl::Candidates() {
  // A list that has entries is used as it is, even if the user has moved since. UpdateCanShootPos
  // has to be called to refresh it.
  if (listCanShootPos.empty()) UpdateCanShootPos(UserPosition());
  return listCanShootPos;
}

float ShootPosCtrl::ClosenessScore(Vec3 spot, Vec3 enemyPosition) const {
  // toEnemyMaxDis is compared with a squared distance. With 100 there and a distToEnemy of 10, a
  // spot 5 units off scores 10 * (1 - 0.25) = 7.5, and from 10 units on it scores 0.
  return distToEnemy * Clamp01(1 - SquaredLength(Flattened(spot - enemyPosition)) / toEnemyMaxDis);
}

float ShootPosCtrl::PlacementScore(Vec3 spot, Vec3 enemyPosition, Vec3 myPosition) const {
  const Vec3 toSpot = Flattened(spot - myPosition);
  const Vec3 toEnemy = Flattened(enemyPosition - myPosition);
  // 1 for a spot straight towards the enemy, 0 for one to the side or behind.
  const float sameSide = Clamp01(glm::dot(Normalised(toEnemy), Normalised(toSpot)));
  const float range = SquaredLength(toSpot) / toMyBestDis;
  // Peaks where the squared distance equals toMyBestDis. With 100 there, 50 gives 0.5, 100 gives
  // 1, 150 gives 0.5, and 200 or more gives 0.
  const float goodRange = range <= 1 ? range : Clamp01(2 - range);
  return betweenEnemyAndMy * sameSide + ClosenessScore(spot, enemyPosition) + distToMy * goodRange;
}

ShootPos* ShootPosCtrl::GetBestShootPos(Vec3 enemyPosition, Vec3 myPosition) {
  // Candidates() also fills listCanShootPos, which the lines below read directly.
  if (Candidates().empty()) return nullptr;
  const Node& neck = *Player::User()->Neck;
  // Stands as the answer if nothing scores above 0, so null is returned only for an empty list.
  ShootPos* best = listCanShootPos.front();
  float bestScore = 0;
  for (ShootPos* candidate : listCanShootPos) {
    if (candidate->hasEnemy) continue;
    const Vec3 spot = candidate->Position();
    const float placement = PlacementScore(spot, enemyPosition, myPosition);
    // The rays are the dear part, so they are spared where even cover could not win.
    if (placement + std::max(canAvoidScore, 0.f) <= bestScore) continue;
    if (Look(spot + kStanding, neck, kSurveyReach) == Sighted::Obstacle) continue;
    const bool covered = Look(spot + kCrouching, neck, kShotReach) != Sighted::Nothing;
    const float score = placement + (covered ? canAvoidScore : 0);
    if (score <= bestScore) continue;
    best = candidate;
    bestScore = score;
  }
  best->hasEnemy = true;
  return best;
}

bool ShootPosCtrl::GetEscapePos(Vec3 enemyPosition, Ref<ShootPos>& shootPosRef) {
  const Node& neck = *Player::User()->Neck;
  ShootPos* best = nullptr;
  float bestScore = 0;
  for (ShootPos* candidate : Candidates()) {
    const float score = ClosenessScore(candidate->Position(), enemyPosition);
    if (candidate->hasEnemy || score <= bestScore) continue;
    // The reverse of the choice above: a spot is refused if the user can be seen from it.
    if (Look(candidate->Position() + kStanding, neck, kSurveyReach) == Sighted::User) continue;
    best = candidate;
    bestScore = score;
  }
  // Failing here leaves the caller's old spot and its reservation untouched. The old one is given
  // up only once a new one is found.
  if (!best) return false;
  if (shootPosRef) shootPosRef->hasEnemy = false;
  best->hasEnemy = true;
  shootPosRef = best;
  return true;
}

bool ShootPosCtrl::NeedChanggeShootPos(Vec3 neckPos, Vec3 enemyPos, const Player& myPlayer) const {
  return !SeesUser(neckPos, enemyPos, myPlayer, MaxDisSqr);
}

bool ShootPosCtrl::CanEnemyShootPlayerWhenRunning(const Player& enemyPlayer,
                                                  const Player& myPlayer) const {
  return SeesUser(enemyPlayer.Neck->Position(), enemyPlayer.GetPosition(), myPlayer, flexMaxDisSqr);
}

bool ShootPosCtrl::CanSquattDown(const Player& enemyPlayer, const Player& myPlayer) {
  // A ray that meets nothing is no cover either, so only an obstacle allows squatting.
  return Look(enemyPlayer.GetPosition() + kCrouching, *myPlayer.UpHalfBody, kShotReach) ==
         Sighted::Obstacle;
}

}  // namespace dw
