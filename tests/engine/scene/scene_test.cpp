/*
 * Checks the life of nodes and components, the references between them, templates written in JSON,
 * and scene loads. Probe adds a line with its node's name to the global events at each callback,
 * and TakeEvents returns the list and empties it, so a test sees just what happened since its last
 * call. SceneTest registers Probe and Link, which lets templates name them, and clears the events
 * before a test starts.
 */
#include "engine/scene/scene.h"

#include "engine/base/clock.h"
#include "engine/scene/template.h"
#include "support/support.h"

namespace dw {
namespace {

using test::Near;
using test::StepFrames;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

std::vector<std::string> events;
std::vector<std::string> TakeEvents() { return std::exchange(events, {}); }

class Probe : public Component {
 public:
  void Describe(Fields& fields) override {
    fields("size", size)("word", word).Optional("other", other).Optional("place", place);
  }

  int size = 1;
  std::string word;
  Ref<Probe> other;
  Ref<Node> place;
  std::function<void()> onUpdate;

 private:
  void Note(std::string_view event) {
    events.push_back(fmt::format("{} {}", event, GetNode().Name()));
  }
  void OnCreate() override { Note("create"); }
  void OnEnable() override { Note("enable"); }
  void OnStart() override { Note("start"); }
  void OnDisable() override { Note("disable"); }
  void OnDestroy() override { Note("destroy"); }
  void OnUpdate() override {
    // Noted before the hook runs, as the hook may throw or destroy the node whose name is read
    // here.
    Note("update");
    if (onUpdate) onUpdate();
  }
};

class Link : public Component {
 public:
  // The target is required: a template with an empty Link is refused, while Probe's two references
  // may be left out.
  void Describe(Fields& fields) override { fields("target", target); }
  Ref<Probe> target;
};

class SceneTest : public testing::Test {
 protected:
  SceneTest() {
    RegisterComponents<Probe, Link>();
    events.clear();
  }

  static Node& Build(std::string_view json) { return Template::FromText(json).Instantiate(); }
  // The parent refers by name to a child built along with it. The child's size of 4 differs from
  // the default of 1, so a wrong Probe would be noticed.
  static Node& BuildPair() {
    return Build(R"({"name": "A", "components": {"Probe": {"other": "B"}},
                     "children": [{"name": "B", "components": {"Probe": {"size": 4}}}]})");
  }
};

TEST_F(SceneTest, CallbacksComeInOrderThroughALife) {
  Node& a = BuildPair();
  EXPECT_THAT(TakeEvents(), ElementsAre("create A", "create B", "enable A", "enable B"));
  StepFrames();
  EXPECT_THAT(TakeEvents(), ElementsAre("start A", "start B", "update A", "update B"));

  a.SetActive(false);
  StepFrames();
  EXPECT_THAT(TakeEvents(), ElementsAre("disable A", "disable B"));
  // The child was disabled through its parent, but its own flag is still set.
  EXPECT_TRUE(a.Child(0).IsActive());

  // This clears the child's own flag as well, so activating the parent brings back A alone. A does
  // not start again, since that comes once in a life.
  a.SetActiveWithChildren(false);
  a.SetActive(true);
  StepFrames();
  EXPECT_THAT(TakeEvents(), ElementsAre("enable A", "update A"));

  Destroy(a);
  // B gets no disable here, having been disabled already.
  EXPECT_THAT(TakeEvents(), ElementsAre("disable A", "destroy A", "destroy B"));
}

TEST_F(SceneTest, ANodeDestroyedInItsOwnUpdateIsUnlinkedAtOnceAndFreedLater) {
  const Ref<Node> a = BuildPair();
  Probe& probe = a->Require<Probe>();
  probe.onUpdate = [&] {
    Destroy(a);
    EXPECT_FALSE(a);
    EXPECT_FALSE(probe.other);
    // The references are null at once, but the probe's memory must last until its own callback has
    // returned.
    EXPECT_EQ(probe.size, 1);
  };
  StepFrames();
  EXPECT_THAT(TakeEvents(), testing::Not(testing::Contains("update B")));

  // A new node may take the old one's place in memory, and the old reference must stay null rather
  // than find it.
  Node::Create("takes the freed slot");
  EXPECT_FALSE(a);
  EXPECT_THROW(a->Name(), Error);
}

TEST_F(SceneTest, AThrowingCallbackIsAFaultAndTheFrameGoesOn) {
  const test::LogCapture log;
  // Using a null reference throws. The fault is logged with component and node, and B's update
  // still follows.
  BuildPair().Require<Probe>().onUpdate = [] { Ref<Node>()->Name(); };
  test::ExpectFaults(1);
  StepFrames();
  EXPECT_EQ(TakeEvents().back(), "update B");
  EXPECT_TRUE(log.Has("Probe on 'A': used a null reference to Node"));
}

TEST_F(SceneTest, ChangingParentKeepsTheWorldPose) {
  Node& horse = Node::Create("horse");
  horse.SetLocalPose({10, 0, 5}, FromEuler({0, 90, 0}), Vec3(2));
  Node& rider = Node::Create("rider");
  rider.SetPosition({12, 2, 5});

  rider.SetParent(&horse);
  // The rider is 2 to the side and 2 up in the world. Turned by 90 degrees and halved by the scale
  // of 2, that is 1 up and 1 forward.
  EXPECT_TRUE(Near(rider.LocalPosition(), {0, 1, 1}));
  EXPECT_TRUE(Near(rider.LocalEuler(), {0, 270, 0}));
  EXPECT_TRUE(Near(rider.WorldScale(), Vec3(1)));
  horse.SetEuler({0, 0, 0});
  // Now unturned, the horse carries the same local place to (10, 0, 5) plus twice (0, 1, 1).
  EXPECT_TRUE(Near(rider.Position(), {10, 2, 7}));
  // The rider is already below the horse, so this would close a circle.
  EXPECT_THROW(horse.SetParent(&rider), Error);
}

TEST_F(SceneTest, ACopyRefersToItsOwnPartsAndToTheSameOutsiders) {
  Node& original = BuildPair();
  Node& outsider = Node::Create("outsider");
  // This node lies outside the tree to be copied, so the copy must keep pointing at it, while
  // `other` moves to the copy's own child.
  original.Require<Probe>().place = outsider;

  const Node& copy = original.Clone();
  EXPECT_EQ(copy.Require<Probe>().other, copy.Child(0).Get<Probe>());
  EXPECT_EQ(copy.Require<Probe>().other->size, 4);
  EXPECT_EQ(copy.Require<Probe>().place, &outsider);
}

TEST_F(SceneTest, IncludesTakeParametersStylesAndAmendments) {
  test::AddResources({
      {"Styles/Probe.json", R"({"big": {"size": 9, "word": "plain"}, "loud": {"style": "big"}})"},
      {"Sign.json", R"({"parameters": {"word": "blank"}, "components": {"Link": {"target": "Face"}},
          "children": [{"name": "Face", "components": {"Probe": {"style": "loud", "word": "$word"}}}]})"},
  });
  // First takes size 9 from "big" by way of "loud", and its word from the parameter's default,
  // which wins over the style's "plain". Second passes its own word, and amends the included child
  // with size 2 and a further Probe called spare, which ".#spare" finds on the same node.
  const Node& street = Build(R"({"children": [
      {"name": "First", "include": "Sign"},
      {"name": "Second", "include": "Sign", "with": {"word": "Saloon"}, "children": [
        {"amend": "Face", "components": {"Probe": {"size": 2, "other": ".#spare"}, "Probe#spare": {}}}]}]})");

  const Probe& first = *street.Find("First")->Require<Link>().target;
  const Probe& second = *street.Find("Second")->Require<Link>().target;
  EXPECT_EQ(std::pair(first.size, first.word), std::pair(9, std::string("blank")));
  EXPECT_EQ(std::pair(second.size, second.word), std::pair(2, std::string("Saloon")));
  EXPECT_EQ(second.other, second.GetNode().Components()[1]);
}

TEST_F(SceneTest, ABadTemplateNamesThePlaceAndLeavesNothing) {
  const std::pair<std::string, std::string> cases[] = {
      {R"("components": {"Probe": {"size": "x"}})", "Probe: field 'size': expected a whole number"},
      {R"("components": {"Probe": {"sise": 1}})", "Probe: there is no field 'sise'"},
      {R"("components": {"Link": {}})", "Link: field 'target' is missing"},
      {R"("components": {"Link": {"target": "Far"}})",
       "Link: field 'target': there is no node 'Far'"},
      {R"("components": {"Link": {"target": ".."}})", "Link: field 'target': '..' has no"},
      {R"("components": {"Lamp": {}})", "there is no component type 'Lamp'"},
      {R"("postion": 1)", "a node has no key 'postion'"},
      {R"("include": "Nothing")", "there is no template 'Nothing'"},
  };
  for (const auto& [keys, message] : cases) {
    // The keys are set into a child called Door, and the root goes by the file's name, hence the
    // path Bad/Door in the messages.
    test::AddResources({{"Bad.json", R"({"children": [{"name": "Door", )" + keys + "}]}"}});
    EXPECT_THAT(test::ErrorOf([] { Template::Load("Bad").Instantiate(); }),
                HasSubstr("Bad.json: node 'Bad/Door': " + message));
    // A failure part way must take down the nodes built before it, the root included.
    EXPECT_THAT(Scene::TopNodes(), IsEmpty());
  }

  // Loop includes itself without end unless that is noticed. Cut breaks off on its second line,
  // which the message must name.
  test::AddResources({{"Loop.json", R"({"include": "Loop"})"}, {"Cut.json", "{\n\"name\": "}});
  EXPECT_THAT(test::ErrorOf([] { Template::Load("Loop").Instantiate(); }), HasSubstr("circle"));
  EXPECT_THAT(test::ErrorOf([] { Template::Load("Cut"); }),
              HasSubstr("Cut.json: parse error at line 2"));
}

TEST_F(SceneTest, ALoadWaitsForTheNextFrameAndSparesKeptNodes) {
  test::AddResources(
      {{"Scenes/Next.json", R"({"children": [{"name": "New", "components": {"Probe": {}}}]})"}});
  const Ref<Node> old = Build(R"({"name": "Old", "components": {"Probe": {}}})");
  const Ref<Node> kept = Node::Create("Kept");
  Scene::KeepAcrossLoads(*kept);
  // Drops the events of the set-up, so that the list below starts with the load.
  TakeEvents();

  Scene::Load("Next");
  // Load only notes the request; the old scene lives until the next frame, where it is gone before
  // the new one is made.
  EXPECT_TRUE(old);
  StepFrames();
  EXPECT_THAT(TakeEvents(), ElementsAre("disable Old", "destroy Old", "create New", "enable New",
                                        "start New", "update New"));
  EXPECT_THAT(Scene::TopNodes(), ElementsAre(kept.Get(), Scene::Find("New")));

  Scene::Load("Missing");
  // A missing scene shows only when the frame comes to load it, and it ends the frame instead of
  // counting as a component's fault.
  EXPECT_THROW(StepFrames(), FatalError);
}

}  // namespace
}  // namespace dw
