// Every clip of every character, under the name that it has in the model.
#pragma once

#include "engine/base/named_enum.h"

namespace dw {

// The spelling of an entry is data: it has to match the clip in the model, so "rife" and
// "ForTrasition" can't be tidied here alone. Case counts too, as Idle_01 and idle01 are different
// clips. Null comes first so that a value-initialised AnimationType means no clip, which the empty
// fields of Repertoire in acting.cpp rely on. The headings are only a rough guide, for creatures
// also use run, walk and die01, and both cowboys and animals use idle02. Some entries, such as
// walk_back and horseTurnLeftHead_horse, are in no model and exist only through ClipSetup::copies.
NAMED_ENUM(
    AnimationType, Null,
    // People
    beHit, die01, die02, die03, Idle_01, walk, walk_back, run, run_b, run_r, run_h, talk,
    bothHandsIdle_01_ForTransition,
    // Their guns and knife
    rightHandsPullOut_01, rightHandsPullIn_01, rightHandIdle_02, rightHandShoot, rightHandReload,
    bothHandsPullOut_01, bothHandsPullIn_01, bothHandsIdle_02, bothHandsShootFront, bothHandsReload,
    rifePullgun_01, rifePullIngun_01, rifeIdle_01, rifeIdle_02, rifeShootFront_R, rifeShootFront_S,
    rifeReload_R, knifeAttack, knifeTakeIdle,
    // Riders
    horseRideIdle01, horseRush, horseRun, horseWalk, horseFallOff, horseFallDie, horseRideIdle02,
    horseTakeOn_left, horseTakeOff_left, horseTakeOn_right, horseTakeOff_right, horseTakeOn_back,
    horseBeHit, horseSpeedDown, horseTurnLeft, horseTurnRight, horseTurnLeft_idle,
    horseTurnRight_idle, horseIdleForTransition,
    // The cowboy on foot; _r is for running
    wakeUp, CoatShow, idle02, rightHandsPullOut_02, rightHandsPullIn_02, rightHandsPullOut_02_r,
    rightHandsPullIn_02_r, rightHandIdle_02_game, rightHandShoot_game, bothHandsPullOut_02,
    bothHandsPullIn_02, bothHandsPullOut_02_r, bothHandsPullIn_02_r, rifePullgun_02,
    rifePullIngun_02, rifePullgun_02_r, rifePullIngun_02_r,
    // The duel
    duelIdle01, duelShoot, duelFailed, duelWin, duelMove_L, duelMove_R,
    // Townsfolk
    look_L, look_R, shock, avoid, NPC_Blacksmith_show, NPC_Groom_show, NPC_Sheriff_show,
    NPC_Shopowner_show, sittingIdle01, sittingIdle02, sittingIdle03, show,
    // Horses
    IdleForTransition_horse, IdleForTransitionHead_horse, horseRideIdle01_horse,
    horseRideIdle02_horse, horseTakeOff_left_horse, horseTakeOn_left_horse,
    horseTakeOff_right_horse, horseTakeOn_right_horse, horseTakeOn_back_horse, horseBeHit_horse,
    horseSpeedDown_horse, horseTurnLeft_horse, horseTurnRight_horse, horseTurnLeft_horse_idle,
    horseTurnRight_horse_idle, horseTurnLeftHead_horse, horseTurnRightHead_horse, horseRun_horse,
    horseRush_horse, horseWalk_horse, horseFallOff_horse, horseGroom_show,
    // Monsters and animals
    attack, attackIdle, idle01, attackCrawl, beHitCrawl, crawl, crawlIdle, dieCrawl, die, fly,
    // Ladies
    behit_bid, behit_pro01, behit_pro02, dance_pro01, dance_pro02, die_bid, die_pro01, die_pro02,
    idle01_bid, idle01_pro01, idle01_pro02, idle01_bid_ForTrasition, idle01_pro01_ForTrasition,
    idle01_pro02_ForTrasition, idle02_bid, idle02_pro01, idle02_pro02, run_bid, run_pro01,
    run_pro02, talk_bid, talk_pro01, talk_pro02, walk_bid, walk_pro01, walk_pro02, shock_bid,
    shock_pro01, shock_pro02);

}  // namespace dw
