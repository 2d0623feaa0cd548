/*
 * Gives each kind of lady her set of clips from static tables, so the returned reference stays
 * valid after the call.
 */
#include "game/characters/body/lady_clips.h"

namespace dw {

const LadyClips& LadyClips::Of(AnimalType kind) {
  using enum AnimationType;
  // Positional, in the order of the fields of LadyClips: idle, extra idle, transition, walk, run,
  // talk, shock, hit and death. A field inserted there without a change here would shift the later
  // clips.
  static constexpr LadyClips kPro01{idle01_pro01, idle02_pro01, idle01_pro01_ForTrasition,
                                    walk_pro01,   run_pro01,    talk_pro01,
                                    shock_pro01,  behit_pro01,  die_pro01};
  static constexpr LadyClips kPro02{idle01_pro02, idle02_pro02, idle01_pro02_ForTrasition,
                                    walk_pro02,   run_pro02,    talk_pro02,
                                    shock_pro02,  behit_pro02,  die_pro02};
  static constexpr LadyClips kBid{idle01_bid, idle02_bid, idle01_bid_ForTrasition,
                                  walk_bid,   run_bid,    talk_bid,
                                  shock_bid,  behit_bid,  die_bid};
  static constexpr LadyClips kNone{};
  switch (kind) {
    case AnimalType::Pro01:
      return kPro01;
    case AnimalType::Pro02:
      return kPro02;
    case AnimalType::Bid01:
    case AnimalType::Bid02:
      return kBid;
    default:
      return kNone;
  }
}

}  // namespace dw
