/*
 * Draws clips as strips of eight frames, a strip for each clip and yaw, split over several
 * pictures if --page asks for it. ChosenClips turns the patterns into names with an actor of its
 * own, which is gone before the strips begin. AddStrips then makes a Take for each clip, which
 * owns the actor, his weapons and his horse, and poses them through Show. A fresh Take means that
 * mounts and weapons chosen for one clip don't carry over to the next.
 */
#include "engine/anim/animator.h"
#include "engine/base/text.h"
#include "sandbox/actor.h"
#include "sandbox/contact_sheet.h"
#include "sandbox/studio.h"

namespace dw::sandbox {
namespace {

constexpr int kStripFrames = 8;
constexpr float kPitch = 6;

struct ByPrefix {
  std::string_view clip;
  std::vector<std::string> values;
};

// What a clip is shown with when nothing is asked for. Mounts are given by the cowboy's names.
const ByPrefix kWeapons[] = {{"rightHand", {"gun02@Bip001_R_ Prop"}},
                             {"duelShoot", {"gun02@Bip001_R_ Prop"}},
                             {"duel", {"gun02@Bip001_R_ Prop_point"}},
                             {"bothHands", {"gun02@Bip001_R_ Prop", "gun02@Bip001_L_ Prop"}},
                             {"run_h", {"gun02@Bip001_R_ Prop"}},
                             {"run_r", {"gun14@Bip001_M_ Prop"}},
                             {"rife", {"gun14@Bip001_M_ Prop"}},
                             {"knife", {"knife_04@Bip001_R_ Prop_kinfe"}}};

// The node of the horse in whose frame a rider's clip plays; then its twin, where that is oddly
// named.
const ByPrefix kRidingFrames[] = {{"horseTakeOn_left", {"TakeOn_Left"}},
                                  {"horseTakeOff_left", {"TakeOff_Left"}},
                                  {"horseTakeOn_right", {"TakeOn_Right"}},
                                  {"horseTakeOff_right", {"TakeOff_Right"}},
                                  {"horseTakeOn_back", {"TakeOn_black"}},
                                  {"horseFallOff", {"horseFallOff"}},
                                  {"horseFallDie", {"horseFallDie"}},
                                  {"NPC_Groom_show", {"Groom_show", "horseGroom_show"}},
                                  {"horseTurnLeft_idle", {"cowboy", "horseTurnLeft_horse_idle"}},
                                  {"horseTurnRight_idle", {"cowboy", "horseTurnRight_horse_idle"}}};

// The first entry whose text begins the clip's name wins, so longer beginnings must stand before
// shorter ones: "duelShoot" would also match "duel". The list is empty if none fits.
std::vector<std::string> Lookup(std::span<const ByPrefix> table, std::string_view clip) {
  const auto entry =
      std::ranges::find_if(table, [&](const ByPrefix& e) { return clip.starts_with(e.clip); });
  return entry == table.end() ? std::vector<std::string>{} : entry->values;
}

// One clip of one actor, with his weapons and his horse.
class Take {
 public:
  Take(const Arguments& arguments, std::string clip)
      : actor_(CreateActor(arguments.Text("who"))), top_(&actor_), clip_(std::move(clip)) {
    std::vector<std::string> weapons = arguments.All("--hold");
    // Defaults are dropped if the weapon doesn't exist or the actor lacks the node to hold it, so
    // a wolf simply goes without. Weapons given by --hold skip this filter.
    if (weapons.empty()) {
      weapons = Lookup(kWeapons, clip_);
      std::erase_if(weapons, [&](const std::string& item) {
        const auto parts = Split(item, '@');
        return !HasWeapon(std::string(parts[0])) || !actor_.FindInSubtree(parts[1]);
      });
    }
    GiveWeapons(actor_, weapons);
    if (arguments.Has("--horse")) Mount(CreateActor(arguments.Text("--horse")));
  }
  // A copy would destroy the same nodes a second time.
  Take(const Take&) = delete;
  // With a horse, top_ is the horse and the actor hangs below its seat, so both go at once.
  ~Take() { Destroy(top_); }

  float Seconds() const { return actor_.Require<Animator>().State(clip_).Length(); }

  Bounds Show(float fraction) {
    // Both clips are sampled at the same second, counted by the rider's clip. At half of his 2 s
    // the horse is also at 1 s, whatever the length of its own clip.
    if (!horseClip_.empty()) top_->Require<Animator>().Sample(horseClip_, fraction * Seconds());
    actor_.Require<Animator>().Sample(clip_, fraction * Seconds());
    // Measured from the top, so that the box takes in the horse as well as the rider.
    return Outline(*top_);
  }

 private:
  // Hangs the actor below the node in whose frame his clip plays, keeping his local pose, so that
  // the horse's motion carries him. "horseTakeOn_left" uses the node "TakeOn_Left"; a clip that
  // isn't in the table uses "cowboy".
  void Mount(Node& horse) {
    const std::vector<std::string> frame = Lookup(kRidingFrames, clip_);
    const std::string seatName = frame.empty() ? "cowboy" : frame[0];
    Node* seat = horse.FindInSubtree(seatName);
    if (!seat) throw Error("the horse has no node '{}'", seatName);
    actor_.SetParent(seat, Keep::LocalPose);
    top_ = &horse;
    // The table names the odd twins, such as "horseGroom_show" for "NPC_Groom_show"; other clips
    // add "_horse" to their own name. If the horse has no such clip, horseClip_ stays empty and
    // Show leaves the horse unposed.
    const std::string twin = frame.size() > 1 ? frame[1] : clip_ + "_horse";
    if (Animator* animator = horse.Get<Animator>(); animator && animator->Find(twin))
      horseClip_ = twin;
  }

  Node& actor_;
  Node* top_;
  std::string clip_, horseClip_;
};

// A name that ends in "*" stands for all that begin so.
std::vector<std::string> ChosenClips(const Arguments& arguments) {
  std::vector<std::string> wanted = arguments.All("--clip"), clips;
  if (wanted.empty()) wanted = {"*"};
  // Needed just for the list of its clips. The names are copied into the result, so they outlast
  // the actor.
  Node& actor = CreateActor(arguments.Text("who"));
  const Animator* animator = actor.Get<Animator>();
  for (const std::string& pattern : wanted) {
    // A name without a star is taken unchecked. A lone "*" leaves an empty beginning, which
    // matches every clip. A clip that fits two patterns is listed twice.
    if (!pattern.ends_with('*')) {
      clips.push_back(pattern);
      continue;
    }
    if (!animator) continue;
    for (const auto& [name, state] : animator->States()) {
      if (name.starts_with(pattern.substr(0, pattern.size() - 1))) clips.push_back(name);
    }
  }
  Destroy(actor);
  return clips;
}

void AddStrips(Studio& studio, ContactSheet& sheet, const Arguments& arguments,
               const std::string& clip) {
  Take take(arguments, clip);
  const float from = arguments.Number("--from", 0), to = arguments.Number("--to", 1);
  // Eight frames have seven gaps, so the first falls on --from and the last on --to. With 0 and 1,
  // frame 1 is at 1/7, labelled 0.14.
  auto fraction = [&](int frame) { return Lerp(from, to, frame / (kStripFrames - 1.f)); };
  Bounds box;
  // A first pass through the poses gathers one box for the whole strip, so the camera stays still
  // from frame to frame and the motion keeps within the picture. The poses are then set again for
  // the shots.
  for (int frame = 0; frame < kStripFrames; ++frame) box.Include(take.Show(fraction(frame)));

  for (const float yaw : Yaws(arguments, "90,35")) {
    const View view = View::Around(box, yaw, kPitch, arguments.Size("--size", {240, 280}));
    for (int frame = 0; frame < kStripFrames; ++frame) {
      take.Show(fraction(frame));
      sheet.Add(studio.Shoot(view), frame == 0 ? clip : fmt::format("{:.2f}", fraction(frame)));
    }
  }
}

void Run(const Arguments& arguments) {
  Studio studio;
  studio.AddFloor();
  // With no clips the loop below doesn't run and no picture is written.
  const std::vector<std::string> clips = ChosenClips(arguments);
  // At least 1, or the loop would never advance. Seven clips with --page 3 make pages of 3, 3 and
  // 1.
  const size_t perPage =
      std::max(1.f, arguments.Number("--page", static_cast<float>(clips.size())));
  for (size_t first = 0; first < clips.size(); first += perPage) {
    ContactSheet sheet(RoundToInt(arguments.Number("--columns", kStripFrames)));
    for (size_t i = first; i < std::min(first + perPage, clips.size()); ++i)
      AddStrips(studio, sheet, arguments, clips[i]);
    std::filesystem::path file = std::filesystem::absolute(arguments.Text("--out", "sandbox.png"));
    // For page 2 of "out/run.png" the file is "out/run-2.png": first is 3, and 3 / 3 + 1 = 2. A
    // single page keeps the name as given.
    if (perPage < clips.size())
      file.replace_filename(fmt::format("{}-{}.png", file.stem().string(), first / perPage + 1));
    sheet.Compose().Save(file);
  }
}

const Registration registration(
    {"clips",
     "A character's clips as strips of eight frames",
     {{"who",
       "An element (wolf_wolf_01), a suit (cowboy_01) or a configuration string, with any @coat"},
      {"--clip", "A clip's name, or its start and *; repeatable [all]"},
      {"--yaw", "Where strips are seen from, with commas; 0 is the front [90,35]"},
      {"--from", "The fraction at which strips begin [0]"},
      {"--to", "The fraction at which they end [1]"},
      {"--hold", "weapon@node; repeatable [for a cowboy, what suits the clip]"},
      {"--horse", "Seats him on this horse (horse_horse_01), which plays the twin clip"},
      {"--columns", "Frames in a row [8]"},
      {"--page", "Clips to a picture; the pictures are then numbered [all]"},
      {"--size", "WxH of each frame [240x280]"}},
     Run});

}  // namespace
}  // namespace dw::sandbox
