/*
 * Checks the character gallery at two levels. The plain tests load the mission tables, write
 * mission progress into the shared save state and compare the lists of characters that it unlocks.
 * The fixture tests launch the game, open the window from the pause menu and read it through its
 * cards, its labels and the preview stage, which is a singleton of its own. Progress has to be in
 * place before the window opens, so that the cards follow it.
 */
#include "game/menus/gallery/gallery.h"

#include "engine/base/clock.h"
#include "engine/ui/ui.h"
#include "game/data/missions.h"
#include "game/data/save/game_data_save.h"
#include "game/data/texts/my_string.h"
#include "game/menus/gallery/card_scale.h"
#include "game/missions/offers/guidance.h"
#include "game/shop/preview.h"
#include "menus/menu_test.h"

namespace dw::test {
namespace {

using enum AnimalType;
using Types = std::vector<AnimalType>;

// Main missions 0 to finished - 1 are done; current, if any, has been taken on.
void Progress(int finished, std::optional<int> current) {
  // Mission state is static and outlives a call, so the flag is written for each mission, not just
  // for those that change. The tables have to be loaded by then, through LoadData or a launch.
  for (const int id : MissionMainLoader::GetMissionKindIDs())
    MissionMainLoader::GetMissionMainRealData(id).hasFinished = id < finished;
  for (const int id : MissionBranchLoader::GetMissionBranchKindIDs())
    MissionBranchLoader::GetMissionBranchRealData(id).hasFinished = false;
  GameDataSave::ReceivedCurMissionMain = current.has_value();
  // With nothing taken on, the ID names the next mission: Progress(2, std::nullopt) finishes 0 and
  // 1 and leaves 2 current but not received.
  GameDataSave::MissionMainID = current.value_or(finished);
  GameDataSave::ReceivedCurMissionBranch = false;
  Guidance::ShouldNavMission = false;
}

class Gallery : public MenuTest {
 protected:
  static UI_Character& Window() { return *UI_Character::GetInstance(); }
  static UI_Shop_Model& Stage() { return *UI_Shop_Model::GetInstance(); }
  static std::string Text(std::string_view path) { return Find(path)->Require<Label>().Text(); }

  void OpenFromPause() {
    StartPlay();
    PressBack();
    Tap("Pause/Characters");
    ASSERT_TRUE(Shows("Character"));
  }

  // Matches the centred node by address against the window's cards. Empty when nothing is centred
  // or the centred node is not one of the cards.
  static std::optional<int> CentredCard() {
    const Node* centred = Find("Character/Cards")->Require<CentreOnChild>().Centred();
    const auto& cards = Window().Cards();
    for (size_t i = 0; i < cards.size(); ++i) {
      if (&cards[i]->GetNode() == centred) return static_cast<int>(i);
    }
    return std::nullopt;
  }

  // Across that many cells, towards the end of the list.
  static void Drag(float cells) {
    const auto& cards = Window().Cards();
    // One cell is the distance in pixels between the first two cards, so the window needs at least
    // two.
    const Vec2 cell = Ui::ToPixels(Vec2(cards[1]->GetNode().Position())) -
                      Ui::ToPixels(Vec2(cards[0]->GetNode().Position()));
    const Vec2 from = Find("Character/Carousel")->Require<TouchArea>().CentreInPixels();
    constexpr int kSteps = 20;
    Input::FingerDown(0, from);
    for (int step = 1; step <= kSteps; ++step) {
      // The finger moves against the order of the cards, which draws later ones to the middle.
      // Drag(2) goes a tenth of a cell per step, 2 * 1 / 20, a steady drag and not a jump.
      Input::FingerMove(0, from - cell * (cells * static_cast<float>(step) / kSteps));
      StepFrames();
    }
    StepSeconds(0.3);  // held still, so that it does not coast
    Input::FingerUp(0);
    StepFrames();
  }

  // What the window shows once the carousel has settled and the check of each second has run.
  static void ExpectShowsCentredCard() {
    StepSeconds(1.5);
    const std::optional<int> centred = CentredCard();
    // A fatal failure returns from this helper alone, so its callers wrap it in
    // ASSERT_NO_FATAL_FAILURE to stop as well.
    ASSERT_TRUE(centred.has_value());
    const AnimalType type = Window().Cards()[*centred]->animalType;
    EXPECT_EQ(Window().CurrentAnimalType(), type);
    EXPECT_EQ(Text("Character/Name"), MyString::GetUICharacterName(type));
    EXPECT_EQ(Text("Character/Describe"), MyString::GetUICharacterDescribe(type));
    EXPECT_EQ(Text("Character/Words/Text"), MyString::GetUICharacterWords(type));
    ASSERT_TRUE(StepUntil([] { return Stage().NpcModel(); }));
    const auto* clips = Stage().NpcModel()->Get<AnimationIgnoreTimescale>();
    ASSERT_NE(clips, nullptr);
    EXPECT_TRUE(clips->IsPlaying(UI_Shop_Model::GetNpcIdleAnimation(type)));
  }
};

TEST(MetCharacters, TheMainMissionsGiveTheCurrentOneFirstThenTheFinishedFromTheLatest) {
  // From {2, none} to {7, 7} Cowboy7, Pro02 and Sheriff stay in order at the tail, because newer
  // acquaintances go in front. By {11, 11} Pro02 and Sheriff lead and do not appear again further
  // down.
  const struct {
    int finished;
    std::optional<int> current;
    Types expected;
  } cases[] = {
      // A new player meets the giver of the mission that follows none.
      {0, std::nullopt, {Sheriff}},
      {0, 0, {Sheriff}},
      {2, std::nullopt, {Cowboy7, Pro02, Sheriff}},
      {7, 7, {Cowboy5, Cowboy2, Villager01, Liar, Blacksmith, Groom, Cowboy7, Pro02, Sheriff}},
      // Those met twice are shown where they come first.
      {11, 11, {Pro02, Sheriff, Cowboy7, Liar, Cowboy5, Cowboy2, Villager01, Blacksmith, Groom}},
      // The last missions bring nobody new.
      {13, 13, {Pro02, Sheriff, Cowboy7, Liar, Cowboy5, Cowboy2, Villager01, Blacksmith, Groom}},
  };
  MissionMainLoader::LoadData();
  MissionBranchLoader::LoadData();
  for (const auto& c : cases) {
    SCOPED_TRACE(c.finished);
    Progress(c.finished, c.current);
    EXPECT_EQ(UI_Character::GetUnlockMainType(), c.expected);
  }
}

TEST(MetCharacters, TheSideMissionsGiveTheCurrentAndTrackedOnesThenTheOpenBeforeTheFinished) {
  MissionMainLoader::LoadData();
  MissionBranchLoader::LoadData();
  Progress(7, 7);  // side missions 0, 2, 3, 4 and 6 are open
  EXPECT_EQ(UI_Character::GetUnlockBranchType(), (Types{Villager01, Sheriff, Pro02, Shopowner}));

  MissionBranchLoader::GetMissionBranchRealData(0).hasFinished = true;  // which opens 1
  GameDataSave::ReceivedCurMissionBranch = true;
  GameDataSave::MissionBranchID = 2;
  Guidance::ShouldNavMission = true;
  Guidance::NavMissionType = MissionUnlockType::Branch;
  Guidance::NavMissionID = 9;
  EXPECT_EQ(UI_Character::GetUnlockBranchType(),
            (Types{Pro02, Cowboy2, Cowboy5, Villager01, Sheriff, Groom, Shopowner}));

  // A main mission that is tracked adds nobody here.
  Guidance::NavMissionType = MissionUnlockType::Main;
  // NavMissionID is still 9 and ShouldNavMission still true, so the kind alone differs from the
  // call before. Cowboy2 and Cowboy5, who drop out, had come from the tracked side mission.
  EXPECT_EQ(UI_Character::GetUnlockBranchType(),
            (Types{Pro02, Villager01, Sheriff, Groom, Shopowner}));
}

TEST_F(Gallery, InANewGameTheFirstCardIsFrankAndBackTwiceResumesPlay) {
  Launch();
  OpenFromPause();
  EXPECT_EQ(Time::Scale(), 0);
  EXPECT_EQ(Window().UnlockTypes().front(), Sheriff);
  EXPECT_EQ(Window().Cards().front()->labelName->Text(), "Frank");
  EXPECT_EQ(Stage().CurrentType(), ShopModelType::NPCman);
  EXPECT_TRUE(Shows("Character/Preview"));
  ASSERT_NO_FATAL_FAILURE(ExpectShowsCentredCard());
  EXPECT_EQ(Text("Character/Name"), "Frank");

  // The gallery lies over the pause, so the first Back gives up the preview stage but leaves time
  // stopped; the second sets it going.
  PressBack();
  EXPECT_FALSE(Shows("Character"));
  EXPECT_TRUE(Shows("Pause"));
  EXPECT_EQ(Stage().CurrentType(), ShopModelType::Null);
  EXPECT_EQ(Time::Scale(), 0);
  PressBack();
  EXPECT_FALSE(Shows("Pause"));
  EXPECT_EQ(Time::Scale(), 1);
}

TEST_F(Gallery, EachCardThatIsDraggedToTheMiddleShowsItsCharacter) {
  Launch();
  Progress(7, 7);
  OpenFromPause();
  const Types& types = Window().UnlockTypes();
  // Of the four characters that the side missions give at this progress, Villager01, Sheriff and
  // Pro02 are among the nine already, which makes 9 + 1 cards.
  ASSERT_EQ(types.size(), 10u);  // the main missions' nine, and the Bar's owner
  EXPECT_EQ(types.back(), Shopowner);
  ASSERT_NO_FATAL_FAILURE(ExpectShowsCentredCard());
  EXPECT_EQ(CentredCard(), 0);

  Drag(2);
  EXPECT_EQ(CentredCard(), 2);
  ASSERT_NO_FATAL_FAILURE(ExpectShowsCentredCard());
  Drag(20);  // past the end, whence it springs back to the last
  EXPECT_EQ(CentredCard(), 9);
  ASSERT_NO_FATAL_FAILURE(ExpectShowsCentredCard());
  EXPECT_EQ(Text("Character/Name"), "Chris");
}

TEST_F(Gallery, CardsGrowTowardsTheMiddle) {
  Launch();
  Progress(7, 7);
  OpenFromPause();
  StepSeconds(1.5);
  const UIScale& scaling = Find("Character/Carousel")->Require<UIScale>();
  ASSERT_GE(scaling.childsInvolved, 2);
  const auto scaleOf = [&](int card) { return Window().Cards()[card]->GetNode().LocalScale(); };
  // Card 1 is one cell off the middle and has lost one part in childsInvolved of the growth: with
  // 2 it stands at 0.5 between the two scales, with 4 at 0.75. With 1 it would already be at the
  // minimum and show no growth, hence the assertion above.
  const float halfway = 1 - 1.f / static_cast<float>(scaling.childsInvolved);
  EXPECT_TRUE(Near(scaleOf(0), scaling.scaleCenter));
  EXPECT_TRUE(Near(scaleOf(1), glm::mix(scaling.scaleMin, scaling.scaleCenter, halfway)));
  EXPECT_TRUE(Near(scaleOf(scaling.childsInvolved), scaling.scaleMin));
  EXPECT_TRUE(Near(scaleOf(9), scaling.scaleMin));
}

// Wherever the carousel settles, a card lies in the clear middle of the strip or wholly beyond its
// edges: none is cut or faded part way, as a third name was at the right edge.
TEST_F(Gallery, EveryCardShowsWholeOrNotAtAll) {
  Launch();
  Progress(7, 7);
  OpenFromPause();
  const Node& view = *Find("Character/Carousel");
  const Panel& strip = view.Require<Panel>();
  // The drags add up: the carousel is looked at where it opens, then three cards on, then at its
  // end.
  for (const float cells : {0.f, 3.f, 20.f}) {
    SCOPED_TRACE(cells);
    if (cells > 0) Drag(cells);
    StepSeconds(1.5);
    const Rect clip = strip.ClipRect();
    const float soft = strip.clipSoftness.x;
    const auto& cards = Window().Cards();
    for (size_t i = 0; i < cards.size(); ++i) {
      const Rect plate = cards[i]->GetNode().Require<Sprite>().WorldRect();
      const float left = view.ToLocal({plate.low, 0}).x, right = view.ToLocal({plate.high, 0}).x;
      // Take a clip from -100 to 100 with a softness of 20. A plate from -70 to 70 is clear, one
      // from 110 to 200 is beyond, and one from 70 to 130 is neither and fails.
      const bool beyond = right <= clip.low.x || left >= clip.high.x;
      const bool clear = left >= clip.low.x + soft && right <= clip.high.x - soft;
      EXPECT_TRUE(beyond || clear) << "card " << i << " spans " << left << " to " << right;
    }
  }
}

// The card in the middle is among those that go, and the carousel must let go of it.
TEST_F(Gallery, OpenedAgainWithFewerCharactersItDropsTheSurplusCards) {
  Launch();
  Progress(7, 7);
  OpenFromPause();
  Drag(20);
  ASSERT_EQ(CentredCard(), 9);
  // Kept to show that the card's node is reused, not built anew, when the window opens again.
  const Node* first = &Window().Cards()[0]->GetNode();
  PressBack();

  Progress(2, std::nullopt);
  Tap("Pause/Characters");
  ASSERT_EQ(Window().UnlockTypes(), (Types{Cowboy7, Pro02, Sheriff, Shopowner}));
  ASSERT_EQ(Window().Cards().size(), 4u);
  // The nodes are counted as well as the list, so that a surplus card left in the tree would be
  // noticed.
  EXPECT_EQ(Find("Character/Cards")->ChildCount(), 4);
  EXPECT_EQ(&Window().Cards()[0]->GetNode(), first);
  EXPECT_EQ(Window().Cards()[2]->labelName->Text(), "Frank");
  ASSERT_NO_FATAL_FAILURE(ExpectShowsCentredCard());
  EXPECT_EQ(CentredCard(), 0);
  EXPECT_EQ(Text("Character/Name"), "Blondie");
}

TEST_F(Gallery, OnAWeakDeviceTheTextsShowWithoutTheModel) {
  Launch(Save::PastTutorial, TierSetting::low_middle);
  OpenFromPause();
  StepSeconds(1.5);
  EXPECT_FALSE(Shows("Character/Preview"));
  EXPECT_EQ(Text("Character/Name"), "Frank");
  EXPECT_EQ(Stage().NpcModel(), nullptr);
}

TEST_F(Gallery, EveryCharacterWithGalleryTextsHasAModelThatIdles) {
  Launch();
  Stage().SetModelType(ShopModelType::NPCman);
  // The ten that the fullest gallery here shows, and Cowboy3, who is in none of the lists expected
  // above. The stage is driven directly, so no mission progress is needed to reach them.
  for (const AnimalType type : {Sheriff, Shopowner, Pro02, Groom, Cowboy7, Blacksmith, Liar,
                                Villager01, Cowboy5, Cowboy2, Cowboy3}) {
    SCOPED_TRACE(EnumName(type));
    EXPECT_NE(MyString::GetUICharacterName(type), "");
    Stage().NpcChanged(type);
    ASSERT_TRUE(StepUntil([] { return Stage().NpcModel(); }));
    const auto* clips = Stage().NpcModel()->Get<AnimationIgnoreTimescale>();
    ASSERT_NE(clips, nullptr);
    EXPECT_TRUE(clips->IsPlaying(UI_Shop_Model::GetNpcIdleAnimation(type)));
  }
}

TEST_F(Gallery, ACardScaleWithoutAPanelAboveItWarnsAndGoes) {
  Launch();
  const LogCapture log;
  // View has a Panel but is a sibling of Scaler, not above it. The component goes within the two
  // frames while its node stays, so the lookup below can still pass through Scaler. The log is
  // captured first, so that a warning during instantiation is not missed.
  Node& carousel = Template::FromText(R"({"children": [
      {"name": "Scaler", "components": {"UIScale": {"uiScrollView": "View", "uiGrid": "Cards"}}},
      {"name": "View", "components": {"Panel": {"clipSize": 100}, "ScrollView": {}},
       "children": [{"name": "Cards", "components": {"Grid": {}}}]}]})")
                       .Instantiate();
  StepFrames(2);
  EXPECT_EQ(carousel.FindInSubtree("Scaler")->Get<UIScale>(), nullptr);
  EXPECT_TRUE(log.Has("UIScale requires Panel on a parent object in order to work"));
}

}  // namespace
}  // namespace dw::test
