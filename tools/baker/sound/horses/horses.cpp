/*
 * Synthesises the horse's hooves and voice, the saddle and the rider, and lists them as one job.
 * The three gaits take one path: a Stride gives timing and force, Hooves lays four Hoof sounds by
 * it, and the Take that comes back is cut to the stride's length. The other entries are scenes
 * layered by hand, with start times in seconds, which borrow Hoof, Snort and Whinny where they
 * need them. Their times depend on one another, so moving one part may mean moving those after it.
 */
#include "baker/sound/horses/horses.h"

#include <array>

#include "baker/sound/dsp/sources.h"
#include "baker/sound/dsp/space.h"
#include "baker/sound/materials/materials.h"
#include "baker/sound/studio/studio.h"
#include "baker/sound/throat/throat.h"

namespace dw::baker::audio {
namespace {

// One stride, as long as the horse's clip. The game plays it again as soon as it has ended.
struct Stride {
  float seconds;
  // The order matters: Hooves uses the index of a footfall to choose its pitch and level as well.
  std::array<float, 4> footfalls;  // as fractions of the stride
  // Shifts the balance within a hoofbeat from knock to thud and gravel, and scales the breath.
  float force;                     // 0 to 1
};

// As long as the horse's strides at the rates at which its usual speeds play them.
constexpr Stride kWalk{0.9f, {0, 0.23f, 0.5f, 0.73f}, 0.1f};
// The second and third feet land at 0.132 s and 0.162 s, so close that the ear hears three beats.
constexpr Stride kCanter{0.6f, {0, 0.22f, 0.27f, 0.49f}, 0.6f};
// The feet land within the first 0.27 s, and the rest of the stride is left to the breath.
constexpr Stride kGallop{0.545f, {0, 0.15f, 0.33f, 0.49f}, 1};

// Larger than the 0.9 of the squeal in Whinny, whose chest layer uses it.
constexpr float kHorsesThroat = 1.25f;

// The hollow of the hoof on packed earth: the heel, and the toe just after it.
Sound Hoof(float hertz, float force) {
  // At force 0.1 the toe has a gain of 0.97 and the thud 0.51; at force 1 they are 0.7 and 1.05.
  // So a harder step is deeper as well as rougher, even before the levels of the table are
  // applied.
  return Mix({{0, 0.5f, Wood(hertz * 1.3f, 0.04f)},
              {0.009f, 1 - 0.3f * force, Wood(hertz, 0.09f)},
              {0.004f, 0.45f + 0.6f * force, Thud(hertz / 5, 0.13f)},
              {0.008f, 0.16f + 0.14f * force, Gravel(0.13f)}})
      .LowPass(5500);
}

Take Hooves(const Stride& stride) {
  // One entry for each footfall, in the order of Stride. Four unlike hooves keep the loop from
  // sounding like one hoof tapping.
  constexpr std::array kHertz{470.f, 610.f, 520.f, 680.f};
  constexpr std::array kLevels{0.85f, 0.65f, 0.75f, 1.f};
  // On average the next stride starts half a frame late.
  constexpr float kRestartSeconds = 0.008f;
  Sound hooves;
  for (size_t leg = 0; leg < stride.footfalls.size(); ++leg) {
    hooves.Lay(stride.footfalls[leg] * stride.seconds, kLevels[leg],
               Hoof(kHertz[leg], stride.force));
  }
  // In the gallop this is 0.316 s, after the last foot at 0.267 s. In the walk it is 0.522 s,
  // before the fourth foot, but there the breath has a gain of just 0.013.
  const float airborne = 0.58f * stride.seconds;
  // It starts at 0.58 of the stride and lasts 0.38, so it ends at 0.96, before the cut. A longer
  // breath would be clipped.
  const Sound breath = Noise(0.38f * stride.seconds).BandPass({800, 500}, 2).Shape({0, 1, 0.4f, 0});
  hooves.Lay(airborne, 0.04f, Jingle(3300, 0.06f, 2)).Lay(airborne, 0.13f * stride.force, breath);
  // The gallop is cut at 0.537 s, so that the late restart brings the next first foot in at about
  // 0.545 s.
  return {{hooves}, Take::Ending::Cut, stride.seconds - kRestartSeconds};
}

Sound Snort(float seconds) {
  // The pitch is so low that its single pulses can be heard, and the fast, deep shake makes the
  // lips flap.
  return Utter({.seconds = seconds,
                .pitch = {48, 34, 27},
                .vowels = {kUh, kOh, kOo},
                .level = {1, 0.9f, 0.4f, 0},
                .breath = 0.65f,
                .rasp = 0.5f,
                .shakeHertz = 31,
                .shake = 0.8f});
}

// A squeal that breaks into a shaking fall, and ends down in the chest.
Sound Whinny(float seconds) {
  // The shake grows from nothing, so the squeal opens steady and trembles as it falls.
  const Sound squeal = Utter({.seconds = seconds,
                              .pitch = {700, 1250, 1180, 1020, 850, 660, 480, 340},
                              .vowels = {kEe, kEh, kAa, kAa, kUh},
                              .level = {0.4f, 1, 1, 0.8f, 0.6f, 0.4f, 0},
                              .throat = 0.9f,
                              .breath = 0.2f,
                              .rasp = {0.15f, 0.3f, 0.5f},
                              .strain = 0.8f,
                              .shakeHertz = 11,
                              .shake = {0, 0.3f, 0.8f, 0.95f, 0.95f}});
  // It lasts 1.15 times as long as the squeal and is loudest late, so it is still heard when the
  // squeal has died. A whinny of 1.1 s therefore runs to about 1.27 s.
  const Sound chest = Utter({.seconds = seconds * 1.15f,
                             .pitch = {380, 420, 330, 200, 110},
                             .vowels = {kEh, kUh, kOh},
                             .level = {0, 0.4f, 0.7f, 1, 0},
                             .throat = kHorsesThroat,
                             .breath = 0.25f,
                             .rasp = 0.5f,
                             .shakeHertz = 11,
                             .shake = 0.9f});
  return Mix({{0, 1, squeal}, {0, 0.5f, chest}});
}

Sound Call() {
  // The second whistle ends at 0.56 s, and the horse answers at 0.62 s.
  return Within(kOpenAir, 0.25f,
                Mix({{0, 0.6f, Whistle(0.16f, {1700, 2500, 2750})},
                     {0.2f, 0.7f, Whistle(0.36f, {2400, 1850, 2100, 2900, 3050})},
                     {0.62f, 1, Whinny(1.1f)}}));
}

Sound Mount() {
  // The leather has stopped creaking at 0.35 s, before the rider's weight drops at 0.42 s.
  return Mix({{0, 0.4f, Steel(1500, 0.14f)},
              {0.03f, 0.5f, Creak(0.32f, {55, 120, 80}, 520)},
              {0.15f, 0.3f, Cloth(0.3f)},
              {0.42f, 1, Thud(105, 0.2f)},
              {0.44f, 0.25f, Jingle(3100, 0.25f, 5)},
              {0.6f, 0.55f, Snort(0.5f)}});
}

Sound Dismount() {
  // The creak slows here, where it quickens in Mount. The feet then land one by one, at 0.72 s and
  // 0.88 s, the heavier first.
  return Mix({{0, 0.5f, Creak(0.35f, {115, 80, 45}, 560)},
              {0.2f, 0.3f, Cloth(0.4f)},
              {0.3f, 0.2f, Jingle(2700, 0.2f, 3)},
              {0.72f, 1, Thud(95, 0.18f)},
              {0.72f, 0.4f, Gravel(0.2f)},
              {0.75f, 0.2f, Jingle(4300, 0.08f, 2)},
              {0.88f, 0.6f, Thud(120, 0.12f)},
              {0.88f, 0.3f, Gravel(0.16f)}});
}

// A slap on the flank, and the rider's "hyah!"
Sound Urge() {
  // The breath starts at 0.9 and falls at once to 0.15, which makes the "h" before the vowels.
  const Sound shout = Utter({.seconds = 0.36f,
                             .pitch = {170, 235, 240, 200, 150},
                             .vowels = {kEe, kAa, kAh, kAh},
                             .level = {0.3f, 1, 0.9f, 0.5f, 0},
                             .breath = {0.9f, 0.15f, 0.12f, 0.2f, 0.5f},
                             .rasp = 0.3f,
                             .strain = 0.8f});
  return Within(kOpenAir, 0.15f,
                Mix({{0, 1, Slap(1500)}, {0, 0.6f, Thud(160, 0.1f)}, {0.07f, 0.7f, shout}}));
}

Sound Halt() {
  // The hooves weaken from force 1 to 0.2 as the horse comes to rest. The chest of the whinny
  // lasts until 0.925 s, so the snort at 0.95 s does not cover it.
  return Mix({{0, 0.9f, Hoof(520, 1)},
              {0.09f, 0.8f, Hoof(620, 1)},
              {0.1f, 0.5f, Gravel(0.7f)},
              {0.12f, 0.65f, Whinny(0.7f)},
              {0.2f, 0.15f, Jingle(3000, 0.3f, 5)},
              {0.55f, 0.6f, Hoof(480, 0.4f)},
              {0.74f, 0.5f, Hoof(600, 0.2f)},
              {0.95f, 0.4f, Snort(0.45f)}});
}

}  // namespace

Job HorseSounds() {
  // Hooves needs a stride, so the gaits are wrapped in lambdas. Their levels rise with the pace,
  // from -25 to -20.
  return SoundJob("horses", {
                                {"horse_go", [] { return Hooves(kWalk); }, -25},
                                {"horse_run", [] { return Hooves(kCanter); }, -22},
                                {"horse_rush", [] { return Hooves(kGallop); }, -20},
                                {"horse_call", Call, -17, Rate::Half},
                                {"horse_up", Mount, -20, Rate::Half},
                                {"horse_down", Dismount, -20, Rate::Half},
                                {"horse_pat", Urge, -17, Rate::Half},
                                {"horse_stop", Halt, -17, Rate::Half},
                            });
}

}  // namespace dw::baker::audio
