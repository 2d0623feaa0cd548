/*
 * Puts a sheet from a template over the game and hands the player's answer to a callback. The
 * functions at the end go through HostSheet::Show() and then fill in the labels. Buttons, keys and
 * the video card's timer all end in Answer(), which destroys the sheet and reports the result.
 */
#include "platform/host/host_sheets.h"

#include "engine/audio/audio_source.h"
#include "engine/base/clock.h"
#include "engine/scene/scene.h"
#include "engine/scene/template.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"

namespace dw {

// On the top node of a sheet's template.
class HostSheet : public Component {
 public:
  static HostSheet& Show(std::string_view path, SheetAnswer onAnswer) {
    Node& node = Template::Load(path).Instantiate();
    Scene::KeepAcrossLoads(node);
    HostSheet& sheet = node.Require<HostSheet>();
    sheet.onAnswer_ = std::move(onAnswer);
    return sheet;
  }

  void Describe(Fields& fields) override {
    // A template may leave out either button, so both are tested before use.
    fields("title", title)("text", text).Optional("accept", accept_).Optional("dismiss", dismiss_);
  }

  Ref<Label> title;
  Ref<Label> text;

 protected:
  void OnCreate() override {
    firstFrame_ = Time::FrameCount();
    if (accept_) accept_->clicked.Connect(*this, [this] { Answer(true); });
    if (dismiss_) dismiss_->clicked.Connect(*this, [this] { Answer(false); });
  }

  void OnUpdate() override {
    // The key that opened it must not answer it too.
    if (Time::FrameCount() == firstFrame_ || !IsUppermost()) return;
    const InputState& input = Input::Unfiltered();
    // Back dismisses even a sheet without a dismiss button, but Enter needs an accept button.
    if (input.WasPressed(Key::Back)) Answer(false);
    if (input.WasPressed(Key::Enter) && accept_) Answer(true);
  }

  void Answer(bool accepted) {
    // Keeps the answer to one call when Back and Enter are pressed in the same frame: the first
    // destroys the sheet, the second stops here.
    if (!Exists()) return;
    Destroy(GetNode());
    // A notice has no callback.
    if (onAnswer_) onAnswer_(accepted);
  }

 private:
  // The last sheet among the top nodes counts as uppermost, and keys are left to it.
  bool IsUppermost() const {
    const HostSheet* last = nullptr;
    for (const Node* node : Scene::TopNodes()) {
      if (const HostSheet* sheet = node->Get<HostSheet>()) last = sheet;
    }
    return last == this;
  }

  Ref<Button> accept_;
  Ref<Button> dismiss_;
  SheetAnswer onAnswer_;
  int64_t firstFrame_ = 0;
};

// Silences the game while it plays, as a real video would.
class HostVideoCard final : public HostSheet {
 public:
  void Describe(Fields& fields) override {
    HostSheet::Describe(fields);
    fields("bar", bar_);
  }

 private:
  static constexpr float kSeconds = 5;

  void OnEnable() override {
    // Remembered so that sound which was already paused stays paused after the card.
    soundWasPaused_ = AudioSource::AreAllPaused();
    AudioSource::SetAllPaused(true);
    ShowProgress();
  }

  void OnDisable() override { AudioSource::SetAllPaused(soundWasPaused_); }

  void OnUpdate() override {
    played_ += Time::RealDelta();
    // Tested before the keys, so a card that has run its time counts as watched even if Back is
    // pressed in that frame. Returning also avoids updating a destroyed sheet.
    if (played_ >= kSeconds) return Answer(true);
    ShowProgress();
    HostSheet::OnUpdate();
  }

  void ShowProgress() {
    // Rounded up, so the count starts at 5 and does not show 0: after 1.2 seconds 3.8 remain,
    // shown as 4, with the bar at 0.24.
    text->SetText(fmt::format("Your reward in {} s", std::ceil(kSeconds - played_)));
    bar_->SetFillAmount(played_ / kSeconds);
  }

  Ref<Sprite> bar_;
  float played_ = 0;
  bool soundWasPaused_ = false;
};

Node& ShowPurchaseSheet(std::string_view product, SheetAnswer onAnswer) {
  HostSheet& sheet = HostSheet::Show("Host/PurchaseSheet", std::move(onAnswer));
  sheet.text->SetText(product);
  return sheet.GetNode();
}

Node& ShowVideoCard(SheetAnswer onAnswer) {
  return HostSheet::Show("Host/VideoCard", std::move(onAnswer)).GetNode();
}

Node& ShowNotice(std::string_view title, std::string_view text) {
  HostSheet& sheet = HostSheet::Show("Host/Notice", {});
  sheet.title->SetText(title);
  sheet.text->SetText(text);
  return sheet.GetNode();
}

bool IsSheetShowing() {
  return std::ranges::any_of(Scene::TopNodes(),
                             [](const Node* node) { return node->Get<HostSheet>() != nullptr; });
}

void RegisterHostComponents() { RegisterComponents<HostSheet, HostVideoCard>(); }

}  // namespace dw
