// The props that effects are layered from: things struck, rubbed and swung.
#pragma once

#include "baker/sound/dsp/sound.h"

namespace dw::baker::audio {

// The first instant of a hard contact.
Sound Tick(float hertz);
// Something heavy and soft: a heel, a chest, the ground.
Sound Thud(float hertz, float seconds);
Sound Slap(float hertz);
Sound Wood(float hertz, float seconds = 0.12f);
// A small part of a mechanism, damped by the hand that holds it.
Sound Steel(float hertz, float seconds = 0.07f);
Sound Glass(float hertz, float seconds = 0.6f);
Sound Chime(float hertz, float seconds = 0.9f);
Sound Bell(float hertz, float seconds);
Sound Anvil(float seconds);
Sound Coin();
// Spurs, bits, buckles and chains.
Sound Jingle(float hertz, float seconds, int links);

Sound Gravel(float seconds);
Sound Cloth(float seconds);
Sound Paper(float seconds);
// One surface sliding on another.
Sound Scrape(float seconds, const Curve& hertz);
// Leather, timber or a hinge, which sticks and slips so often, and resounds at `bodyHertz`.
Sound Creak(float seconds, const Curve& slipsPerSecond, float bodyHertz);
Sound Whoosh(float seconds, const Curve& hertz);
// Its pitch rises as it nears the surface.
Sound Bubble(float hertz, float seconds);
// A whistle of lips or of a bird, with its breath.
Sound Whistle(float seconds, const Curve& hertz);
// A man's weight meeting the ground, and his limbs after it.
Sound BodyFall();

}  // namespace dw::baker::audio
