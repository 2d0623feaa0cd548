/*
 * Picks and plays the clips for what a body does outside of moving and gunplay. Each call builds
 * the body's Repertoire afresh from its rig, kind and crawling state, then plays or measures one
 * of its clips through BodyClips. Nothing is cached but the last idle and death chosen, so a
 * zombie that starts to crawl gets its crawling clips and hit times from the next call on. Clips
 * that a body lacks stay Null, which BodyClips ignores when asked to play them.
 */
#include "game/characters/body/acting.h"

#include "engine/base/random.h"
#include "game/characters/body/body_clips.h"
#include "game/characters/body/lady_clips.h"
#include "game/core/model_type_convert.h"

namespace dw {
namespace {

using Clip = AnimationType;
using Family = ModelBonesType;

constexpr float kSlowFade = 0.5f;

// What one body has to act with. The moments of an attack are fractions of its clip.
struct Repertoire {
  Clip idle{}, extraIdle{}, transition{};
  Clip talk{}, shock{}, beHit{};
  Clip die{}, otherDie{};
  Clip attack{}, attackIdle{};
  // A zero also stands for a blow that the body doesn't have.
  float firstBlow = 0, secondBlow = 0;
};

Repertoire OfMan() {
  return {.idle = Clip::Idle_01,
          .talk = Clip::talk,
          .beHit = Clip::beHit,
          .die = Clip::die01,
          .otherDie = Clip::die03};
}

Repertoire OfLady(const LadyClips& clips) {
  // Filled by position, so the order has to follow the fields of Repertoire. All of them are
  // clips, and a swapped pair would still compile.
  return {clips.idle,  clips.extraIdle, clips.transition, clips.talk,
          clips.shock, clips.beHit,     clips.die};
}

Repertoire OfZombie(bool crawls) {
  return {.die = crawls ? Clip::dieCrawl : Clip::die01,
          .attack = crawls ? Clip::attackCrawl : Clip::attack,
          .attackIdle = crawls ? Clip::crawlIdle : Clip::attackIdle,
          .firstBlow = crawls ? ClipTiming::zombiesCrawlAttackHit : ClipTiming::zombiesAttackHit1,
          .secondBlow = ClipTiming::zombiesAttackHit2};
}

Repertoire OfOgre(float blow) {
  return {
      .die = Clip::die, .attack = Clip::attack, .attackIdle = Clip::attackIdle, .firstBlow = blow};
}

Repertoire OfAnimal(float blow) {
  return {.idle = Clip::idle01,
          .extraIdle = Clip::idle02,
          .die = Clip::die,
          .attack = Clip::attack,
          .attackIdle = Clip::idle01,
          .firstBlow = blow};
}

Repertoire RepertoireOf(const Player& body) {
  Repertoire man = OfMan();
  switch (body.Rig()) {
    case Family::Cowboy:
      man.extraIdle = Clip::idle02;
      return man;
    case Family::NPC:
      man.transition = Clip::bothHandsIdle_01_ForTransition;
      man.shock = Clip::shock;
      return man;
    case Family::Horse:
      return {.idle = Clip::horseRideIdle01_horse,
              .extraIdle = Clip::horseRideIdle02_horse,
              .die = Clip::horseFallOff_horse};
    case Family::Lady:
      return OfLady(LadyClips::Of(body.Kind()));
    case Family::Zombies:
      return OfZombie(body.IsCrawling());
    case Family::Ogre:
      return OfOgre(ClipTiming::OgreAttackHit);
    case Family::OgreBoss:
      return OfOgre(ClipTiming::OgreBossAttackHit);
    case Family::Cheetah:
    case Family::Deer:
    case Family::Fox:
      return OfAnimal(ClipTiming::cheetahAttackHit);
    case Family::Bear:
      return OfAnimal(ClipTiming::bearAttackHit);
    case Family::Wolf:
      return OfAnimal(ClipTiming::wolfAttackHit);
    default:
      // Rigs not named above, such as the eagle, get only Null clips and zero moments.
      return {};
  }
}

Clip ShowOf(AnimalType kind) {
  switch (kind) {
    case AnimalType::Groom:
      return Clip::NPC_Groom_show;
    case AnimalType::Shopowner:
      return Clip::NPC_Shopowner_show;
    case AnimalType::Sheriff:
      return Clip::NPC_Sheriff_show;
    case AnimalType::Blacksmith:
      return Clip::NPC_Blacksmith_show;
    case AnimalType::Pro01:
    case AnimalType::Pro02:
      return Clip::dance_pro01;
    default:
      // Horses come in several kinds, so they are recognised by the rig that the kind converts to.
      // Other kinds without a job get Null.
      const bool isHorse = ModelTypeConvert::ConvertAnimal2ModelBoneType(kind) == Family::Horse;
      return isHorse ? Clip::horseGroom_show : Clip::Null;
  }
}

float PlayAndMeasure(const Player& body, Clip clip, Playing how = {}) {
  const BodyClips clips(body);
  clips.Play(clip, how);
  return clips.Length(clip);
}

}  // namespace

void Acting::PlayIdle() {
  idleAni = RepertoireOf(body_).idle;
  BodyClips(body_).Play(idleAni);
}

float Acting::PlayIdleAdd() {
  constexpr float kPlayedOut = 0.99f;
  const BodyClips clips(body_);
  idleAni = RepertoireOf(body_).extraIdle;
  // The fidget starts again only from 0.99 of its length. IsIdleFinished already says yes at 0.9,
  // so in between, a repeated call still leaves the old one running.
  if (clips.IsPast(idleAni, kPlayedOut)) clips.Play(idleAni);
  return clips.Length(idleAni);
}

bool Acting::IsIdleFinished() const {
  constexpr float kNearlyOver = 0.9f;
  // Null means that no idle has been chosen or that the body has none; counting it as finished
  // keeps callers from waiting on a clip that never plays.
  return idleAni == Clip::Null || BodyClips(body_).IsPast(idleAni, kNearlyOver);
}

void Acting::StopIdleAnimation() {
  if (body_.animationCtrl) body_.animationCtrl->StopAnimationLayer1();
}

void Acting::PlayLayerTopTransition() {
  const Repertoire repertoire = RepertoireOf(body_);
  // Leaving here also skips the idle below, so a cowboy or an animal keeps whatever it is playing.
  if (repertoire.transition == Clip::Null) return;
  BodyClips(body_).Play(repertoire.idle);
  BodyClips(body_).Play(repertoire.transition);
}

void Acting::PlayLookAround(AnimationType clip) {
  if (body_.Rig() == Family::NPC) BodyClips(body_).Play(clip, {.fade = kSlowFade});
  if (body_.Rig() == Family::Lady) PlayShockAni();
}

void Acting::PlayShockAni() { BodyClips(body_).Play(RepertoireOf(body_).shock); }
float Acting::PlayTalkAni() { return PlayAndMeasure(body_, RepertoireOf(body_).talk); }

float Acting::PlayNpcShow() {
  const Clip show = ShowOf(body_.Kind());
  return PlayAndMeasure(body_, show,
                        show == Clip::dance_pro01 ? Playing{.fade = kSlowFade} : Playing{});
}

float Acting::PlayBeHitAni() { return PlayAndMeasure(body_, RepertoireOf(body_).beHit); }

float Acting::PlayHorseToDie() {
  if (body_.Rig() != Family::Horse) return 0;
  // Unlike PlayDieAnimation, this cuts to the fall without a fade and leaves curDieAni as it was.
  return PlayAndMeasure(body_, Clip::horseFallOff_horse, {.fade = 0});
}

AnimationType Acting::PlayDieAnimation() {
  const Repertoire repertoire = RepertoireOf(body_);
  // A body without a death clip returns the earlier choice, which is Null if there was none.
  if (repertoire.die == Clip::Null) return curDieAni;
  // Only men have a second death: for them 0.7 gives die03 and 0.2 gives die01. For other bodies
  // the test stops early and draws no random number.
  const bool other = repertoire.otherDie != Clip::Null && Random::Shared().Value() >= 0.5f;
  curDieAni = other ? repertoire.otherDie : repertoire.die;
  BodyClips(body_).Play(curDieAni);
  return curDieAni;
}

void Acting::PlayAttackAnimation() {
  // With no fade the blow shows at full weight from its first frame.
  BodyClips(body_).Play(RepertoireOf(body_).attack, {.fade = 0, .weight = 1});
}

float Acting::GetAttackAniTime() const {
  return BodyClips(body_).Length(RepertoireOf(body_).attack);
}

float Acting::GetAttackReachHitTime1() const {
  // The fraction becomes seconds from the start of the clip. A standing zombie with a clip of 1.1
  // seconds lands its first blow at 1.1 * 15 / 55 = 0.3 and its second at 0.5.
  return GetAttackAniTime() * RepertoireOf(body_).firstBlow;
}

float Acting::GetAttackReachHitTime2() const {
  // For a body that strikes once this is 0, which callers mustn't take for a blow at the very
  // start.
  return GetAttackAniTime() * RepertoireOf(body_).secondBlow;
}

bool Acting::PlayAttackIdle() {
  BodyClips(body_).Play(RepertoireOf(body_).attackIdle);
  return true;
}

}  // namespace dw
