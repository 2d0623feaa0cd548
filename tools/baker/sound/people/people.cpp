/*
 * Builds the voices and noises of the player and the townspeople, and bundles them as one job. A
 * voice starts as a Cry with relative pitch; Say fits it to a Speaker and passes it to Utter, so
 * one scream serves the hero, the man and the woman. Mix then lays voices and noises on a
 * timeline, each entry giving a start in seconds, a gain and a sound. The recipes run only when
 * the job does, and return a plain Sound, which becomes a one-channel Take that is trimmed where
 * it dies away.
 */
#include "baker/sound/people/people.h"

#include "baker/sound/dsp/sources.h"
#include "baker/sound/dsp/space.h"
#include "baker/sound/materials/materials.h"
#include "baker/sound/studio/studio.h"
#include "baker/sound/throat/throat.h"

namespace dw::baker::audio {
namespace {

// The pitch is in hertz. The throat divides the resonances of the vowels, so 1.1 lowers them by
// about 9%, and the rasp is the least roughness of the voice, from 0 to 1.
struct Speaker {
  float pitch;
  float throat;
  float rasp;
};

constexpr Speaker kHero{105, 1.06f, 0.3f};
constexpr Speaker kMan{128, 0.98f, 0.2f};
constexpr Speaker kWoman{235, kWomansThroat, 0.04f};
constexpr Speaker kSheriff{92, 1.1f, 0.3f};
constexpr Speaker kGroom{135, 1, 0.1f};

// The cry's pitch is in multiples of the speaker's own.
Sound Say(const Speaker& speaker, Cry cry) {
  // For kHero a pitch of 1.5 becomes 157.5 Hz.
  cry.pitch = cry.pitch.Between(0, speaker.pitch);
  // The speaker's rasp is a floor: for kHero a cry's 0 becomes 0.3, and its 0.4 becomes 0.3 + 0.7
  // * 0.4 = 0.58.
  cry.rasp = cry.rasp.Between(speaker.rasp, 1);
  cry.throat = speaker.throat;
  return Within(kOpenAir, 0.1f, Utter(cry));
}

Sound Howdy() {
  // Ends the first syllable and opens the second, so that the resonances glide into the consonant
  // and out of it again.
  constexpr Vowel kTongueUp{280, 1650, 2600};
  const Sound how = Say(kMan, {.seconds = 0.33f,
                               .pitch = {1, 1.1f, 1.25f, 1.22f, 1.05f},
                               .vowels = {kAa, kAa, kAa, kAh, kOh, kTongueUp},
                               .level = {0.15f, 0.45f, 1, 1, 0.9f, 0.7f, 0.15f},
                               .breath = {1, 0.7f, 0.08f, 0.06f, 0.06f, 0.06f, 0.06f}});
  const Sound dee = Say(kMan, {.seconds = 0.27f,
                               .pitch = {0.98f, 0.85f, 0.78f, 0.8f},
                               .vowels = {kTongueUp, kEe, kEe, kEe, kEe}});
  // The first syllable ends at 0.33 s and the second starts at 0.345 s; the tick between them
  // makes the "d".
  return Mix({{0, 1, how}, {0.345f, 0.1f, Tick(3500)}, {0.345f, 0.65f, dee}});
}

Sound Hello() {
  // Vowels and level have nine points each, so the dip to 0.45 falls on kEl and sets the "l"
  // apart. A point added to one curve alone would shift it.
  return Say(kWoman, {.seconds = 0.66f,
                      .pitch = {1.1f, 1.15f, 1.1f, 1.4f, 1.35f, 1.02f, 0.92f, 1},
                      .vowels = {kEh, kEh, kEh, kEl, kUh, kOh, kOh, kOo, kOo},
                      .level = {0.1f, 0.5f, 0.9f, 0.45f, 1, 1, 0.8f, 0.5f, 0},
                      .breath = {1, 0.5f, 0.1f, 0.08f, 0.08f, 0.08f, 0.1f, 0.15f, 0.3f},
                      .strain = 0.15f});
}

Sound Hurt(const Speaker& speaker, Vowel vowel) {
  const Sound gasp = Say(speaker, {.seconds = 0.28f,
                                   .pitch = {1.5f, 1.85f, 1.5f, 1.15f, 0.9f},
                                   .vowels = {vowel, vowel, kUh},
                                   .level = {0.8f, 1, 0.6f, 0.25f, 0},
                                   .breath = {0.25f, 0.12f, 0.3f, 0.7f},
                                   .rasp = {0.3f, 0.1f, 0.4f},
                                   .strain = 0.75f});
  // The blow comes first, and the voice answers it 25 ms later.
  return Mix({{0, 0.7f, Thud(130, 0.12f)}, {0, 0.4f, Slap(1100)}, {0.025f, 1, gasp}});
}

Sound Dying(const Speaker& speaker, float seconds) {
  // For kHero the pitch leaps to about 247 Hz and sinks to 74, while the voice grows breathier,
  // rougher and shakier.
  const Sound cry = Say(speaker, {.seconds = seconds,
                                  .pitch = {1.7f, 2.35f, 2.25f, 1.95f, 1.55f, 1.1f, 0.7f},
                                  .vowels = {kAa, kAh, kAh, kUh, kOh},
                                  .level = {0.7f, 1, 0.9f, 0.65f, 0.3f, 0},
                                  .breath = {0.2f, 0.12f, 0.2f, 0.6f},
                                  .rasp = {0.25f, 0.1f, 0.3f, 0.7f},
                                  .strain = 0.85f,
                                  .shakeHertz = 7,
                                  .shake = {0, 0.1f, 0.35f}});
  // The body lands while the cry is fading: at 0.92 s for a cry of 1.15 s.
  return Mix({{0, 1, cry}, {seconds * 0.8f, 0.8f, BodyFall()}});
}

Sound HeroDying() {
  const auto heartbeat = [] {
    return Mix({{0, 1, Thud(62, 0.25f)}, {0.2f, 0.7f, Thud(72, 0.2f)}});
  };
  // The jingle follows the body's fall at 0.92 s, and two heartbeats come after it, the second
  // weaker. These times suit the 1.15 s given to Dying, so change them together.
  return Mix({{0, 1, Dying(kHero, 1.15f)},
              {1.05f, 0.15f, Jingle(4200, 0.2f, 4)},
              {1.55f, 0.6f, heartbeat()},
              {2.35f, 0.35f, heartbeat()}});
}

// The heel, the sole rolling on grit, and the spur.
Sound Step(float hertz) {
  // Wood and spur are multiples of the heel's pitch: 118 Hz gives 354 and 4248 Hz, and 134 Hz
  // gives 402 and 4824, so one number tells the feet apart.
  return Mix({{0, 1, Thud(hertz, 0.09f)},
              {0, 0.4f, Wood(hertz * 3, 0.05f)},
              {0.004f, 0.5f, Gravel(0.1f)},
              {0.06f, 0.35f, Gravel(0.13f)},
              {0.03f, 0.13f, Jingle(hertz * 36, 0.06f, 2)}});
}

// He unfolds a warrant, and thinks it over: "hm-hmm".
Sound Sheriff() {
  const Sound first = Say(kSheriff, {.seconds = 0.18f, .pitch = {1.1f, 1.15f}, .vowels = {kHum}});
  const Sound second = Say(kSheriff, {.seconds = 0.5f,
                                      .pitch = {1.3f, 1.45f, 1.15f, 0.85f},
                                      .vowels = {kHum},
                                      .breath = {0.5f, 0.05f, 0.05f, 0.05f, 0.1f}});
  // Filters change a Sound in place, so the constant hums are copied before they are dulled.
  return Mix({{0, 0.8f, Paper(0.3f)},
              {0.36f, 1, Paper(0.16f)},
              {0.7f, 0.55f, Sound(first).LowPass(1100)},
              {0.95f, 0.7f, Sound(second).LowPass(1100)}});
}

// The game starts this 0.4 s in, just before the hammer lands.
Sound Smith() {
  // The whoosh runs from 0.1 to 0.44 s and leads into the first blow at 0.42 s. That blow has to
  // stay just after the point where playback begins.
  return Within(kOpenAir, 0.2f,
                Mix({{0.1f, 0.1f, Whoosh(0.34f, {250, 500, 900})},
                     {0.42f, 1, Anvil(1.2f)},
                     {0.68f, 0.3f, Anvil(0.7f)},
                     {0.8f, 0.14f, Anvil(0.5f)}}));
}

// Strokes of the brush, and a soothing "whoa".
Sound Groom() {
  const Sound whoa = Say(kGroom, {.seconds = 0.65f,
                                  .pitch = {0.95f, 1.15f, 1.05f, 0.85f, 0.75f},
                                  .vowels = {kOo, kUh, kOh, kOh, kOo},
                                  .level = {0.2f, 1, 0.9f, 0.6f, 0},
                                  .breath = 0.15f,
                                  .strain = 0.1f});
  const auto stroke = [] {
    return Noise(0.34f)
        .BandPass({2200, 3600, 2600}, 1.2f)
        .Flutter(200, 0.6f)
        .Shape({0, 1, 0.7f, 0});
  };
  // Strokes of 0.34 s begin every 0.48 s, which leaves 0.14 s between them; the voice enters just
  // after the second.
  return Mix({{0, 0.45f, Series(4, 0.48f, stroke)}, {0.5f, 1, whoa}});
}

}  // namespace

// A recipe's name is also the seed of its random draws, so renaming a sound can change its
// details. The steps and the smith give no rate and so keep the full one, with their ringing
// highs.
Job PeopleSounds() {
  constexpr float kStep = -29;
  constexpr float kTalk = -17;
  constexpr float kCry = -15;
  return SoundJob("people",
                  {
                      {"player_go_left", [] { return Step(118); }, kStep},
                      {"player_go_right", [] { return Step(134); }, kStep},
                      {"player_hit", [] { return Hurt(kHero, kUh); }, kCry, Rate::Half},
                      {"player_dead", HeroDying, kCry, Rate::Half},
                      {"npc_man_talk", Howdy, kTalk, Rate::Half},
                      {"npc_man_hit", [] { return Hurt(kMan, kAh); }, kCry, Rate::Half},
                      {"npc_man_die", [] { return Dying(kMan, 0.8f); }, kCry, Rate::Half},
                      {"npc_woman_talk", Hello, kTalk, Rate::Half},
                      {"npc_woman_hit", [] { return Hurt(kWoman, kAa); }, kCry, Rate::Half},
                      {"npc_woman_die", [] { return Dying(kWoman, 0.95f); }, kCry, Rate::Half},
                      {"npc_sheriff", Sheriff, kTalk - 2, Rate::Half},
                      {"npc_smith", Smith, kTalk},
                      {"npc_groom", Groom, kTalk - 2, Rate::Half},
                  });
}

}  // namespace dw::baker::audio
