/*
 * Builds the tables that say how the clips of each rig family are copied, masked, wrapped, sorted
 * into movement and given events. Those for people are layered: Cowboy() and Townsman() start from
 * Man() and Blacksmith() from Townsman(), so an edit to Man() reaches all three. ClipSetup::Of
 * hands out references to the finished tables, which never change. Whoever applies a table has to
 * make its copies before its groups, since the groups name clips that exist only as copies.
 */
#include "game/characters/animation/clip_setup.h"

#include <map>

#include "game/characters/animation/animation_events_listener.h"

namespace dw {
namespace {

using enum AnimationType;
using enum BoneMask;
using enum Wrap;
using Listener = AnimationEventsListener;

constexpr bool kReversed = true;

template <class T>
void Append(std::vector<T>& list, const std::vector<T>& more) {
  list.insert(list.end(), more.begin(), more.end());
}

// What cowboys and townsmen have in common.
ClipSetup Man() {
  ClipSetup setup;
  // walk_back is made here from walk, whereas run_b, the cowboy's backward counterpart, has no
  // entry in any copies list and has to come from the model.
  setup.copies = {{rightHandsPullIn_01, rightHandsPullOut_01, kReversed},
                  {bothHandsPullIn_01, bothHandsPullOut_01, kReversed},
                  {rifePullIngun_01, rifePullgun_01, kReversed},
                  {walk_back, walk, kReversed}};
  setup.groups = {
      {UpperBody,
       Once,
       {beHit, rightHandsPullIn_01, bothHandsPullIn_01, rifePullIngun_01,
        bothHandsIdle_01_ForTransition, horseIdleForTransition}},
      {UpperBody,
       Hold,
       {rightHandsPullOut_01, bothHandsPullOut_01, rifePullgun_01, rightHandShoot,
        bothHandsShootFront, rifeShootFront_R, rifeShootFront_S, bothHandsReload, rightHandReload,
        rifeReload_R}},
      {UpperBody,
       Loop,
       {rightHandIdle_02, bothHandsIdle_02, rifeIdle_02, rifeIdle_01, horseTurnLeft,
        horseTurnRight}},
      {UpperBody, Default, {horseSpeedDown}},
      {None,
       Loop,
       {horseTurnLeft_idle, horseTurnRight_idle, knifeTakeIdle, run_r, run_h, Idle_01, walk,
        walk_back, run, horseRun, horseRush, horseWalk}},
      {None,
       Hold,
       {knifeAttack, die01, die02, die03, horseTakeOn_left, horseTakeOff_left, horseTakeOn_right,
        horseTakeOff_right, horseTakeOn_back, horseFallOff, horseFallDie}}};
  // Being looped doesn't make a clip movement: run_r and run_h loop like run but are left out
  // here, and so count as actions. Nor does movement need a group, as horseRideIdle01 shows.
  setup.movement = {horseRideIdle01, horseRun, horseWalk, horseRush, Idle_01, walk, run, walk_back};
  return setup;
}

ClipSetup Cowboy() {
  ClipSetup setup = Man();
  Append(setup.copies, {{bothHandsPullIn_02_r, bothHandsPullOut_02_r, kReversed},
                        {rightHandsPullIn_02_r, rightHandsPullOut_02_r, kReversed},
                        {rifePullIngun_02_r, rifePullgun_02_r, kReversed},
                        {rightHandsPullIn_02, rightHandsPullOut_02, kReversed},
                        {bothHandsPullIn_02, bothHandsPullOut_02, kReversed},
                        {rifePullIngun_02, rifePullgun_02, kReversed}});
  // The draws on foot are wrapped Once, unlike the _01 draws, which Man() puts under Hold.
  Append(setup.groups,
         {{UpperBody,
           Once,
           {bothHandsPullIn_02_r, rightHandsPullIn_02_r, rifePullIngun_02_r, bothHandsPullOut_02_r,
            rightHandsPullOut_02_r, rifePullgun_02_r, rightHandsPullOut_02, rightHandsPullIn_02,
            bothHandsPullOut_02, bothHandsPullIn_02, rifePullgun_02, rifePullIngun_02}},
          {UpperBody, Loop, {rightHandIdle_02_game}},
          {UpperBody, Hold, {rightHandShoot_game}},
          {None, Loop, {duelIdle01, run_b}},
          {None, Hold, {duelFailed, duelWin, duelShoot, duelMove_R, duelMove_L}}});
  setup.movement.push_back(run_b);
  // The fractions are of the clip's length, so one entry serves clips of different lengths: the
  // steps of run and walk fall at 0.01 and 0.51, half a cycle apart.
  setup.events = {{{run, walk}, 0.01f, Listener::kRightFoot},
                  {{run, walk}, 0.51f, Listener::kLeftFoot},
                  {{duelMove_L, duelMove_R}, 0.5f, Listener::kRightFoot},
                  {{duelMove_L, duelMove_R}, 0.95f, Listener::kLeftFoot},
                  {{walk_back, run_b}, 0.49f, Listener::kRightFoot},
                  {{walk_back, run_b}, 0.99f, Listener::kLeftFoot}};
  return setup;
}

ClipSetup Townsman() {
  ClipSetup setup = Man();
  Append(setup.groups, {{UpperBody, Once, {talk}},
                        {None,
                         Loop,
                         {look_L, look_R, shock, avoid, NPC_Blacksmith_show, NPC_Shopowner_show,
                          sittingIdle01, sittingIdle02}},
                        {None, Hold, {sittingIdle03}}});
  return setup;
}

ClipSetup Blacksmith() {
  ClipSetup setup = Townsman();
  // This replaces the whole list, which loses nothing only because Townsman() sets no events.
  setup.events = {{{NPC_Blacksmith_show}, 0.05f, Listener::kHammer}};
  return setup;
}

ClipSetup Horse() {
  ClipSetup setup;
  // A clip sits under one mask, so a movement needed both on the whole body and on the neck alone
  // needs two names. IdleForTransition_horse is grouped under None below, and its copy under Neck.
  setup.copies = {{horseTurnLeftHead_horse, horseTurnLeft_horse},
                  {horseTurnRightHead_horse, horseTurnRight_horse},
                  {IdleForTransitionHead_horse, IdleForTransition_horse}};
  setup.groups = {{Neck, Loop, {horseTurnLeftHead_horse, horseTurnRightHead_horse}},
                  {Neck, Once, {IdleForTransitionHead_horse}},
                  {Neck, Default, {horseSpeedDown_horse}},
                  {None,
                   Loop,
                   {horseTurnLeft_horse_idle, horseTurnRight_horse_idle, horseRun_horse,
                    horseRush_horse, horseWalk_horse}},
                  {None, Once, {IdleForTransition_horse}},
                  {None, Hold, {horseFallOff_horse}}};
  setup.movement = {horseRideIdle01_horse,   horseWalk_horse,          horseRun_horse,
                    horseRush_horse,         horseTakeOn_left_horse,   horseTakeOff_left_horse,
                    horseTakeOn_right_horse, horseTakeOff_right_horse, horseTakeOn_back_horse};
  setup.events = {
      {{horseTurnLeft_horse_idle, horseTurnRight_horse_idle}, 0.05f, Listener::kHorseTurn}};
  return setup;
}

ClipSetup Lady() {
  ClipSetup setup;
  setup.movement = {idle01_bid, idle01_pro01, idle01_pro02, run_bid,   run_pro01,
                    run_pro02,  walk_bid,     walk_pro01,   walk_pro02};
  // The first group takes a copy of the movement list, so that list has to be filled before this
  // line; the other way round, the idles, runs and walks would get no Loop.
  setup.groups = {{None, Loop, setup.movement},
                  {None, Loop, {dance_pro01, dance_pro02, shock_bid, shock_pro01, shock_pro02}},
                  {None, Hold, {die_bid, die_pro01, die_pro02}}};
  return setup;
}

// Creatures play one clip at a time, on the whole body.
ClipSetup Creature(std::vector<AnimationType> looped, std::vector<AnimationType> held) {
  // Movement stays empty, so even a creature's run and walk count as actions. An empty list of
  // held clips, as the eagle has, still yields a Hold group, and code that goes through the groups
  // has to accept one without clips.
  return {.groups = {{None, Loop, std::move(looped)}, {None, Hold, std::move(held)}}};
}

std::map<ModelBonesType, ClipSetup> AllSetups() {
  using Rig = ModelBonesType;
  // The held clips are the deaths that Acting plays: die for ogres and beasts, die01 or dieCrawl
  // for zombies. A new death clip there needs an entry here as well.
  const ClipSetup ogre = Creature({attackIdle, idle01, run, walk}, {die});
  const ClipSetup beast = Creature({run, walk, idle01}, {die});
  return {{Rig::Cowboy, Cowboy()},
          {Rig::NPC, Townsman()},
          {Rig::Horse, Horse()},
          {Rig::Lady, Lady()},
          {Rig::Zombies,
           Creature({attackIdle, idle01, run, walk, crawl, crawlIdle}, {die01, dieCrawl})},
          {Rig::Ogre, ogre},
          {Rig::OgreBoss, ogre},
          {Rig::Eagle, Creature({fly, idle01}, {})},
          {Rig::Cheetah, beast},
          {Rig::Bear, beast},
          {Rig::Wolf, beast},
          {Rig::Deer, beast},
          {Rig::Fox, beast}};
}

}  // namespace

const ClipSetup& ClipSetup::Of(ModelBonesType rig, AnimalType animalType) {
  // These are built on the first call and live until the program ends, so callers may keep the
  // reference.
  static const std::map<ModelBonesType, ClipSetup> setups = AllSetups();
  static const ClipSetup blacksmith = Blacksmith();
  static const ClipSetup nothing;
  // The blacksmith shares the NPC rig with the other townsfolk, and the map is keyed by rig alone.
  // He has to be picked out before the lookup, or he would get the table without the hammer event.
  if (rig == ModelBonesType::NPC && animalType == AnimalType::Blacksmith) return blacksmith;
  const auto entry = setups.find(rig);
  // A rig without an entry gets an empty setup, so callers needn't test for a missing one.
  return entry == setups.end() ? nothing : entry->second;
}

}  // namespace dw
