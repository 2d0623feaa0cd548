/*
 * Layers struck, rubbed and blown noises into the effects of the duel, the race, the darts and the
 * card table. Each recipe is a function that mixes parts by start time in seconds and gain, some
 * of them then placed in a room. GameSounds pairs these functions with output names and levels, so
 * a new effect needs both a recipe and a row there.
 */
#include "baker/sound/games/games.h"

#include "baker/sound/dsp/sources.h"
#include "baker/sound/dsp/space.h"
#include "baker/sound/materials/materials.h"
#include "baker/sound/studio/studio.h"

namespace dw::baker::audio {
namespace {

// The town clock gives the word to fire. It must be sharp: the duel is won by reacting to it.
Sound DuelSignal() {
  // All three parts start at zero, so that the strike is one edge, and the reverberation is added
  // without delaying it.
  return Within(
      kOpenAir, 0.3f,
      Mix({{0, 1, Bell(587.3f, 2.2f)}, {0, 0.5f, Steel(1500)}, {0, 0.5f, Thud(90, 0.3f)}}));
}

// A hand bell, for each mark that is reached.
Sound MarkReached() { return Mix({{0, 0.7f, Bell(880, 0.6f)}, {0.11f, 1, Bell(1174.7f, 1)}}); }

// It is over when the dart lands, 0.3 s later.
Sound DartThrown() {
  return Mix(
      {{0, 0.4f, Cloth(0.1f)}, {0, 1, Whoosh(0.28f, {1300, 3200, 2400, 1500}).Flutter(90, 0.5f)}});
}

Sound DartLanding() {
  // The pulses come 44 to 52 times a second, about 20 ms apart, which is heard as a buzzing shaft.
  // It enters 25 ms after the blow.
  const Sound quiver = Pulses(0.4f, {44, 52}, 0.02f).BandPass(620, 6).Decay();
  return Within(kWoodenRoom, 0.2f,
                Mix({{0, 1, Wood(310, 0.09f)},
                     {0, 0.7f, Thud(160, 0.09f)},
                     {0, 0.6f, Tick(3200)},
                     {0.025f, 0.4f, quiver}}));
}

Sound CardDealt() {
  // The slap at 0.14 s falls before the 0.17 s slide has ended, so the card lands while still
  // moving.
  return Mix({{0, 0.6f, Tick(4200)},
              {0, 0.6f, Noise(0.17f).BandPass({5200, 3400, 2000}, 1.2f).Shape({0.2f, 1, 0.5f, 0})},
              {0.14f, 0.7f, Slap(1100)}});
}

Sound CardTurned() {
  return Mix({{0, 0.35f, Paper(0.07f)},
              {0.02f, 0.25f, Whoosh(0.09f, {900, 2400})},
              {0.085f, 1, Slap(2700)},
              {0.088f, 0.3f, Thud(260, 0.04f)}});
}

Sound ChipsStaked() {
  // This is passed on as a function, not as a finished sound, so that the chips differ in pitch.
  const auto chip = [] { return Wood(Dice().Range(2100, 2900), 0.04f); };
  return Within(kWoodenRoom, 0.15f,
                Mix({{0, 0.5f, Thud(210, 0.07f)},
                     {0, 1, Scatter(0.16f, 5, chip)},
                     {0.2f, 0.6f, Series(4, 0.028f, chip)}}));
}

}  // namespace

Job GameSounds() {
  // The table sounds share this level, and the dart's landing stands 4 above it, at -19.
  constexpr float kTable = -23;
  return SoundJob("games", {
                               {"game_draw", DuelSignal, -12, Rate::Half},
                               {"game_ride", MarkReached, -16, Rate::Half},
                               {"game_dart_shoot", DartThrown, kTable},
                               {"game_dart_hit", DartLanding, kTable + 4},
                               {"game_jack_fapai", CardDealt, kTable},
                               {"game_jack_flip", CardTurned, kTable},
                               {"game_jack_bet", ChipsStaked, kTable},
                           });
}

}  // namespace dw::baker::audio
