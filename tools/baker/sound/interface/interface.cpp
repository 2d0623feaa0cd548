/*
 * Makes the sounds of buttons, pages, money, chests and medicine from struck and rubbed materials,
 * and lists them as one job. The buttons are brief knocks and rustles, while the rewards are
 * longer scenes, of which all but Gold end in a tuned Arpeggio. Recipes that draw random pitches
 * are handed on as functions, so that repeated coins or gulps differ from one another.
 */
#include "baker/sound/interface/interface.h"

#include "baker/sound/dsp/sources.h"
#include "baker/sound/dsp/space.h"
#include "baker/sound/materials/materials.h"
#include "baker/sound/studio/studio.h"

namespace dw::baker::audio {
namespace {

// The chimes are tuned to D major, the key of the victory sting.
constexpr float kD6 = 1174.7f;
// The notes marked 7 are double those marked 6, as 1480 and 2960, so a change of key must move
// both octaves.
constexpr float kFSharp6 = 1480;
constexpr float kA6 = 1760;
constexpr float kD7 = 2349.3f;
constexpr float kFSharp7 = 2960;
constexpr float kA7 = 3520;

Sound Arpeggio(std::initializer_list<float> notes, float gapSeconds) {
  Sound arpeggio;
  int count = 0;
  // The count starts at zero, so four notes 0.06 s apart begin at 0, 0.06, 0.12 and 0.18 s. A
  // chime rings far longer than that gap, and the notes blend into a chord.
  for (const float hertz : notes) arpeggio.Lay(gapSeconds * count++, 1, Chime(hertz));
  return Within(kWoodenRoom, 0.35f, arpeggio);
}

Sound Press() { return Mix({{0, 1, Wood(560, 0.1f)}, {0.04f, 0.45f, Steel(2300, 0.05f)}}); }

// A latch, and a lid falling to.
Sound Close() {
  // The latch has gone silent at 0.04 s, and then wood and thud strike together as one lid.
  return Mix({{0, 0.45f, Steel(1700, 0.04f)},
              {0.055f, 1, Wood(290, 0.15f)},
              {0.055f, 0.5f, Thud(140, 0.09f)}});
}

Sound TurnPage() {
  return Mix(
      {{0, 1, Paper(0.22f)}, {0.04f, 0.4f, Whoosh(0.2f, {700, 1800})}, {0.2f, 0.6f, Slap(2000)}});
}

Sound Gold() {
  // Thirteen coins in all: one at once to mark the touch, nine in a shower, and three stragglers
  // from 0.36 s.
  return Mix({{0, 0.4f, Thud(200, 0.08f)},
              {0, 1, Coin()},
              {0.04f, 1, Scatter(0.3f, 9, Coin)},
              {0.36f, 0.45f, Scatter(0.22f, 3, Coin)}});
}

Sound Diamonds() {
  // The stones lie at 4500 hertz and above, clear of the highest chime at 3520.
  const Sound stones = Scatter(0.25f, 6, [] { return Glass(Dice().Range(4500, 7000), 0.15f); });
  return Mix({{0, 0.5f, stones}, {0.01f, 1, Arpeggio({kA6, kD7, kFSharp7, kA7}, 0.06f)}});
}

Sound OpenChest() {
  // Two clicks of the lock, then the hinge, which creaks until 0.72 s. The lid knocks at 0.7 s,
  // and coins and chimes follow it closely.
  return Mix({{0, 0.7f, Steel(1100, 0.12f)},
              {0.09f, 0.8f, Steel(780, 0.18f)},
              {0.17f, 0.65f, Creak(0.55f, {45, 110, 190, 260, 170}, 480)},
              {0.7f, 1, Wood(150, 0.25f)},
              {0.72f, 0.45f, Scatter(0.4f, 8, Coin)},
              {0.74f, 0.7f, Arpeggio({kD6, kFSharp6, kA6, kD7, kFSharp7}, 0.07f)}});
}

// The gunsmith's two blows, and the action tried.
Sound Upgrade() {
  // The second blow is louder and rings longer. The four clicks end their run at about 0.5 s,
  // where the chimes take over.
  return Mix({{0, 0.8f, Anvil(0.4f)},
              {0.17f, 1, Anvil(0.7f)},
              {0.36f, 0.4f, Series(4, 0.035f, [] { return Steel(2600, 0.03f); })},
              {0.5f, 0.8f, Arpeggio({kD6, kA6, kD7}, 0.09f)}});
}

Sound Cork(float hertz) {
  // The squeak lasts exactly until the pop at 0.08 s, so the two must be moved together. For 820
  // hertz the pop rises from 574 to 861.
  return Mix({{0, 0.25f, Creak(0.08f, {500, 800}, 1500)},
              {0.08f, 1, Tone(0.09f, {hertz * 0.7f, hertz, hertz * 1.05f}).Decay()},
              {0.08f, 0.5f, Tick(2000)}});
}

Sound Gulp() {
  // The pitches are drawn on each call, so the three gulps of BigVial are not copies.
  return Mix({{0, 0.6f, Thud(130, 0.08f)},
              {0.02f, 1, Bubble(Dice().Range(230, 290), 0.14f)},
              {0.07f, 0.4f, Bubble(Dice().Range(480, 650), 0.07f)}});
}

Sound SmallVial() {
  return Mix(
      {{0, 1, Cork(820)}, {0.24f, 0.8f, Gulp()}, {0.42f, 0.35f, Arpeggio({kA6, kD7}, 0.08f)}});
}

Sound BigVial() {
  const Sound sigh = Noise(0.45f).BandPass({1250, 1000}, 3).Shape({0, 1, 0.6f, 0.25f, 0});
  // The gulps start at 0.24, 0.45 and 0.66 s. The last is over by about 0.82 s, which leaves room
  // for the sigh at 0.9 s.
  return Mix({{0, 1, Cork(520)},
              {0.24f, 0.85f, Series(3, 0.21f, Gulp)},
              {0.9f, 0.3f, sigh},
              {0.88f, 0.45f, Arpeggio({kD6, kFSharp6, kA6, kD7}, 0.07f)}});
}

}  // namespace

Job InterfaceSounds() {
  // Rewards stand 5 above buttons, and the offsets in the table adjust single sounds against their
  // group.
  constexpr float kButton = -22;
  constexpr float kReward = -17;
  return SoundJob("interface", {
                                   {"ui_button_normal", Press, kButton},
                                   {"ui_button_close", Close, kButton},
                                   {"ui_button_paper", TurnPage, kButton - 2},
                                   {"get_golds", Gold, kReward - 1},
                                   {"get_diamonds", Diamonds, kReward - 1},
                                   {"ui_chestopen", OpenChest, kReward},
                                   {"ui_upgrade", Upgrade, kReward},
                                   {"ui_use_blood1", SmallVial, kReward, Rate::Half},
                                   {"ui_use_blood2", BigVial, kReward, Rate::Half},
                               });
}

}  // namespace dw::baker::audio
