/*
 * Flips the music and sound switches and shows them. The flags in GameDataSave are what both the
 * clicks and the pictures go by: a click flips its flag, has the audio controller follow, and then
 * redraws both switches from the save.
 */
#include "game/menus/switches.h"

#include "game/data/save/game_data_save.h"
#include "game/device/android_interact.h"
#include "game/device/audio_controller.h"

namespace dw {

void UI_SwitchesWindow::Describe(Fields& fields) {
  UI_Window::Describe(fields);
  fields("buttonMusic", buttonMusic)("spriteMusic", spriteMusic);
  fields("buttonSound", buttonSound)("spriteSound", spriteSound);
}

void UI_SwitchesWindow::BindButtons() {
  OnClick(*buttonMusic, [this] { ToggleMusic(); });
  OnClick(*buttonSound, [this] { ToggleSound(); });
}

void UI_SwitchesWindow::Show(const std::any& parameter) {
  UI_Window::Show(parameter);
  // A show without a UIWindows parameter leaves the caller as it was, which is MainMenu at first.
  if (const auto* caller = FindParameter<UIWindows>(parameter)) whichCallMe = *caller;
  UpdateState();
}

void UI_SwitchesWindow::Hide(const std::any& parameter) {
  AndroidInteract::hideFeatureView();
  UI_Window::Hide(parameter);
}

void UI_SwitchesWindow::UpdateState() {
  ShowSwitch(*buttonMusic, *spriteMusic, GameDataSave::IsMusicOn);
  ShowSwitch(*buttonSound, *spriteSound, GameDataSave::IsSFXOn);
}

void UI_SwitchesWindow::ShowSwitch(Button& button, Sprite& sprite, bool on) {
  const std::string_view name = on ? "BT_daKaiNiu" : "BT_guanBiNiu";
  button.SetNormalSprite(name);
  sprite.SetSprite(name);
}

void UI_SwitchesWindow::ToggleMusic() {
  AudioController& audio = *AudioController::GetInstance();
  // The flag flips first, because the next line and UpdateState both read its new value.
  GameDataSave::IsMusicOn = !GameDataSave::IsMusicOn;
  GameDataSave::IsMusicOn ? audio.TurnOnMusic() : audio.TurnOffMusic();
  UpdateState();
}

void UI_SwitchesWindow::ToggleSound() {
  AudioController& audio = *AudioController::GetInstance();
  GameDataSave::IsSFXOn = !GameDataSave::IsSFXOn;
  // Effects are turned on or off apart from music, so either can play without the other.
  GameDataSave::IsSFXOn ? audio.TurnOnEffect() : audio.TurnOffEffect();
  UpdateState();
}

}  // namespace dw
