// One of every kind of character that has been baked, roaming about the node. Whoever is shot dead
// gets up again, as a body from the pool would.
#include "engine/base/random.h"
#include "engine/input/input.h"
#include "engine/render/figure_shadows.h"
#include "game/characters/body/player.h"
#include "game/characters/logic/enemy_factory.h"
#include "game/characters/models/character_generate.h"
#include "game/core/mathf_vec.h"
#include "game/core/model_type_convert.h"
#include "game/core/play_state.h"
#include "sandbox/command.h"

namespace dw::sandbox {
namespace {

using MoveType = Player::MoveType;

constexpr float kRange = 9;  // metres from home
constexpr float kRunningShare = 0.3f;
constexpr float kRestSeconds = 2;
constexpr float kDeadSeconds = 4;
constexpr float kSoaringHeight = 4;

// Horses have a pair of their own, and both human rigs share one. A rig named in neither test
// falls through to 3 or 1, so a new kind moves without a change here.
float SpeedFor(ModelBonesType rig, bool running) {
  using enum ModelBonesType;
  if (rig == Cowboy || rig == NPC) return running ? 3.75f : 1.7f;
  if (rig == Horse) return running ? 6 : 2.5f;
  return running ? 3 : 1;
}

// The parameter is a copy, so it can be both the centre of the search and the place for its
// result, while the caller's home stays where it was.
Vec3 SpotNear(Vec3 home) {
  MathfVec::SampleRangeNavMesh(home, kRange, home, PlayState::NavMeshAllMask);
  return home;
}

// Declared ahead because Roamer::Revive calls it, while its body needs Roamer complete.
void BringToLife(Player& body, AnimalType kind, Vec3 home);

// Alternates between walking to a random spot near home and standing until the timer runs out. The
// one timer serves the pause, the performance and the time spent dead, and the blood that is left
// decides what follows it.
class Roamer final : public PlayerBase {
 public:
  using PlayerBase::PlayerBase;

  void Rest(float seconds) {
    m_dPlayer.SetCurrentMoveStates(MoveType::Idle);
    Timer().ResetPeriodTime(seconds);
  }

  void MyUpdate() override {
    if (Input::Now().WasPressed(Key::T) && IsAlive()) Perform();
    if (Input::Now().WasPressed(Key::Y)) BeHit(Property().m_dMaxBlood, ColliderBodyParts::Body);

    if (m_dPlayer.GetMoveType() == MoveType::NavAgentMove) {
      // The timer is not looked at during a walk, so one that has lost its destination must end
      // here too, or the roamer would stay in NavAgentMove for good.
      if (m_dPlayer.IsArriveXZ() || !m_dPlayer.navMeshAgent->HasDestination()) Rest(kRestSeconds);
    } else if (Timer().IsTimeEnd()) {
      IsAlive() ? SetOut() : Revive();
    }
  }

  bool HandleMessage(const Telegram& telegram) override {
    if (telegram.msg == FSMMessageType::BeHit) {
      m_dPlayer.PlayBeHitAni();
      AudioBeHit();
    } else if (telegram.msg == FSMMessageType::Die) {
      // Going to Idle takes a walking body out of the NavAgentMove branch of MyUpdate. The timer
      // then counts four seconds, and with no blood left its end leads to Revive.
      Rest(kDeadSeconds);
      m_dPlayer.EnableTimeRotate(false);
      m_dPlayer.DisableAllCollider();
      m_dPlayer.PlayDieAnimation();
      AudioDie();
    }
    return true;
  }

  Vec3 home{0};

 private:
  FlexibleTimeRegulator& Timer() { return m_dPlayerBaseData.m_tTimeRegulator; }
  bool IsAlive() const { return Property().m_dCurrentBlood > 0; }

  void SetOut() {
    // A draw of 0.25 is below the share of 0.3, so a horse would run at 6. A draw of 0.5 has it
    // walk at 2.5.
    const bool running = Random::Shared().Value() < kRunningShare;
    m_dPlayer.SetCurrentMoveStates(MoveType::NavAgentMove, SpeedFor(m_dPlayer.Rig(), running));
    m_dPlayer.SetNavMesDestination(SpotNear(home));
  }

  // Attacks, or else talks.
  void Perform() {
    // Cuts short any walk, so the clips play on a standing body. Two seconds later the timer sends
    // it off again.
    Rest(kRestSeconds);
    m_dPlayer.PlayAttackAnimation();
    m_dPlayer.PlayTalkAni();
    AudioAttack();
  }

  void Revive() {
    // The old logic leaves the factory before BringToLife registers the new one. Kind and home are
    // passed by value, so they hold even if InitPlayer replaces this Roamer, and nothing here
    // touches a member after that call.
    EnemyFactory::GetInstance()->DeletePlayerBase(*this);
    m_dPlayer.animationCtrl->StopAllAnimation();
    BringToLife(m_dPlayer, AI().animalType, home);
  }
};

// Serves the first birth and each revival alike. InitPlayer must come first, because it supplies
// the m_player used below. The cast relies on Herd::OnStart having registered Roamer for the
// Animal kind.
void BringToLife(Player& body, AnimalType kind, Vec3 home) {
  body.InitPlayer(PlayerBaseType::Animal);
  body.SetUpModel(body.GetNode().Child(0), kind);
  auto& roamer = static_cast<Roamer&>(*body.m_player);
  roamer.AI().animalType = kind;
  roamer.home = home;
  // A random first pause of up to two seconds keeps the herd from setting out all in the same
  // frame.
  roamer.Rest(Random::Shared().Range(0, kRestSeconds));
  EnemyFactory::GetInstance()->RegisterPlayerBase(roamer);
  if (kind == AnimalType::Eagle) {
    // Only Root is raised, so the node itself goes on travelling over the navigation mesh. The
    // height is set and not added, so a revived eagle does not climb higher.
    body.Root->SetLocalPosition(kUp * kSoaringHeight);
    body.animationCtrl->PlayAnimation(1, AnimationType::fly, false);
  }
}

// Finds out by trying: an Error of whatever cause counts as not baked, and the result of a
// successful call is dropped.
bool IsBaked(const std::string& config) {
  try {
    CharacterGenerator::CreateWithConfig(config);
    return true;
  } catch (const Error&) {
    return false;
  }
}

class Herd final : public Component {
  void OnStart() override {
    // Must come before the spawning, since BringToLife casts whatever logic InitPlayer made for
    // Animal to a Roamer.
    RegisterLogicKind(PlayerBaseType::Animal, [](Player& body) {
      return MakeEntity<Roamer>(PlayerBaseType::Animal, body);
    });
    for (const AnimalType kind : EnumValues<AnimalType>()) {
      if (kind > AnimalType::Cowboy) StartRoutine(Spawn(kind));
    }
  }

  // Each kind has a routine of its own, so one that was never baked ends quietly without holding
  // up the others.
  Routine Spawn(AnimalType kind) {
    while (!CharacterGenerator::ReadyToUse()) co_await NextFrame();
    const bool isHorse =
        ModelTypeConvert::ConvertAnimal2ModelBoneType(kind) == ModelBonesType::Horse;
    const std::string config = isHorse ? CharacterGenerate::horseConfig
                                       : CharacterGenerate::GetCommonCharacterConfig(kind);
    if (!IsBaked(config)) co_return;

    CharacterGenerate& models = *CharacterGenerate::GetInstance();
    Routine loading = isHorse ? models.GenerateHorse() : models.GenerateCommonCharacter(config);
    co_await std::move(loading);
    Node& model = isHorse ? models.GetHorseGO(CharacterGenerate::GetHorseConfig(kind))
                          : models.GetCommonCharacter(config, kind);

    Node& node = Node::Create(std::string(EnumName(kind)), &GetNode());
    // BringToLife takes the model to be child 0 of this node, so it has to be hung here before
    // anything else is.
    model.SetParent(&node, Keep::LocalPose);
    node.SetPosition(SpotNear(GetNode().Position()));
    node.SetLayerWithChildren(PlayState::EnemyLayer);
    node.Add<ProjectedShadow>();
    node.Add<AnimationCtrl>();
    node.Add<NavAgent>();
    BringToLife(node.Add<Player>(), kind, GetNode().Position());
  }
};

const TrialComponents<Herd> components;

}  // namespace
}  // namespace dw::sandbox
