// Every sound of the game.
#pragma once

#include "engine/base/named_enum.h"

namespace dw {

// No entry sets its own value, so they count up from 0 in this order: music_main is 0, env 1,
// animal_deer_die 2. A name inserted in the middle shifts the number of every later one, which
// matters wherever a number is stored or used as an index. There is no Null entry as in
// AnimalType, so a zero value means music_main, not silence.
NAMED_ENUM(AudioName, music_main, env, animal_deer_die, animal_wolf_atk, animal_wolf_die,
           animal_bear_atk, animal_bear_die, animal_jaguar_atk, animal_jaguar_die, game_draw_bgm,
           game_draw, game_ride, game_dart_shoot, game_dart_hit, game_jack_fapai, game_jack_flip,
           game_jack_bet, get_diamonds, get_golds, horse_call, horse_up, horse_down, horse_go,
           horse_run, horse_rush, horse_pat, horse_stop, lose, monster_atk, monster_bg, monster_hit,
           monster_die, monster_boss_die, npc_man_talk, npc_man_hit, npc_man_die, npc_woman_talk,
           npc_woman_hit, npc_woman_die, npc_sheriff, npc_smith, npc_groom, npc_shoot_pistol,
           npc_shoot_shotgun, npc_shoot_rifle, player_go_left, player_go_right, player_hit,
           player_dead, player_draw_pistol, player_hold_pistol, player_draw_shotgun,
           player_hold_shotgun, player_knife_stab, player_knife_swing, reload_pistol,
           reload_shotgun, reload_rifle, shoot_pistol, shoot_shotgun, shoot_rifle, ui_button_normal,
           ui_button_close, ui_button_paper, ui_chestopen, ui_upgrade, ui_use_blood1, ui_use_blood2,
           win, zombie_bg, zombie_hit, zombie_die);

}  // namespace dw
