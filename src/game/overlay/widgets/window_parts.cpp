/*
 * Lays out the ready-made pieces of a window from a few measures. A dialog frame is sized once, on
 * creation; a fitted plate is measured again on every late update; tabs and prices are laid out on
 * creation and again when their content or state changes.
 */
#include "game/overlay/widgets/window_parts.h"

#include "game/data/texts/my_string.h"

namespace dw {
namespace {

constexpr float kShadowSpread = 32;
constexpr Vec2 kPaperInset{42, 48};  // both sides together
constexpr float kTitleDrop = 17;
constexpr float kCloseInset = 9;

constexpr float kTabHeight = 44;
constexpr float kSelectedTabHeight = 54;
constexpr float kSelectedFaceScale = 1.12f;

constexpr float kPriceGap = 4;

}  // namespace

void UI_DialogFrame::Describe(Fields& fields) {
  fields.Required("size", size_)("shadow", shadow_)("frame", frame_)("paper", paper_);
  fields("title", title_)("close", close_);
}

void UI_DialogFrame::OnCreate() {
  // A size of 600 x 400 gives a shadow of 632 x 432, a paper of 558 x 352, a title at y 183 and a
  // close button at (291, 191).
  shadow_->SetSize(size_ + kShadowSpread);
  frame_->SetSize(size_);
  paper_->SetSize(size_ - kPaperInset);
  title_->SetLocalPosition({0, size_.y / 2 - kTitleDrop, 0});
  close_->SetLocalPosition({size_ / 2.f - kCloseInset, 0});
}

void UI_FitToText::Describe(Fields& fields) {
  fields("plate", plate_)("label", label_)("margin", margin_)("least", least_);
}

void UI_FitToText::Fit() {
  // Each axis has its own minimum: a text of 100 x 20 with margins of 10 and 5 needs 120 x 30,
  // which a least size of 80 x 40 makes 120 x 40.
  plate_->SetSize(glm::max(label_->Layout().bounds.Size() + 2.f * margin_, least_));
}

void UI_Tab::Describe(Fields& fields) {
  fields("plate", plate_)("face", face_)("selected", selected_);
}

void UI_Tab::Select() {
  for (const Node* sibling : GetNode().Parent()->Children()) {
    // The tab itself is among the siblings, so this pass also raises it.
    if (auto* tab = sibling->Get<UI_Tab>()) tab->SetSelected(tab == this);
  }
}

void UI_Tab::SetSelected(bool selected) {
  selected_ = selected;
  const float height = selected ? kSelectedTabHeight : kTabHeight;
  plate_->SetSprite(selected ? "tab-selected" : "tab");
  plate_->SetSize({plate_->Size().x, height});
  face_->SetLocalPose({0, height / 2, 0}, kNoRotation, Vec3(selected ? kSelectedFaceScale : 1));
}

void UI_ItemSlot::Set(std::string_view sprite, std::string_view text) {
  icon->SetSprite(sprite);
  label->SetText(text);
}

void UI_ItemSlot::SetGoods(DropGoodsType type, int count) {
  Set(MyString::GetDropItemUIName(type), std::to_string(count));
}

void UI_Price::Set(PriceType currency, int amount) {
  icon->SetSprite(currency == PriceType::Gold ? "M_Coins" : "M_Gem");
  label->SetText(std::to_string(amount));
  Centre();
}

void UI_Price::Centre() {
  // Each part shifts by half of the other's width and the gap. For an icon of 30 and a label of
  // 50, offsets of -27 and 17 make centred parts cover -42 to -12 and -8 to 42.
  icon->offset.x = -(label->Size().x + kPriceGap) / 2;
  label->offset.x = (icon->Size().x + kPriceGap) / 2;
}

}  // namespace dw
