/*
 * Puts a bot into the running game at a chosen screen size and waits until play has begun, so a
 * test body starts with a live HUD. The static helpers look HUD nodes up afresh at each call,
 * while keys and waits go through the bot.
 */
#pragma once

#include "engine/render/screen.h"
#include "engine/ui/ui.h"
#include "game/data/loadout.h"
#include "game/data/save/game_data_save.h"
#include "game/hud/playing/playing_ui.h"
#include "game/overlay/ui_common.h"
#include "game/overlay/ui_manage.h"
#include "play/bot/bot.h"
#include "play/bot/saves.h"

namespace dw::test {

// The real game, in free play in the village.
class HudTest : public testing::Test {
 protected:
  using Save = GameDataSave;

  explicit HudTest(IVec2 screen = {1280, 720})
      : bot(OnScreen(VeteranIn(GameScenes::NoviceVillage), screen)) {
    bot.WaitForPlay();
  }

  static UI_PlayingUI& Hud() { return *UI_PlayingUI::GetInstance(); }
  // The first step may lie anywhere in the HUD.
  static Node& Part(std::string_view name, std::string_view below = {}) {
    // `name` is searched for in the whole HUD, while `below` is a path from the node found, such
    // as "Offer/Hint".
    Node& node = *Ref(Hud().GetNode().FindInSubtree(name));
    return below.empty() ? node : *Ref(node.Find(below));
  }
  static bool Shows(std::string_view name) { return Part(name).IsLive(); }
  static std::string FaceOf(std::string_view button) {
    return Part(button, "Face").Require<Sprite>().SpriteName();
  }
  static std::string Rounds() { return Part("Ammunition", "Count").Require<Label>().Text(); }

  static void ShowHud() { UI_Manage::Send(UI_Manage_Message::UMM_PlayingUI_Show); }
  static void HideHud() { UI_Manage::Send(UI_Manage_Message::UMM_PlayingUI_Hide); }

  // Waits out the dead time between clicks too.
  void Type(Key key) {
    // Both halves of the press fall between two frames, so the game has to notice a key that is
    // already up again.
    Input::KeyDown(key);
    Input::KeyUp(key);
    bot.Wait(0.15);
  }

  // Declared before `player`, so the bot is constructed before that initialiser asks the loader
  // for the player's data.
  Bot bot;
  MyPlayerRealtimeData& player = MyPlayerLoader::GetMyPlayerRealtimeData();
};

}  // namespace dw::test
