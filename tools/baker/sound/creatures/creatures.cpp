/*
 * Builds the voices, blows and falls of creatures as layers, each with a start in seconds and a
 * level for its peak. Roar and Moan shape the larger voices through Utter, other cries call Utter
 * directly, and falls, slaps and noises are mixed in around them. CreatureSounds lists the
 * recipes: most go through Outdoors, which sets them in the open air, while the boss and the two
 * lurking sounds choose their own space and so are listed bare. Much of the material is drawn from
 * Dice, so a recipe's result depends on the order of its draws.
 */
#include "baker/sound/creatures/creatures.h"

#include "baker/sound/dsp/sources.h"
#include "baker/sound/dsp/space.h"
#include "baker/sound/materials/materials.h"
#include "baker/sound/studio/studio.h"
#include "baker/sound/throat/throat.h"

namespace dw::baker::audio {
namespace {

constexpr float kWolfsThroat = 0.92f;
constexpr float kJaguarsThroat = 1.05f;
constexpr float kBearsThroat = 1.5f;
constexpr float kOgresThroat = 1.75f;
constexpr float kBossThroat = 2.2f;

// A big throat sounds twice: the folds, and the loose flesh that flaps above them.
Sound Roar(float seconds, const Curve& pitch, std::vector<Vowel> vowels, float throat) {
  Cry cry{.seconds = seconds,
          .pitch = pitch,
          .vowels = std::move(vowels),
          .level = {0.15f, 0.8f, 1, 0.75f, 0.45f, 0.2f, 0},
          .throat = throat,
          .breath = {0.1f, 0.12f, 0.15f, 0.4f},
          .rasp = {0.7f, 0.35f, 0.45f, 0.8f},
          .strain = 0.7f,
          .shakeHertz = 40 / throat,
          .shake = {0.7f, 0.15f, 0.3f, 0.8f}};
  // Each voice has to be uttered before the cry is changed for the next, since all three share it.
  const Sound folds = Utter(cry);
  // Halves every value, an octave down: 160 Hz becomes 80. The third voice below keeps this lower
  // pitch too.
  cry.pitch = pitch.Between(0, 0.5f);
  cry.throat *= 1.3f;
  const Sound flesh = Utter(cry);
  // Set from the parameter, not from the cry, whose throat has already grown by 1.3.
  cry.throat = throat * 0.7f;
  cry.breath = 0.9f;
  // Driving the whole mix, rather than each voice, lets the three distort one another and sound as
  // one throat.
  return Mix({{0, 1, folds}, {0, 0.55f, flesh}, {0, 0.18f, Utter(cry)}}).Drive(1.2f);
}

// The slap comes 4 ms after the knock, too close to be heard as a second event.
Sound Bite() { return Mix({{0, 1, Wood(1250, 0.035f)}, {0.004f, 0.6f, Slap(800)}}); }

// The thud follows the fall by 0.1 s and the gravel by 0.15 s. Callers pass a lower pitch for a
// heavier creature: 58 for the bear, 52 for the ogre and 44 for the boss.
Sound Collapse(float hertz) {
  return Mix({{0, 1, BodyFall()}, {0.1f, 1, Thud(hertz, 0.7f)}, {0.15f, 0.2f, Gravel(0.8f)}});
}

Sound DeerDying() {
  const Sound bleat = Utter({.seconds = 0.75f,
                             .pitch = {430, 590, 560, 480, 330},
                             .vowels = {kHum, kEh, kAa, kAa, kUh},
                             .throat = 0.85f,
                             .breath = 0.15f,
                             .rasp = {0.15f, 0.15f, 0.55f},
                             .strain = 0.7f,
                             .shakeHertz = 14,
                             .shake = {0.1f, 0.35f, 0.7f}});
  // The body starts to fall 0.15 s before the bleat's 0.75 s are over, so that no gap parts them.
  return Mix({{0, 1, bleat}, {0.6f, 0.6f, BodyFall()}});
}

Sound WolfAttacking() {
  const Sound bark = Utter({.seconds = 0.2f,
                            .pitch = {280, 470, 400, 230},
                            .vowels = {kOh, kAh, kAa, kOo},
                            .throat = kWolfsThroat,
                            .breath = 0.18f,
                            .rasp = 0.45f,
                            .strain = 1});
  // Growl, bark and bite run into one another: the bark enters during the growl's 0.4 s, and the
  // bite falls at 0.28 + 0.2 = 0.48 s, where the bark ends.
  return Mix({{0, 0.6f, Roar(0.4f, {105, 135, 170}, {kEr, kEh, kAa}, kWolfsThroat)},
              {0.28f, 1, bark},
              {0.48f, 0.7f, Bite()}});
}

Sound WolfDying() {
  // Three whines share this voice and differ in length and pitch. The first two are short with a
  // gap after each, and the last sinks to 450 Hz while the body falls under it.
  const auto whine = [](float seconds, const Curve& pitch) {
    return Utter({.seconds = seconds,
                  .pitch = pitch,
                  .vowels = {kEh, kAh, kOo},
                  .throat = kWolfsThroat,
                  .shakeHertz = 8,
                  .shake = {0, 0.25f}});
  };
  return Mix({{0, 1, whine(0.18f, {750, 1300, 1100, 700})},
              {0.23f, 0.7f, whine(0.15f, {800, 1150, 680})},
              {0.44f, 0.55f, whine(0.7f, {760, 930, 820, 640, 450})},
              {0.5f, 0.5f, BodyFall()}});
}

Sound BearAttacking() {
  return Roar(1, {95, 165, 175, 150, 90}, {kOh, kAh, kAh, kOh}, kBearsThroat);
}

Sound BearDying() {
  // The collapse starts at 1.05 s, under the roar's last and lowest third.
  return Mix({{0, 1, Roar(1.5f, {150, 190, 140, 105, 75, 50}, {kAh, kOh, kOh, kOo}, kBearsThroat)},
              {1.05f, 0.9f, Collapse(58)}});
}

Sound JaguarAttacking() {
  // A hiss whose band rises from 3000 to 4600 Hz leads the roar by 60 ms and is gone by 0.3 s.
  return Mix(
      {{0, 0.3f, Noise(0.3f).BandPass({3000, 4600}, 2).Shape({0, 1, 0.5f, 0})},
       {0.06f, 1, Roar(0.7f, {230, 480, 430, 260, 130}, {kEe, kAa, kAh, kOh}, kJaguarsThroat)}});
}

Sound JaguarDying() {
  const Sound yowl = Utter({.seconds = 1.05f,
                            .pitch = {420, 640, 560, 400, 260, 130},
                            .vowels = {kEe, kAa, kAh, kOh, kOo},
                            .throat = kJaguarsThroat,
                            .breath = 0.22f,
                            .rasp = {0.45f, 0.25f, 0.8f},
                            .strain = 0.8f,
                            .shakeHertz = 27,
                            .shake = {0.1f, 0.2f, 0.8f}});
  // As with the deer, the fall overlaps the tail of the cry, here by a quarter of a second.
  return Mix({{0, 1, yowl}, {0.8f, 0.6f, BodyFall()}});
}

Sound OgreAttacking() {
  // The swing is timed to end with the roar, at 0.3 + 0.45 = 0.75 s. Its pitch peaks late and then
  // drops.
  return Mix({{0, 1, Roar(0.75f, {85, 140, 150, 95}, {kEr, kAa, kAh, kUh}, kOgresThroat)},
              {0.3f, 0.6f, Whoosh(0.45f, {140, 420, 650, 180})}});
}

Sound OgreHurt() {
  // The blow lands first, and the cry answers it 20 ms later.
  return Mix({{0, 0.9f, Thud(90, 0.16f)},
              {0, 0.5f, Slap(650)},
              {0.02f, 1, Roar(0.36f, {150, 165, 105, 70}, {kAa, kUh, kOh}, kOgresThroat)}});
}

Sound OgreDying() {
  return Mix({{0, 1, Roar(1.4f, {130, 185, 150, 100, 65, 42}, {kAa, kAh, kUh, kOo}, kOgresThroat)},
              {1.1f, 1, Collapse(52)}});
}

Sound BossDying() {
  // The second roar enters at 0.65 s, before the first has used its 0.8 s, so the voice never
  // breaks off. The collapse is laid at 1.3, above both roars, with a low rumble behind it that
  // runs on to about 3.5 s.
  return Within(
      kValley, 0.35f,
      Mix({{0, 0.9f, Roar(0.8f, {90, 160, 140}, {kEr, kAa, kAh}, kBossThroat)},
           {0.65f, 1, Roar(1.8f, {150, 175, 125, 85, 55, 34}, {kAa, kAh, kOh, kOo}, kBossThroat)},
           {2, 1.3f, Collapse(44)},
           {2.1f, 0.5f, DarkNoise(1.4f).LowPass(200).Flutter(14, 0.6f).Decay(0.05f)}}));
}

// Heard every few seconds while they are near, and never stopped: neither of these may loop.
Sound OgresLurking() {
  // A rough breath of 0.7 s, swelling to its end; the voice below starts just as it runs out.
  const Sound breath = Noise(0.7f).BandPass({350, 750}, 3).Flutter(30, 0.6f).Shape({0, 0.6f, 1, 0});
  return Within(
      kValley, 0.5f,
      Mix({{0, 0.3f, breath},
           {0.7f, 1, Roar(1.7f, {48, 68, 60, 72, 44}, {kOo, kOh, kEr, kOo}, kOgresThroat)}}));
}

Sound Moan(float seconds, const Curve& pitch, std::vector<Vowel> vowels) {
  const Sound moan = Utter({.seconds = seconds,
                            .pitch = pitch,
                            .vowels = std::move(vowels),
                            .level = {0.3f, 1, 0.75f, 0.9f, 0.5f, 0},
                            .throat = 1.12f,
                            .breath = {0.3f, 0.08f, 0.12f, 0.5f},
                            .rasp = {0.6f, 0.25f, 0.4f, 0.9f},
                            .strain = 0.4f,
                            .shakeHertz = 4.5f,
                            .shake = 0.3f});
  // About 24 bubbles a second whatever the length: 43 for a moan of 1.8 s, 11 for one of 0.48 s.
  // They are strewn over the first nine tenths, leaving the dying end clearer.
  const Sound gurgle = Scatter(seconds * 0.9f, static_cast<int>(seconds * 24),
                               [] { return Bubble(Dice().Range(220, 620), 0.05f); });
  // Flutter works in place, so it is given a copy of the constant moan.
  return Mix({{0, 1, Sound(moan).Flutter(22, 0.45f)}, {0, 0.16f, gurgle}});
}

Sound ZombiesLurking() {
  // Two voices, the second higher and quieter. It comes in halfway through the first, so that they
  // overlap and sound like more than one zombie.
  return Within(kValley, 0.45f,
                Mix({{0, 1, Moan(1.8f, {82, 108, 98, 112, 70}, {kHum, kUh, kAh, kOh, kOo})},
                     {0.9f, 0.55f, Moan(1.6f, {140, 165, 128, 100}, {kOo, kEr, kAa, kUh})}}));
}

// Both the blow that it takes and the blow that it deals.
Sound ZombieStriking() {
  // The wet slap and a crackle that sinks from 1900 to 600 Hz make the blow, and a short moan
  // follows almost at once.
  return Mix({{0, 0.7f, Slap(600)},
              {0, 0.5f, Crackle(0.16f, 900).BandPass({1900, 600}, 3).Decay()},
              {0.02f, 1, Moan(0.48f, {150, 195, 140, 90}, {kEh, kAa, kEr})}});
}

Sound ZombieDying() {
  // Six small knocks of differing pitch, each made anew by the call. They start 0.1 s after the
  // body does.
  const Sound bones = Scatter(0.3f, 6, [] { return Wood(Dice().Range(700, 1500), 0.04f); });
  return Mix({{0, 1, Moan(1.3f, {170, 200, 130, 80, 45, 28}, {kAa, kAh, kUh, kEr, kOo})},
              {0.95f, 0.7f, BodyFall()},
              {1.05f, 0.35f, bones}});
}

// Only the function's pointer is kept, so nothing is made, and no dice are rolled, until the
// recipe runs. It takes a plain function: a lambda that captures would not fit.
SoundRecipe Outdoors(std::string name, Sound (*make)(), float decibels = -14) {
  return {std::move(name), [make] { return Within(kOpenAir, 0.18f, make()); }, decibels,
          Rate::Half};
}

}  // namespace

// The names are what the finished sounds are listed under. An entry in braces bypasses Outdoors
// and gives its own loudness and rate; its function must already contain its space.
Job CreatureSounds() {
  return SoundJob("creatures", {
                                   Outdoors("animal_deer_die", DeerDying, -16),
                                   Outdoors("animal_wolf_atk", WolfAttacking),
                                   Outdoors("animal_wolf_die", WolfDying, -16),
                                   Outdoors("animal_bear_atk", BearAttacking, -13),
                                   Outdoors("animal_bear_die", BearDying),
                                   Outdoors("animal_jaguar_atk", JaguarAttacking),
                                   Outdoors("animal_jaguar_die", JaguarDying),
                                   Outdoors("monster_atk", OgreAttacking, -13),
                                   Outdoors("monster_hit", OgreHurt),
                                   Outdoors("monster_die", OgreDying, -13),
                                   Outdoors("zombie_hit", ZombieStriking),
                                   Outdoors("zombie_die", ZombieDying),
                                   {"monster_boss_die", BossDying, -12, Rate::Quarter},
                                   {"monster_bg", OgresLurking, -16, Rate::Quarter},
                                   {"zombie_bg", ZombiesLurking, -16, Rate::Quarter},
                               });
}

}  // namespace dw::baker::audio
