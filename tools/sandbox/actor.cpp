/*
 * Builds characters, animals and weapons from their asset bundles, to be looked at outside the
 * game. CreateActor takes a name that is either a weapon or a character with an optional
 * "@material"; ElementsOf turns the character into its pieces, and Assemble joins those on one
 * skeleton. WholeCast lists names in the forms that CreateActor understands, so a new form has to
 * be added to both. Weapons are hung on an actor once it stands, and Outline then measures
 * whatever is there.
 */
#include "sandbox/actor.h"

#include <set>

#include "engine/base/text.h"
#include "engine/io/files.h"
#include "engine/io/zip.h"
#include "engine/render/renderer.h"
#include "sandbox/studio.h"

namespace dw::sandbox {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view kSuitHead = "cowboy_head_";
constexpr std::string_view kSmith = "npc_blacksmith", kSmithsTool = "npc_01blacksmithtool01";
// Bundles that come in several coats, each with the folder of materials that holds them.
constexpr std::pair<std::string_view, std::string_view> kCoatFolders[] = {
    {"horse_horse_01", "Horse"}, {"wolf_wolf_01", "Wolf"}, {"npc_farmer", "Farmer"}};

fs::path BundleFolder(std::string_view name) {
  return DataFolder() / "StreamingAssets/assetbundles" / name;
}
fs::path BundleFile(std::string_view folder, const std::string& name) {
  return BundleFolder(folder) / (name + ".assetbundle");
}

Template OpenFromBundle(std::string_view folder, const std::string& bundle,
                        const std::string& asset) {
  return Template::Load(asset, OpenZip(bundle, ReadFile(BundleFile(folder, bundle))));
}

// A folder that does not exist gives no names. The set puts them in order, which a directory does
// not promise, and folds files that differ only in extension.
std::set<std::string> NamesIn(const fs::path& folder) {
  std::set<std::string> names;
  if (!fs::is_directory(folder)) return names;
  for (const auto& entry : fs::directory_iterator(folder)) names.insert(entry.path().stem());
  return names;
}

std::vector<std::string> ElementsOf(std::string_view who) {
  std::vector<std::string> elements;
  const std::vector<std::string_view> fields = Split(who, '|');
  // In a name divided by bars every second field from the third on is an element: "a|b|c|d|e"
  // gives c and e.
  for (size_t i = 2; i < fields.size(); i += 2) elements.emplace_back(fields[i]);
  if (!elements.empty()) return elements;

  // A suit goes by a short name: "cowboy_x" stands for cowboy_head_x, cowboy_body_x and
  // cowboy_pants_x. A name of more words, such as one of those parts, is taken as a single
  // element.
  if (const auto words = Split(who, '_'); words.size() == 2 && words[0] == "cowboy") {
    for (const char* part : {"head", "body", "pants"})
      elements.push_back(fmt::format("cowboy_{}_{}", part, words[1]));
  } else {
    elements.emplace_back(who);
    // His tool is a bundle of its own, and would be missing if only his name were opened.
    if (who == kSmith) elements.emplace_back(kSmithsTool);
  }
  return elements;
}

Node& Assemble(const std::vector<std::string>& elements) {
  // The first word of the first element picks the skeleton, so "cowboy_head_x" leads to
  // "cowboy_characterbase". The list must not be empty.
  const std::string base = fmt::format("{}_characterbase", Split(elements.front(), '_').front());
  // An element brings a skeleton of its own, which serves while there are no clips to see.
  const bool hasBase = fs::exists(BundleFile("players", base));
  Node& actor = hasBase ? OpenFromBundle("players", base, base).Instantiate() : Node::Create(base);
  for (const std::string& element : elements) {
    // With a shared skeleton the element is opened apart from the actor, and only its renderer is
    // carried over. Without one the whole element stays, bones included, as a child of the actor.
    Node& source = OpenFromBundle("players", element, "rendererobject")
                       .Instantiate(hasBase ? nullptr : &actor);
    if (!hasBase) continue;
    SkinnedRenderer& renderer = *source.GetInSubtree<SkinnedRenderer>();
    // Bound to the actor's bones and moved under it before the source is destroyed, as it would
    // otherwise go with the source.
    renderer.Rebind(actor);
    renderer.GetNode().SetParent(&actor);
    Destroy(source);
  }
  return actor;
}

Node& CreateWeapon(const std::string& name, Node* parent = nullptr) {
  return OpenFromBundle("weapons", name, name).Instantiate(parent);
}

}  // namespace

std::vector<std::string> WholeCast() {
  std::vector<std::string> cast;
  for (const std::string& name : NamesIn(BundleFolder("players"))) {
    const auto coats =
        std::ranges::find(kCoatFolders, name, [](const auto& entry) { return entry.first; });
    if (coats != std::end(kCoatFolders)) {
      // One entry for each coat, such as "wolf_wolf_01@Wolf/" and the name of the material. The
      // bare name is not listed, so without any coats the animal does not appear.
      for (const std::string& coat : NamesIn(DataFolder() / "Resources/Materials" / coats->second))
        cast.push_back(fmt::format("{}@{}/{}", name, coats->second, coat));
    } else if (name.starts_with(kSuitHead)) {
      // The head stands for the whole suit. Bodies and trousers are passed over below, or each
      // suit would be listed again in pieces, and so are the skeletons and the smith's tool, which
      // are not actors by themselves.
      cast.push_back("cowboy_" + name.substr(kSuitHead.size()));
    } else if (!name.starts_with("cowboy_") && !name.ends_with("_characterbase") &&
               !name.ends_with("Database") && name != kSmithsTool) {
      cast.push_back(name);
    }
  }
  std::ranges::copy(NamesIn(BundleFolder("weapons")), std::back_inserter(cast));
  return cast;
}

bool HasWeapon(const std::string& name) { return fs::exists(BundleFile("weapons", name)); }

Node& CreateActor(const std::string& who, bool far) {
  const std::vector<std::string_view> parts = Split(who, '@');
  // The whole of `who` is tried as a weapon first, so a name with "@material" goes on to be
  // assembled as a character.
  Node& actor = HasWeapon(who) ? CreateWeapon(who) : Assemble(ElementsOf(parts.front()));
  for (MeshRenderer* renderer : actor.GetAllInSubtree<MeshRenderer>()) {
    // The one material goes on every renderer of the actor.
    if (parts.size() > 1) renderer->SetSharedMaterial(Material::Load(parts[1]));
    // Parts without a far mesh keep the near one.
    if (far && renderer->farMesh) renderer->mesh = renderer->farMesh;
    // Keeps distance from changing the mesh that was chosen here.
    renderer->farDistance = kInfinity;
  }
  Studio::CastShadow(actor);
  return actor;
}

void GiveWeapons(Node& actor, const std::vector<std::string>& items) {
  for (const std::string& item : items) {
    const std::vector<std::string_view> parts = Split(item, '@');
    // Anything but exactly one "@" leaves the mount null, so a malformed item and an unknown node
    // end in the same error.
    Node* mount = parts.size() == 2 ? actor.FindInSubtree(parts[1]) : nullptr;
    if (!mount) throw Error("'{}' is not weapon@node, with a node of {}", item, actor.Name());
    CreateWeapon(std::string(parts[0]), mount);
  }
}

// "0,90,180" gives three angles. One bad entry fails the whole list, and the fallback is parsed
// like any other text.
std::vector<float> Yaws(const Arguments& arguments, std::string fallback) {
  const std::string list = arguments.Text("--yaw", std::move(fallback));
  std::vector<float> yaws;
  for (const std::string_view text : Split(list, ',')) {
    const std::optional<float> degrees = ParseNumber<float>(text);
    if (!degrees) throw Error("--yaw: '{}' is not a number", text);
    yaws.push_back(*degrees);
  }
  return yaws;
}

// The box of all vertices as they are posed now, not as the meshes were stored.
Bounds Outline(Node& node) {
  Bounds box;
  for (const MeshRenderer* renderer : node.GetAllInSubtree<MeshRenderer>()) {
    const MeshData& mesh = renderer->mesh->Data();
    const std::span<const Mat4> matrices = renderer->Matrices();
    // A skinned vertex follows the first of its joints alone, with no blending by weight, so the
    // box is close but not exact. A mesh without joints uses the first matrix throughout.
    for (size_t i = 0; i < mesh.positions.size(); ++i)
      box.Include(
          TransformPoint(matrices[mesh.joints.empty() ? 0 : mesh.joints[i].x], mesh.positions[i]));
  }
  return box;
}

}  // namespace dw::sandbox
