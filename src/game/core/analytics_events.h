// The events reported to the host. The hundreds digit is the category.
#pragma once

#include "engine/base/named_enum.h"

namespace dw {

// clang-format off
NAMED_ENUM(FlurryType,
  // charge
  gold_buy = 0, diamond_buy,
  // store
  clothes_buy = 100, gun_buy, gun_upgrade, knife_buy, horse_buy, ammo_buy, blood_buy, chest_buy,
  chest_refresh,
  // minigame
  shoot_game_play = 200, shoot_game_result, ride_gamea_play, ride_gamea_result, ride_gameb_play,
  ride_gameb_result, ride_gamec_play, ride_gamec_result, draw_gamea_play, draw_gamea_result,
  draw_gameb_play, draw_gameb_result, draw_gamec_play, draw_gamec_result, dart_game_play,
  dart_game_result, blackjack_game_play, blackjack_game_win, blackjack_game_insurance,
  blackjack_game_lose, blackjack_game_push,
  // quest
  main_quest_accp = 300, main_quest_win, main_quest_lose, main_quest_retry, main_quest_giveup,
  main_quest_replay, side_quest_accp, side_quest_win, side_quest_lose, side_quest_retry,
  side_quest_giveup, side_quest_replay,
  // package
  blood_expand = 400, bigblood_expand, pistol_expand, shotgun_expand, rifle_expand, collectable,
  // achieve
  achieve_complete = 500, achieve_claim,
  // LTO
  LTO_show = 600, LTO_buy, LTO_success,
  // View
  More_Game_click = 700, daily_bonus, Ads_show,
  // guide
  guide_1_enter_game = 800, guide_2_press_start, guide_3_enter_scene, guide_4_move_to_target,
  guide_5_first_shoot, guide_6_click_store, guide_7_click_weapon, guide_8_buy_shotgun,
  guide_9_equip_shotgun, guide_10_click_back, guide_11_kill_enemy, guide_12_get_drop,
  guide_13_click_map, guide_14_click_use_blood, guide_15_click_back, guide_16_click_horse,
  guide_17_move_to_village, guide_18_claim_daily_bonus);
// clang-format on

}  // namespace dw
