#include "baker/sound/throat/throat.h"

#include <array>
#include <cmath>

#include "baker/sound/dsp/sources.h"
#include "engine/base/maths.h"

namespace dw::baker::audio {
namespace {

struct Formant {
  Curve hertz;
  float width;
  float gain;  // neighbours have opposite signs, so that they do not cancel between their peaks
};

// The change of the air flow through the folds: they open slowly, and snap shut at `openPart`.
float FlowChange(float phase, float openPart) {
  const float open = phase / openPart;
  return open < 1 ? open * (2 - 3 * open) : 0;
}

Sound Folds(const Cry& cry) {
  constexpr float kShakeOfPitch = 0.14f;
  const float openPart = Lerp(0.75f, 0.35f, cry.strain);
  const Curve drift = Curve::Wandering(RoundToInt(cry.seconds * 22) + 2, 0.985f, 1.015f);
  const Curve melody = cry.pitch.Rounded();
  Sound folds(cry.seconds);
  float phase = 0;
  float pulsePitch = 1;
  float pulseLevel = 1;
  bool oddPulse = false;
  for (int i = 0; i < folds.Count(); ++i) {
    const float along = folds.FractionAt(i);
    const float wave = std::sin(kTau * cry.shakeHertz * i / kSampleRate);
    const float shake = cry.shake.At(along);
    const float pitch = melody.At(along) * drift.At(along) * (1 + kShakeOfPitch * shake * wave);
    const float step = pitch * pulsePitch / kSampleRate;
    phase += step;
    if (phase >= 1) {
      // A rough voice weakens every other pulse, which adds a note an octave down.
      const float rasp = cry.rasp.At(along);
      phase -= 1;
      oddPulse = !oddPulse;
      pulsePitch = 1 + Dice().Range(-1, 1) * (0.005f + 0.11f * rasp * rasp);
      pulseLevel = 1 - rasp * (Dice().Range(0, 0.5f) + (oddPulse ? 0.45f : 0));
    }

    // The snap is spread over the sample that it falls in; otherwise high voices would buzz.
    const float stillOpen = Clamp01((openPart - phase) / step);
    const float voiced = FlowChange(phase, openPart) * stillOpen * pulseLevel;
    const float air = Dice().Range(-1, 1) * (phase < openPart ? 1 : 0.5f);
    folds.samples[i] = Lerp(voiced, air, cry.breath.At(along)) * (1 - shake * (1 - wave) / 2);
  }
  return folds;
}

std::array<Formant, 5> FormantsOf(const Cry& cry) {
  const auto track = [&](float Vowel::*formant) {
    std::vector<float> hertz;
    for (const Vowel& vowel : cry.vowels) hertz.push_back(vowel.*formant);
    return Curve(hertz).Rounded();
  };
  const float bright = Lerp(0.6f, 1.4f, cry.strain);
  return {{{track(&Vowel::first), 110, 1},
           {track(&Vowel::second), 130, -bright},
           {track(&Vowel::third), 190, 0.8f * bright},
           {3450, 280, -0.6f * bright},
           {4500, 450, 0.3f * bright}}};
}

}  // namespace

Sound Utter(const Cry& cry) {
  const Sound folds = Folds(cry);
  Sound voice = Sound(folds).LowPass(300 / cry.throat).Gain(0.2f);  // heard through the chest
  for (const Formant& formant : FormantsOf(cry)) {
    const float q = formant.hertz.At(0.5f) / formant.width;
    voice.Add(0, formant.gain, Sound(folds).BandPass(formant.hertz.Between(0, 1 / cry.throat), q));
  }
  // A voice is duller where it is weaker.
  const Curve edge = cry.level.Between(1300 / cry.throat, 6000 / cry.throat);
  return voice.Drive(0.5f + 0.6f * cry.strain).LowPass(edge).Shape(cry.level).Fade(0.015f, 0.02f);
}

}  // namespace dw::baker::audio
