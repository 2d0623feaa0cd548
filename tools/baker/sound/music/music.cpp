/*
 * Lists the four pieces as one job, with their names and levels. How a piece ends is settled by
 * the Take it returns.
 */
#include "baker/sound/music/music.h"

#include "baker/sound/music/pieces.h"

namespace dw::baker::audio {

Job MusicSounds() {
  return SoundJob("music", {
                               {"music_main", MainTheme, -20, Rate::Half},
                               {"game_draw_bgm", DuelMusic, -22, Rate::Half},
                               {"win", VictorySting, -13, Rate::Half},
                               {"lose", DefeatSting, -15, Rate::Half},
                           });
}

}  // namespace dw::baker::audio
