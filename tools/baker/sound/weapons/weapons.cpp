/*
 * Makes each weapon sound by mixing short synthetic layers, each given to Mix as a start in
 * seconds, a level and a sound. A Gun row feeds Muzzle and Roll, which NearShot and FarShot
 * combine in different proportions, so that both reports of one gun stay related. The handling
 * sounds are chains of clicks, scrapes and knocks, and the small ones are reused inside the
 * reloads and the pistol's draw. WeaponSounds ties the recipes to clip names and levels, and
 * passes them on as functions rather than finished sounds.
 */
#include "baker/sound/weapons/weapons.h"

#include "baker/sound/dsp/sources.h"
#include "baker/sound/dsp/space.h"
#include "baker/sound/materials/materials.h"
#include "baker/sound/studio/studio.h"

namespace dw::baker::audio {
namespace {

// The figures by which the guns differ; the recipes that read them are shared, so a change here
// moves the near and the far shot together.
struct Gun {
  float crack;         // level of the first instant, which a fast bullet sharpens
  float blastSeconds;  // of the gas leaving the muzzle
  float blastHertz;    // where the blast is strongest
  // Of the low thud under the blast, which is made a fifth longer than the blast.
  float thumpHertz;
  float rollSeconds;  // of the report coming back off the land
  float echoSeconds;
};

constexpr Gun kPistol{0.9f, 0.24f, 1100, 135, 1.0f, 0.13f};
constexpr Gun kShotgun{0.5f, 0.55f, 480, 72, 1.5f, 0.19f};
constexpr Gun kRifle{1.6f, 0.17f, 2100, 105, 1.9f, 0.31f};

Sound Muzzle(const Gun& gun) {
  const float hertz = gun.blastHertz;
  // The noise starts bright and dulls as the low-pass falls: for the pistol from 9900 Hz through
  // 3300 and 1650 to 1100.
  const Curve cooling{hertz * 9, hertz * 3, hertz * 1.5f, hertz};
  // The crack leads by a millisecond or two, so that its edge is heard before the body. Drive
  // works on the finished mix, so raising one layer also changes how hard the others are driven.
  return Mix({{0, gun.crack, Noise(0.025f).HighPass(1800).Decay(0.0001f)},
              {0.001f, 1, Noise(gun.blastSeconds).LowPass(cooling).Decay()},
              {0.001f, 0.8f, Noise(gun.blastSeconds).BandPass(hertz, 1.4f).Decay()},
              {0.002f, 0.9f, Thud(gun.thumpHertz, gun.blastSeconds * 1.2f)}})
      .Drive(3.5f);
}

// The same blast heard duller and longer. For the pistol the low-pass closes from 3300 Hz through
// 1320 to 660.
Sound Roll(const Gun& gun) {
  const float hertz = gun.blastHertz;
  return DarkNoise(gun.rollSeconds)
      .LowPass({hertz * 3, hertz * 1.2f, hertz * 0.6f})
      .Flutter(22, 0.6f)
      .Decay(0.04f);
}

Sound NearShot(const Gun& gun) {
  // Only the muzzle is echoed. The roll is laid beside it, 20 ms late and at under a third of the
  // level, since it already stands for the land's reply.
  return Mix({{0, 1, Echoed(Muzzle(gun), gun.echoSeconds, 0.17f, 2)}, {0.02f, 0.3f, Roll(gun)}});
}

// The air takes the edge and the weight off it, and the land's answer counts for more.
Sound FarShot(const Gun& gun) {
  // Filtered before the echo, so the repeats are as dull as the shot itself. What is left of the
  // rifle lies roughly between 170 and 4620 Hz.
  const Sound muzzle = Muzzle(gun).LowPass(gun.blastHertz * 2.2f).HighPass(170);
  return Mix({{0, 1, Echoed(muzzle, gun.echoSeconds * 1.2f, 0.35f, 3)}, {0.03f, 0.45f, Roll(gun)}});
}

// A light, high click, and 45 ms later a lower one at twice the level.
Sound Cock() { return Mix({{0, 0.5f, Steel(2900, 0.03f)}, {0.045f, 1, Steel(2100)}}); }

// The scrape lasts 50 ms and the click comes at 45, so the round slides and seats without a gap.
// Both follow `hertz`, which lets the callers vary the round with one number.
Sound Cartridge(float hertz) {
  return Mix({{0, 0.3f, Scrape(0.05f, {hertz, hertz * 1.4f})}, {0.045f, 1, Steel(hertz, 0.05f)}});
}

// Two strokes: a rising scrape that ends in a click, then a falling one closed by a deeper clack
// with wood under it. Each click starts 10 ms before its scrape runs out, so keep that overlap
// when changing the times.
Sound Pump() {
  return Mix({{0, 0.3f, Scrape(0.09f, {900, 1600})},
              {0.08f, 0.8f, Steel(1150)},
              {0.16f, 0.35f, Scrape(0.08f, {1700, 1000})},
              {0.23f, 1, Steel(900, 0.11f)},
              {0.23f, 0.6f, Wood(260)}});
}

// One stroke between two clicks, then the closing clack at 0.24 s, where steel and wood start
// together to be heard as a single blow.
Sound Lever() {
  return Mix({{0, 0.6f, Steel(1900)},
              {0.02f, 0.25f, Scrape(0.1f, {1800, 3000})},
              {0.11f, 0.7f, Steel(2500, 0.12f)},
              {0.24f, 1, Steel(1450, 0.1f)},
              {0.24f, 0.35f, Wood(380)}});
}

// A reload sound begins part of the way into its clip, and is over before the clip is.
Sound ReloadPistol() {
  // The pulses slow from 75 to 28 a second, like a wheel of clicks running down.
  const Sound spin = Pulses(0.24f, {75, 50, 28}, 0.03f).BandPass(3600, 7).Shape({1, 0.6f});
  // The round is passed as a function, so that the pitch can be drawn anew for each. Three of them
  // 0.14 s apart start at 0.1, 0.24 and 0.38 s, ahead of the spin at 0.55.
  return Mix({{0, 0.7f, Steel(1800)},
              {0.1f, 0.55f, Series(3, 0.14f, [] { return Cartridge(Dice().Range(2500, 2900)); })},
              {0.55f, 0.5f, spin},
              {0.82f, 1, Steel(1500, 0.1f)},
              {0.93f, 0.7f, Cock()}});
}

Sound ReloadShotgun() {
  // Unlike the other rounds a shell keeps one pitch, with a knock of wood 50 ms in. The third
  // starts at 0.1 + 2 * 0.25 = 0.6 s, which leaves room before the pump at 0.95.
  const auto shell = [] { return Mix({{0, 1, Cartridge(1300)}, {0.05f, 0.8f, Wood(420, 0.07f)}}); };
  return Mix({{0, 0.15f, Cloth(0.2f)}, {0.1f, 0.6f, Series(3, 0.25f, shell)}, {0.95f, 1, Pump()}});
}

Sound ReloadRifle() {
  return Mix({{0, 0.15f, Cloth(0.2f)},
              {0.08f, 0.55f, Series(4, 0.2f, [] { return Cartridge(Dice().Range(1950, 2250)); })},
              {0.98f, 1, Lever()}});
}

Sound DrawPistol() {
  return Mix({{0, 0.5f, Slap(700)},
              {0.01f, 0.45f, Scrape(0.16f, {700, 1200, 2400})},
              {0.15f, 0.15f, Chime(3300, 0.25f)},
              {0.2f, 1, Cock()}});
}

Sound HolsterPistol() {
  return Mix({{0, 0.45f, Scrape(0.16f, {2000, 1100, 600})},
              {0.14f, 1, Thud(190, 0.1f)},
              {0.14f, 0.4f, Steel(1700, 0.04f)},
              {0.17f, 0.25f, Creak(0.14f, {140, 90}, 750)}});
}

Sound DrawLongGun() {
  return Mix({{0, 0.4f, Cloth(0.3f)},
              {0.03f, 0.35f, Scrape(0.24f, {450, 800, 1300})},
              {0.12f, 0.2f, Jingle(2600, 0.12f, 3)},
              {0.3f, 0.8f, Slap(900)},
              {0.3f, 1, Wood(290)},
              {0.33f, 0.6f, Steel(1200)}});
}

// The scrape falls where that of the draw rises, and the weight lands at 0.2 s, while the cloth is
// still moving.
Sound HolsterLongGun() {
  return Mix({{0, 0.4f, Scrape(0.22f, {1200, 700, 420})},
              {0, 0.35f, Cloth(0.35f)},
              {0.2f, 1, Thud(130, 0.16f)},
              {0.2f, 0.5f, Wood(230)},
              {0.23f, 0.25f, Jingle(2300, 0.12f, 3)}});
}

// Both strokes are heard whether they land or not.
Sound Stab() {
  return Mix({{0, 0.35f, Cloth(0.14f)},
              {0.02f, 1, Whoosh(0.2f, {500, 1300, 3400})},
              {0.12f, 0.3f, Scrape(0.09f, {4200, 6200})},
              {0.15f, 0.4f, Thud(170, 0.08f)}});
}

// The sweep rises and falls as the blade goes by, where that of the stab only rises.
Sound Swing() {
  return Mix({{0, 1, Whoosh(0.3f, {600, 1500, 2900, 1200, 500})},
              {0.02f, 0.4f, Whoosh(0.26f, {250, 500, 220})},
              {0.13f, 0.08f, Glass(4700, 0.3f)}});
}

}  // namespace

Job WeaponSounds() {
  // Shared by the clips of one kind, so that their balance is moved in one place: near shots lie 4
  // above far ones and 14 above the handling.
  constexpr float kNear = -9;
  constexpr float kFar = -13;
  constexpr float kHandling = -23;
  constexpr float kKnife = -19;
  // The lambdas bind a Gun, since the list takes functions without arguments. Only the far shots,
  // whose muzzle blast is already low-passed, are asked for at half the rate.
  return SoundJob("weapons",
                  {
                      {"shoot_pistol", [] { return NearShot(kPistol); }, kNear - 1},
                      {"shoot_shotgun", [] { return NearShot(kShotgun); }, kNear + 1},
                      {"shoot_rifle", [] { return NearShot(kRifle); }, kNear},
                      {"npc_shoot_pistol", [] { return FarShot(kPistol); }, kFar, Rate::Half},
                      {"npc_shoot_shotgun", [] { return FarShot(kShotgun); }, kFar, Rate::Half},
                      {"npc_shoot_rifle", [] { return FarShot(kRifle); }, kFar, Rate::Half},
                      {"reload_pistol", ReloadPistol, kHandling},
                      {"reload_shotgun", ReloadShotgun, kHandling},
                      {"reload_rifle", ReloadRifle, kHandling},
                      {"player_draw_pistol", DrawPistol, kHandling},
                      {"player_hold_pistol", HolsterPistol, kHandling},
                      {"player_draw_shotgun", DrawLongGun, kHandling},
                      {"player_hold_shotgun", HolsterLongGun, kHandling},
                      {"player_knife_stab", Stab, kKnife},
                      {"player_knife_swing", Swing, kKnife},
                  });
}

}  // namespace dw::baker::audio
