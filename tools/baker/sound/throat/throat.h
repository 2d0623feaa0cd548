// Voices of people and creatures: the pulses of vocal folds, and breath, through the resonances of
// a mouth.
#pragma once

#include "baker/sound/dsp/sound.h"

namespace dw::baker::audio {

// The first three resonances of a man's mouth.
struct Vowel {
  float first;
  float second;
  float third;
};

constexpr Vowel kAh{750, 1180, 2500};
constexpr Vowel kAa{690, 1660, 2450};  // as in "hat"
constexpr Vowel kEh{540, 1820, 2500};
constexpr Vowel kEe{300, 2220, 2950};
constexpr Vowel kOh{500, 850, 2450};
constexpr Vowel kOo{330, 800, 2300};
constexpr Vowel kUh{610, 1200, 2400};
constexpr Vowel kEr{470, 1320, 1680};
constexpr Vowel kEl{370, 1000, 2750};
constexpr Vowel kHum{250, 1050, 2200};

constexpr float kWomansThroat = 0.85f;

struct Cry {
  float seconds;
  Curve pitch;
  std::vector<Vowel> vowels;  // spread evenly over its length
  Curve level = {1, 1, 0.8f, 0};
  float throat = 1;      // its length; a man's is 1
  Curve breath = 0.08f;  // 1 is a whisper
  Curve rasp = 0.05f;    // at 1 no two pulses are alike
  float strain = 0.3f;   // 0 is a murmur and 1 a scream
  // A regular shake of pitch and level: a bleat, a whinny, the rattle of a growl.
  float shakeHertz = 6;
  Curve shake = 0.f;
};

Sound Utter(const Cry& cry);

}  // namespace dw::baker::audio
