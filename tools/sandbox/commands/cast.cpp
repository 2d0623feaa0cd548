/*
 * Builds characters and weapons one after another, poses them and gathers their pictures in one
 * sheet. Run destroys an actor before it creates the next, so that two never stand in the studio
 * together. The pose comes before the framing, because the outline is taken from the vertices as
 * they are posed at that moment.
 */
#include "engine/anim/animator.h"
#include "engine/base/text.h"
#include "sandbox/actor.h"
#include "sandbox/contact_sheet.h"
#include "sandbox/studio.h"

namespace dw::sandbox {
namespace {

// The first of these that a character has is the pose in which it is shown.
constexpr const char* kStances[] = {"Idle_01", "idle01", "idle01_pro01", "horseRideIdle01_horse"};
// Things smaller than this are held up off the floor.
constexpr float kShelfHeight = 1;

// A word that begins the names of some of the cast stands for those.
std::vector<std::string> Subjects(const Arguments& arguments) {
  const std::vector<std::string> cast = WholeCast();
  if (!arguments.Has("--who")) return cast;
  std::vector<std::string> subjects;
  for (const std::string& who : arguments.All("--who")) {
    // Tells whether this word matched anything. "npc" adds the whole run of names that begin so; a
    // word that matches none, such as a configuration string, is passed on as it stands. Words
    // that overlap list a name twice.
    const size_t before = subjects.size();
    std::ranges::copy_if(cast, std::back_inserter(subjects),
                         [&](const std::string& name) { return name.starts_with(who); });
    if (subjects.size() == before) subjects.push_back(who);
  }
  return subjects;
}

void Pose(Node& actor, const Arguments& arguments) {
  Animator* animator = actor.Get<Animator>();
  if (!animator) return;
  std::string clip = arguments.Text("--clip");
  // Once a clip is set, by --clip or by an earlier stance, the test for an empty name fails, so
  // the order of kStances is the order of preference.
  for (const char* stance : kStances) {
    if (clip.empty() && animator->Find(stance)) clip = stance;
  }
  // The time is a fraction of the clip: 0.5 of a clip of 2 s samples it at 1 s. An actor with no
  // stance and no --clip keeps the pose it was created in.
  if (!clip.empty())
    animator->Sample(clip, arguments.Number("--time", 0) * animator->State(clip).Length());
}

// For a close-up the box is a cube around the first node whose name ends as asked. The default
// span of 0.4 gives a reach of 0.2 to either side of the centre.
Bounds Framed(Node& actor, const Arguments& arguments) {
  if (!arguments.Has("--focus")) return Outline(actor);
  const std::string name = arguments.Text("--focus");
  for (const Node* node : actor.Subtree()) {
    if (!node->Name().ends_with(name)) continue;
    const float reach = arguments.Number("--span", .4f) / 2;
    const Vec3 centre = node->Position() + kUp * arguments.Number("--rise", 0);
    return {centre - reach, centre + reach};
  }
  throw Error("{} has no node that ends in '{}'", actor.Name(), name);
}

void Run(const Arguments& arguments) {
  Studio studio;
  studio.AddFloor();

  ContactSheet sheet(static_cast<int>(arguments.Number("--columns", 8)));
  for (const std::string& who : Subjects(arguments)) {
    Node& actor = CreateActor(who, arguments.Has("--far"));
    if (HasWeapon(who)) actor.SetPosition(kUp * kShelfHeight);
    Pose(actor, arguments);
    // Counted before the weapons are given, so the figure is the actor's own.
    fmt::print("{}: {} triangles\n", who, TrianglesOf(actor));
    GiveWeapons(actor, arguments.All("--hold"));
    // "horse_horse_01@Horse/horse_03" is labelled "horse_03".
    std::string label(Split(who, '/').back());
    for (const float yaw : Yaws(arguments, "25")) {
      const View view = View::Around(Framed(actor, arguments), yaw, arguments.Number("--pitch", 5),
                                     arguments.Size("--size", {300, 520}));
      // The exchange empties the label, so a turnaround bears the name on its first picture and
      // none on the rest.
      sheet.Add(studio.Shoot(view), std::exchange(label, {}));
    }
    Destroy(actor);
  }
  sheet.Save(arguments);
}

const Registration registration(
    {"cast",
     "Characters and weapons from their bundles, side by side",
     {{"--who",
       "The start of a name (npc, cowboy_03, gun), a configuration string, or either with @coat; "
       "repeatable [all]"},
      {"--yaw", "Where each is seen from, with commas for a turnaround; 0 is the front [25]"},
      {"--pitch", "Degrees from above [5]"},
      {"--clip", "The clip to pose with [an idle]"},
      {"--time", "The fraction of that clip [0]"},
      {"--hold", "weapon@node; repeatable"},
      {"--focus", "For a close-up: the end of a node's name, as Head"},
      {"--span", "The metres that a close-up covers [0.4]"},
      {"--rise", "How far above the node it is centred [0]"},
      {"--far", "Show the far meshes", true},
      {"--columns", "Pictures in a row [8]"},
      {"--size", "WxH of each picture [300x520]"}},
     Run});

}  // namespace
}  // namespace dw::sandbox
