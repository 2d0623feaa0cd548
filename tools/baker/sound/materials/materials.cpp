/*
 * Models struck, rubbed and blown things as small mixtures of ringing partials, filtered noise and
 * pulses. Struck things pair a body with a short noise at the contact, for which many of them call
 * Tick; rubbed things are noise or crackle under a moving filter and a loudness curve. Larger
 * props are built from smaller ones, as Anvil from Steel and Thud, so a change to a small one is
 * heard in many effects. Pitches are mostly multiples of the argument, which lets one recipe serve
 * several sizes.
 */
#include "baker/sound/materials/materials.h"

#include "baker/sound/dsp/sources.h"

namespace dw::baker::audio {

Sound Tick(float hertz) { return Noise(0.012f).BandPass(hertz, 0.8f).Decay(0.0001f); }

Sound Thud(float hertz, float seconds) {
  // The argument is where the pitch passes through, not where it starts: for 100 hertz it drops
  // from 170 to 70. That drop is what gives the blow its weight.
  const Curve sagging{hertz * 1.7f, hertz, hertz * 0.85f, hertz * 0.75f, hertz * 0.7f};
  return Mix({{0, 1, Tone(seconds, sagging).Decay(0.002f)},
              {0, 0.8f, Noise(seconds * 0.7f).LowPass(hertz * 5).Decay(0.002f)}});
}

Sound Slap(float hertz) {
  return Mix({{0, 1, Noise(0.09f).BandPass(hertz, 0.9f).Decay()}, {0, 0.5f, Tick(hertz * 3)}});
}

Sound Wood(float hertz, float seconds) {
  // The ratios are not whole numbers, so the ear hears a material and no clear note. For 310 hertz
  // the second partial lies near 490.
  const Sound plank = Ring(hertz, seconds,
                           {{1, 1, 1},
                            {1.58f, 0.6f, 0.7f},
                            {2.76f, 0.5f, 0.5f},
                            {3.9f, 0.3f, 0.35f},
                            {5.4f, 0.2f, 0.2f}});
  return Mix({{0, 1, plank},
              {0, 0.4f, Noise(seconds / 2).BandPass(hertz * 2, 1.5f).Decay()},
              {0, 0.4f, Tick(hertz * 5)}});
}

Sound Steel(float hertz, float seconds) {
  const Sound part = Ring(hertz, seconds,
                          {{1, 0.8f, 1},
                           {1.47f, 1, 0.8f},
                           {2.09f, 0.8f, 0.9f},
                           {2.56f, 0.6f, 0.6f},
                           {3.39f, 0.5f, 0.5f},
                           {4.71f, 0.4f, 0.4f}});
  // The noise lasts 35 ms whatever the length asked for, so it can outlast a very short part.
  return Mix({{0, 0.8f, part},
              {0, 1, Tick(hertz * 2)},
              {0, 0.4f, Noise(0.035f).BandPass(hertz / 2, 2).Decay()}});
}

Sound Glass(float hertz, float seconds) {
  // The pair at 1 and 1.004 beats: at 5000 hertz they differ by 20, which is heard as a shimmer.
  const Sound rim = Ring(hertz, seconds,
                         {{1, 1, 1}, {1.004f, 0.5f, 1}, {2.32f, 0.6f, 0.6f}, {4.25f, 0.3f, 0.3f}});
  return Mix({{0, 1, rim}, {0, 0.3f, Tick(7000)}});
}

Sound Chime(float hertz, float seconds) {
  // Unlike Glass it has no Tick, so that notes played in a row stay soft and pure.
  return Ring(hertz, seconds,
              {{1, 1, 1}, {1.003f, 0.4f, 1}, {2.76f, 0.35f, 0.45f}, {5.4f, 0.15f, 0.2f}});
}

Sound Bell(float hertz, float seconds) {
  // Hum, prime and its beating twin, minor third, fifth, nominal, and the clang above.
  const Sound bronze = Ring(hertz, seconds,
                            {{0.5f, 0.5f, 1},
                             {1, 0.7f, 0.8f},
                             {1.006f, 0.3f, 0.8f},
                             {1.19f, 0.7f, 0.65f},
                             {1.5f, 0.25f, 0.5f},
                             {2, 1, 0.55f},
                             {2.52f, 0.3f, 0.3f},
                             {3.01f, 0.5f, 0.28f},
                             {4.17f, 0.35f, 0.18f},
                             {5.43f, 0.2f, 0.1f}});
  return Mix({{0, 1, bronze}, {0, 0.3f, Tick(hertz * 5)}});
}

Sound Anvil(float seconds) {
  // The pitch is fixed, since it is one anvil, and `seconds` changes just how long it rings.
  const Sound iron = Ring(1040, seconds,
                          {{1, 0.7f, 1},
                           {1.83f, 0.5f, 0.6f},
                           {2.41f, 1, 0.8f},
                           {3.62f, 0.7f, 0.55f},
                           {4.93f, 0.5f, 0.4f},
                           {6.7f, 0.4f, 0.25f},
                           {8.9f, 0.3f, 0.15f}});
  return Mix({{0, 1, iron}, {0, 0.8f, Steel(1700)}, {0, 0.4f, Thud(150, 0.12f)}});
}

Sound Coin() {
  const Sound disc =
      Ring(Dice().Range(2500, 4100), 0.32f,
           {{1, 1, 1}, {1.012f, 0.6f, 0.9f}, {1.73f, 0.6f, 0.7f}, {2.33f, 0.8f, 0.6f}});
  return Mix({{0, 1, disc}, {0, 0.5f, Tick(6000)}});
}

Sound Jingle(float hertz, float seconds, int links) {
  // For 3000 hertz the links fall between 2550 and 3600. Each rings for 0.14 s, however short
  // `seconds` is.
  return Scatter(seconds, links, [&] { return Steel(hertz * Dice().Range(0.85f, 1.2f), 0.14f); });
}

Sound Gravel(float seconds) {
  // The grains thin out from 5000 to 300 a second as the stones settle. The curve starts at full
  // level, and the 6 ms fade takes the click off that edge.
  return Mix({{0, 1, Crackle(seconds, {5000, 1500, 300}).BandPass(2600, 0.7f)},
              {0, 0.5f, Noise(seconds).BandPass(900, 0.8f).Flutter(120, 0.8f)}})
      .LowPass(7000)
      .Shape({1, 0.7f, 0.3f, 0.1f, 0})
      .Fade(0.006f, 0);
}

Sound Cloth(float seconds) {
  return Noise(seconds)
      .BandPass({700, 1500, 900}, 0.6f)
      .LowPass(3500)
      .Flutter(45, 0.8f)
      .Shape({0, 1, 0.6f, 0.2f, 0});
}

Sound Paper(float seconds) {
  // The loudness rises a second time, to 0.8, near the end, as when a sheet is let go.
  return Mix({{0, 1, Crackle(seconds, 1400).BandPass(3800, 0.9f)},
              {0, 0.5f, Noise(seconds).BandPass({1800, 4200}, 0.7f).Flutter(70, 0.9f)}})
      .Shape({0, 1, 0.5f, 0.8f, 0});
}

Sound Scrape(float seconds, const Curve& hertz) {
  // Both bands and the low pass follow the one curve, so they glide together as the stroke changes
  // speed.
  return Mix({{0, 1, Noise(seconds).BandPass(hertz, 3)},
              {0, 0.6f, Noise(seconds).BandPass(hertz.Between(0, 2.3f), 5)}})
      .LowPass(hertz.Between(0, 3.5f))
      .Flutter(160, 0.6f)
      .Fade(seconds / 3, seconds / 5);
}

Sound Creak(float seconds, const Curve& slipsPerSecond, float bodyHertz) {
  // The slips are made once and shared by the four resonances, so that these are excited at the
  // same instants and sound like one body.
  const Sound slips = Pulses(seconds, slipsPerSecond, 0.06f).Flutter(18, 0.6f);
  Sound creak;
  for (const float ratio : {1.f, 1.7f, 2.9f, 4.3f}) {
    // BandPass changes the sound it is called on, hence the copy. For a body of 500 hertz the
    // bands lie at 500, 850, 1450 and 2150, weaker as they rise, and the low pass at 2500 stays
    // above them.
    creak.Lay(0, 1 / ratio, Sound(slips).BandPass(bodyHertz * ratio, 12));
  }
  return creak.LowPass(bodyHertz * 5).Fade(seconds / 4, seconds / 4);
}

Sound Whoosh(float seconds, const Curve& hertz) {
  // The narrow band gives the pitch, and the wide one after it cuts away more of the noise far
  // from the curve.
  return Noise(seconds)
      .BandPass(hertz, 2)
      .BandPass(hertz, 0.8f)
      .Shape({0, 0.1f, 0.45f, 1, 0.4f, 0.1f, 0});
}

Sound Bubble(float hertz, float seconds) {
  return Tone(seconds, {hertz, hertz * 1.35f, hertz * 2.1f}).Decay(0.002f);
}

Sound Whistle(float seconds, const Curve& hertz) {
  // The breath follows the same pitch as the tone, so the two are heard as one whistle.
  return Mix({{0, 1, Tone(seconds, hertz.Rounded(), {1, 0.04f}).Flutter(25, 0.25f)},
              {0, 0.15f, Noise(seconds).BandPass(hertz, 9)}})
      .Fade(seconds / 5, seconds / 4);
}

Sound BodyFall() {
  // The clothes are heard 0.1 s before the ground is met, and the limbs 0.17 s after the trunk.
  return Mix({{0, 0.25f, Cloth(0.25f)},
              {0.1f, 1, Thud(75, 0.35f)},
              {0.1f, 0.4f, Gravel(0.35f)},
              {0.27f, 0.45f, Thud(110, 0.2f)},
              {0.28f, 0.2f, Gravel(0.25f)}});
}

}  // namespace dw::baker::audio
