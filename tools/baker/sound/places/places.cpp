/*
 * Composes a looping ambience of 24 s for each place but the saloon, and bundles them all as one
 * job. Small functions make a single creature or object, and those that return a Take arrange them
 * in two layers. Beds such as wind last 26 s without a break; events are set at fixed times or
 * scattered, and Within puts them in the space of the place. Place joins the layers, and the
 * studio later folds the last two seconds over the beginning. Pitches are in hertz here, since no
 * Speaker scales them.
 */
#include "baker/sound/places/places.h"

#include "baker/sound/dsp/sources.h"
#include "baker/sound/dsp/space.h"
#include "baker/sound/materials/materials.h"
#include "baker/sound/places/saloon.h"
#include "baker/sound/studio/studio.h"
#include "baker/sound/throat/throat.h"

namespace dw::baker::audio {
namespace {

constexpr float kSeconds = 24;
// What never stops runs on by this much, and fades across its own beginning.
constexpr float kOverlapSeconds = 2;
// A bed has to fill all of this: a shorter one would leave a hole where its beginning fades in.
constexpr float kBedSeconds = kSeconds + kOverlapSeconds;

// The levels are those of peaks, and a steady bed sounds far louder than a brief event of its peak.
Take Place(Sound beds, const Sound& events) {
  constexpr float kEventGain = 2.4f;
  // The beds are faded before the events are mixed in; otherwise an event in the first two seconds
  // would be swallowed. The fade-out from 24 to 26 s lands on the fade-in from 0 to 2 s.
  beds.Fade(kOverlapSeconds, kOverlapSeconds);
  return {{beds.Add(0, kEventGain, events)}, Take::Ending::Loops, kSeconds};
}

// A gust is both louder and higher, and sings on the edges that it passes.
Sound Wind(float hertz, float singing) {
  // One curve drives the loudness and the pitch of all three layers, so that they swell together.
  const Curve gusts = Curve::Wandering(13, 0, 1);
  // At 420 Hz the broad rush moves between 210 and 630 Hz and the whistling between 378 and 672,
  // with a fainter overtone at 1.62 times that. A singing of 0 leaves the rush alone.
  const Curve song = gusts.Between(hertz * 0.9f, hertz * 1.6f);
  return Mix({{0, 1, DarkNoise(kBedSeconds).BandPass(gusts.Between(hertz / 2, hertz * 1.5f), 0.7f)},
              {0, singing, Noise(kBedSeconds).BandPass(song, 22).BandPass(song, 6)},
              {0, singing / 3, Noise(kBedSeconds).BandPass(song.Between(0, 1.62f), 30)}})
      .Shape(gusts.Between(0.35f, 1))
      .Flutter(3, 0.25f);
}

// Blown sand, or leaves.
Sound Rustle(float hertz) {
  // The slow flutter makes long swells, and the quick, shallower one the patter within them.
  return Noise(kBedSeconds).BandPass(hertz, 0.8f).Flutter(0.5f, 0.9f).Flutter(14, 0.4f);
}

Sound Stream() {
  // Pitch and length are drawn inside the function, so that the bubbles differ. 2200 of them in 26
  // s are about 85 a second, which blurs into running water.
  const auto bubble = [] { return Bubble(Dice().Range(450, 1900), Dice().Range(0.02f, 0.06f)); };
  return Mix({{0, 1, Scatter(kBedSeconds, 2200, bubble)},
              {0, 0.5f, Noise(kBedSeconds).BandPass(1400, 0.6f).Flutter(20, 0.5f)}});
}

Sound Cicada(float seconds) {
  // The pulses quicken and slow with the call, and the zeros at both ends of its shape let it
  // enter and leave without a click.
  return Pulses(seconds, {90, 130, 130, 80}, 0.02f)
      .BandPass({4300, 4900, 4900, 4400}, 14)
      .BandPass(4700, 4)
      .Shape({0, 0.5f, 1, 1, 0.8f, 0});
}

Sound Cricket(float hertz) {
  // Three beeps of 22 ms start 35 ms apart. The fades take 18 of the 22 ms, since so short a tone
  // would click without them.
  return Series(3, 0.035f, [&] { return Tone(0.022f, hertz).Fade(0.008f, 0.01f); });
}

Sound Sparrow() {
  // Drawn once, outside the lambda, so that the chirps of one bird share a pitch while the next
  // bird gets its own.
  const float hertz = Dice().Range(3200, 4100);
  return Series(Dice().Between(2, 4), 0.19f, [&] {
    return Whistle(0.07f, {hertz * 0.8f, hertz * 1.25f, hertz * 0.9f});
  });
}

Sound Thrush() {
  const float hertz = Dice().Range(1900, 2500);
  // Two whistles and a trill, with 50 ms between them: 0 to 0.22 s, 0.27 to 0.57 s, and on from
  // 0.62 s. All are built on the one drawn pitch.
  return Mix({{0, 0.8f, Whistle(0.22f, {hertz, hertz * 1.05f})},
              {0.27f, 1, Whistle(0.3f, Curve::Wandering(5, hertz, hertz * 1.7f))},
              {0.62f, 0.5f, Series(7, 0.055f, [&] {
                 return Whistle(0.04f, {hertz * 2.2f, hertz * 1.6f});
               })}});
}

Sound Woodpecker() {
  // A knock every 0.058 s is about 17 a second; the shape covers the whole roll, not the single
  // knock.
  return Series(15, 0.058f, [] { return Wood(760, 0.05f); }).Shape({1, 0.9f, 0.3f});
}

Sound Hawk() {
  // The high-pass lies below the lowest pitch, 1950 Hz, so it spares the cry and thins what is
  // under it, such as the lower octave that rasp adds.
  return Utter({.seconds = 1.3f,
                .pitch = {2300, 3000, 2850, 2600, 2300, 1950},
                .vowels = {kEe, kEh},
                .level = {0.6f, 1, 0.8f, 0.5f, 0},
                .throat = 0.8f,
                .breath = 0.12f,
                .rasp = 0.35f,
                .strain = 1})
      .HighPass(1500);
}

Sound Caw() {
  // A shake of 70 Hz is too fast to be heard as trembling and becomes a croak. The throat of 0.68
  // raises the resonances about 1.47 times.
  return Utter({.seconds = 0.3f,
                .pitch = {380, 470, 440, 350},
                .vowels = {kAa, kAh},
                .throat = 0.68f,
                .breath = 0.2f,
                .rasp = 0.6f,
                .strain = 1,
                .shakeHertz = 70,
                .shake = 0.5f});
}

Sound Owl() {
  const auto hoot = [](float seconds) { return Whistle(seconds, {340, 390, 380, 345}); };
  return Mix({{0, 0.8f, hoot(0.3f)},
              {0.55f, 0.6f, hoot(0.14f)},
              {0.75f, 1, hoot(0.45f)},
              {1.45f, 0.7f, hoot(0.5f)}});
}

Sound Coyote() {
  return Utter({.seconds = 2.4f,
                .pitch = {420, 760, 830, 820, 800, 740, 520},
                .vowels = {kAh, kOh, kOo, kOo},
                .level = {0.2f, 1, 1, 0.8f, 0},
                .throat = 0.7f,
                .strain = 0.1f,
                .shake = {0, 0.05f, 0.2f}});
}

Sound Bark() {
  return Utter({.seconds = 0.15f,
                .pitch = {300, 460, 280},
                .vowels = {kOh, kAh, kOo},
                .breath = 0.25f,
                .rasp = 0.5f,
                .strain = 0.8f})
      .LowPass(1800);
}

// It swings out, and back.
Sound Hinge(float hertz) {
  // The glides are fractions of the hinge's own pitch, rising on the way out and falling on the
  // way back, so one number scales the whole hinge.
  return Mix({{0, 1, Creak(0.7f, {hertz * 0.3f, hertz * 0.55f, hertz * 0.6f}, hertz)},
              {1, 0.6f, Creak(0.55f, {hertz * 0.5f, hertz * 0.42f, hertz * 0.22f}, hertz)}});
}

Sound Pebbles() {
  return Mix({{0, 1, Scatter(1, 9, [] { return Wood(Dice().Range(900, 2200), 0.03f); })},
              {0.1f, 0.3f, Gravel(1.4f)}})
      .Shape({1, 0.7f, 0.2f});
}

Take Village() {
  const Sound windPump = Scatter(kSeconds, 3, [] { return Hinge(1050); });
  // Place multiplies the gains of events by kEventGain: the sparrows' 0.15 enters the final mix as
  // 0.36.
  return Place(
      Mix({{0, 1, Wind(420, 0.1f)}, {0, 0.07f, Rustle(3200)}}),
      Within(kValley, 0.5f,
             Mix({{0, 0.15f, Scatter(kSeconds, 7, Sparrow)},
                  {0, 0.26f, windPump},
                  {6.5f, 0.3f, Series(3, 0.36f, Bark)},
                  {13, 0.16f, Scatter(2.5f, 5, [] { return Chime(Dice().Range(1300, 2100), 2); })},
                  {19, 0.22f, Series(2, 0.4f, Bark)}})));
}

Take Canyon() {
  // Each call of Wind draws its own gusts, so the high wind and the low one do not rise in step.
  return Place(
      Mix({{0, 1, Wind(380, 0.55f)}, {0, 0.5f, Wind(170, 0.2f)}, {0, 0.08f, Rustle(4200)}}),
      Within(kValley, 0.6f,
             Mix({{3, 0.3f, Echoed(Hawk(), 0.55f, 0.5f, 2)},
                  {10, 0.3f, Pebbles()},
                  {16, 0.2f, Echoed(Coyote(), 0.6f, 0.35f, 2)}})));
}

Take Jail() {
  const Sound rope = Scatter(kSeconds, 4, [] { return Creak(0.9f, {18, 42, 26}, 420); });
  // The hinge starts at 8.5 s and has swung back by 10.05 s, and the steel at 10.1 s is the door
  // closing. Move the two together.
  return Place(Mix({{0, 1, Wind(620, 0.4f)}, {0, 0.05f, Rustle(2600)}}),
               Within(kHall, 0.5f,
                      Mix({{1, 0.1f, Cicada(6)},
                           {14, 0.08f, Cicada(5)},
                           {0, 0.5f, rope},
                           {0, 0.5f, Scatter(kSeconds, 4, [] { return Jingle(1300, 0.7f, 7); })},
                           {8.5f, 0.4f, Hinge(760)},
                           {10.1f, 0.7f, Steel(310, 0.9f)}})));
}

Take Forest() {
  // The stream belongs to the beds, so it is made at their full length and fades across the seam
  // with the wind.
  return Place(Mix({{0, 0.7f, Wind(520, 0)}, {0, 0.12f, Rustle(3000)}, {0, 0.3f, Stream()}}),
               Within(kHall, 0.55f,
                      Mix({{0, 0.2f, Scatter(kSeconds, 6, Thrush)},
                           {0, 0.13f, Scatter(kSeconds, 9, Sparrow)},
                           {7, 0.4f, Woodpecker()},
                           {18.5f, 0.25f, Woodpecker()},
                           {12, 0.2f, Creak(1.2f, {14, 38, 22}, 300)}})));
}

Take Mine() {
  const auto drip = [] { return Bubble(Dice().Range(750, 1700), 0.07f); };
  const auto timber = [] { return Creak(1.4f, Curve::Wandering(4, 14, 60), 210); };
  const Sound settling = DarkNoise(4).LowPass(160).Flutter(9, 0.6f).Decay(0.8f);
  // The settling starts at 13 s and is made 4 s long, so the pebbles at 14.2 s fall while it still
  // rumbles.
  return Place(Mix({{0, 0.7f, Wind(130, 0.9f)}, {0, 0.25f, Wind(330, 0.6f)}}),
               Within(kCavern, 0.9f,
                      Mix({{0, 0.6f, Scatter(kSeconds, 22, drip)},
                           {0, 0.45f, Scatter(kSeconds, 3, timber)},
                           {13, 0.7f, settling},
                           {14.2f, 0.35f, Pebbles()},
                           {5, 0.14f, Series(3, 0.9f, [] { return Steel(850, 0.2f); })}})));
}

Take Cemetery() {
  const Sound crickets = Mix({{0, 1, Scatter(kSeconds, 44, [] { return Cricket(4100); })},
                              {0, 0.6f, Scatter(kSeconds, 31, [] { return Cricket(3650); })}});
  // The crickets are scaled as one crowd: 0.035 times kEventGain is 0.084. The low-pass on the
  // bell takes off its bright edge, as distance would.
  return Place(Mix({{0, 1, Wind(250, 0.7f)}, {0, 0.05f, Rustle(2200)}}),
               Within(kValley, 0.7f,
                      Mix({{0, 0.035f, crickets},
                           {2.5f, 0.4f, Series(3, 0.48f, Caw)},
                           {8, 0.4f, Bell(196, 6).LowPass(1200)},
                           {14, 0.22f, Owl()},
                           {18, 0.18f, Hinge(880)},
                           {21.5f, 0.2f, Series(2, 0.5f, Caw)}})));
}

}  // namespace

// Weigh the rate when adding to a place: Rate::Quarter filters out what lies above about 0.115 of
// kSampleRate, and Rate::Half above 0.23. At -25 the saloon is 6 dB over the others, about twice
// their amplitude.
Job PlaceSounds() {
  constexpr float kBackground = -31;
  return SoundJob("places", {
                                {"env_Bar", Saloon, -25, Rate::Half},
                                {"env_NoviceVillage", Village, kBackground, Rate::Quarter},
                                {"env_Canyon", Canyon, kBackground, Rate::Quarter},
                                {"env_Cell", Jail, kBackground, Rate::Half},
                                {"env_Forest", Forest, kBackground, Rate::Half},
                                {"env_Mine", Mine, kBackground, Rate::Quarter},
                                {"env_Cemetery", Cemetery, kBackground, Rate::Quarter},
                            });
}

}  // namespace dw::baker::audio
