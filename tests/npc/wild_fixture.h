// Real characters in the real village, with the user standing in it.
#pragma once

#include <cstdlib>

#include "engine/base/random.h"
#include "game/characters/logic/enemy_factory.h"
#include "game/characters/models/character_generate.h"
#include "game/core/mathf_vec.h"
#include "game/data/creatures.h"
#include "game/data/loadout.h"
#include "game/missions/spawning/bodies.h"
#include "game/missions/spawning/models.h"
#include "game/missions/spawning/stats.h"
#include "game/player/staging.h"
#include "play/bot/bot.h"
#include "play/bot/saves.h"

namespace dw::test {

class Village : public testing::Test {
 protected:
  explicit Village(Options options = VeteranIn(GameScenes::NoviceVillage))
      : bot(std::move(options)) {
    bot.WaitForPlay();
  }

  // Built, set up, stood there and given its first command, as a spawner does it.
  template <class Row>
  Player& Spawn(const Row& row, PlayerBaseType type, Vec3 position, FSMMessageType first) {
    CharacterGenerate& models = *CharacterGenerate::GetInstance();
    const std::string config = CharacterGenerate::GetCommonCharacterConfig(row.animalType);
    models.StartRoutine(models.GenerateCommonCharacter(config));
    bot.WaitUntil(config, [&] { return models.CommonCharacterReady(config); });
    Node& model = TakeModel(row.animalType);
    Player& body = SetUpBody(model, model, type, row.animalType, PlayState::EnemyLayer);
    ApplyStats(body, row, ScenePosType::Null);
    AddHitBoxes(body);
    Teleport(body, OnGround(position), 0);
    Register(body);
    AddBloodBar(body);
    AddBlobShadow(body);
    Order(body, first);
    return body;
  }

  static Vec3 OnGround(Vec3 point) {
    MathfVec::SampleNavMesh(point, PlayState::NavMeshAllMask, point, 5);
    return point;
  }
  // So far from the user, on the ground, in the direction that he faces.
  static Vec3 Ahead(float metres) {
    return OnGround(Bot::Position() +
                    metres * Normalised(Flattened(Bot::Game().m_pCtrlPlayer->GetHeading())));
  }
  static float Gap(const Player& body) {
    return glm::length(Flattened(body.GetPosition() - Bot::Position()));
  }
  // For scripts/shots only: turns the camera that way first, looking past what is very near.
  void Picture(std::string_view name, Vec3 lookAt) {
    constexpr float kNearest = 8;
    if (!std::getenv("DUSTWATER_SHOTS")) return;
    const Vec3 way = Flattened(lookAt - Bot::Position());
    bot.AimAt(Bot::Position() + kUp + std::max(glm::length(way), kNearest) * Normalised(way));
    bot.SavePicture(name);
  }
  static int UserBlood() { return MyPlayerLoader::GetMyPlayerRealtimeData().current_blood; }

  Bot bot;
};

}  // namespace dw::test
