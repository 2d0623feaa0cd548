/*
 * Two process-wide shelves hold what has been loaded, one for skinned elements and one for
 * functions that build whole objects. A generate call returns at once for a name on its shelf;
 * otherwise Advance moves the load one step. The first step takes a local template within the call
 * or starts a download, and later ones look whether that is done. An Error on the way shelves a
 * placeholder, so the name counts as loaded and is not tried again. The get calls only read the
 * shelves, so a generate call must have answered true first.
 */
#include "game/characters/models/asset_bundles_manage.h"

#include <functional>
#include <map>

#include "engine/anim/animator.h"
#include "engine/base/log.h"
#include "engine/io/bundle.h"
#include "engine/io/url.h"
#include "engine/io/zip.h"
#include "engine/model/model.h"
#include "game/characters/models/character_generator.h"

namespace dw {
namespace {

using ObjectTemplate = std::function<Node&()>;

// The boxes that stand in for what could not be loaded.
constexpr Bounds kFigureBox{{-0.25f, 0, -0.15f}, {0.25f, 1.8f, 0.15f}};
constexpr Bounds kWeaponBox{{-0.02f, 0, 0}, {0.02f, 0.06f, 0.25f}};

// Works on a copy of the cube's data, so the shared cube keeps its shape. For a cube from -0.5 to
// 0.5, the top of kFigureBox lands at 0.9 + 0.5 * 1.8 = 1.8.
MeshPtr BoxMesh(const Bounds& box) {
  MeshData data = Mesh::Cube()->Data();
  for (Vec3& position : data.positions) position = box.Centre() + position * box.Size();
  return std::make_shared<Mesh>(std::move(data));
}

// Loaded assets of one kind, and the downloads of those that are on their way.
template <class Loaded>
class Shelf {
 public:
  // How to make one Loaded from each source. Advance calls at most one of the first two in a step,
  // and the placeholder after an Error.
  struct Readers {
    std::function<Loaded(const Template&)> local;
    std::function<Loaded(const AssetSourcePtr&)> bundled;
    std::function<Loaded()> placeholder;
    std::string modelFile;  // in the bundle, which `bundled` loads
  };

  bool Has(const std::string& name) const { return loaded_.contains(name); }

  // The reference stays good for the life of the shelf: entries are not erased, and a std::map
  // does not move them when others are added.
  const Loaded& Get(const std::string& name) const {
    const auto entry = loaded_.find(name);
    if (entry == loaded_.end()) throw Error("the model '{}' has not been loaded", name);
    return entry->second;
  }

  // For a name that it does not have yet. True once it has.
  bool Advance(const std::string& name, const std::string& baseUrl, const Readers& read) {
    try {
      if (std::optional<Loaded> loaded = Poll(name, baseUrl, read)) {
        loaded_.emplace(name, std::move(*loaded));
      }
    } catch (const Error& error) {
      LogError("cannot load the model '{}': {}", name, error.what());
      // With the placeholder on the shelf, Has answers true from now on, which ends the callers'
      // polling and keeps the error from being logged at every step.
      loaded_.emplace(name, read.placeholder());
    }
    // A finished name lets go of its request, whether it succeeded or not. An unfinished one must
    // keep it, or the next step would start the download again.
    if (Has(name)) downloads_.erase(name);
    return Has(name);
  }

 private:
  std::optional<Loaded> Poll(const std::string& name, const std::string& baseUrl,
                             const Readers& read) {
    // The first step for a name creates an empty entry here, which is how it is told from later
    // steps. A local template leaves it empty, and Advance then erases it.
    std::shared_ptr<BundleRequest>& download = downloads_[name];
    if (!download) {
      const Template local =
          Template::Find(std::string(CharacterGenerator::ResourceBaseURL) + name);
      if (local) return read.local(local);
      const std::string url = baseUrl + name + std::string(kBundleExtension);
      download = BundleRequest::Load(url);
      // The URL must be the one that the request was given.
      ReadModelAhead(url, read.modelFile);
    }
    if (!download->IsDone()) return std::nullopt;
    // A finished request without a bundle has failed. Advance catches this and logs the text.
    if (!download->Bundle()) throw Error("{}", download->ErrorText());
    return read.bundled(download->Bundle());
  }

  static void ReadModelAhead(const std::string& url, const std::string& modelFile);

  std::map<std::string, Loaded> loaded_;
  std::map<std::string, std::shared_ptr<BundleRequest>> downloads_;
};

// While the request opens a bundle on disk, the model in it is read and parsed on a worker, so that
// the frame that takes the bundle in has only the meshes to make. One that is damaged or missing is
// left to the request to report.
template <class Loaded>
void Shelf<Loaded>::ReadModelAhead(const std::string& url, const std::string& modelFile) {
  // Only a URL that stands for a file on disk can be read ahead; for others the model is read when
  // the bundle arrives.
  const std::optional<std::filesystem::path> file = FileOfUrl(url);
  if (!file) return;
  try {
    Model::ReadAhead({OpenZipFile(url, *file), modelFile});
  } catch (const Error&) {
  }
}

Shelf<CharacterElement> characterElements;
// The key is the name alone, so the location given at the first call for a name decides where it
// comes from.
Shelf<ObjectTemplate> objectTemplates;

// Lets callers pass either form: "npc_groom.assetbundle" and "npc_groom" reach the same entry.
std::string BareName(std::string name) {
  if (name.ends_with(kBundleExtension)) name.resize(name.size() - kBundleExtension.size());
  return name;
}

Asset BundledFile(const AssetSourcePtr& bundle, std::string path) {
  if (!bundle->Has(path)) throw Error("its bundle has no '{}'", path);
  return {bundle, std::move(path)};
}

// Keeps the mesh of a built element and destroys the rest, which is its own copy of the skeleton.
CharacterElement TakeElement(const std::string& name, Node& built) {
  CharacterElement element(name);
  // The mesh, matrices and material have to be copied out before the node is destroyed below.
  if (const auto* skin = built.GetInSubtree<SkinnedRenderer>()) {
    element.objectAsset = {skin->mesh, skin->farMesh, skin->inverseBindMatrices};
    element.materialAsset = skin->SharedMaterial();
  }
  if (const auto* bones = built.Get<BonesHolder>()) element.boneNameAsset = *bones;
  Destroy(built);
  // Tested only after Destroy, so that a template without a mesh leaves no node behind when this
  // throws.
  if (!element.objectAsset.mesh) throw Error("it has no skinned mesh");
  return element;
}

constexpr std::string_view kElementTemplate = "rendererobject";

CharacterElement BundledElement(const std::string& name, const AssetSourcePtr& bundle) {
  CharacterElement element =
      TakeElement(name, Template::Load(kElementTemplate, bundle).InstantiateInactive());
  // The material and bone names in the bundle replace whatever TakeElement found on the template.
  // All three reads must succeed; an Error in any makes the whole element a placeholder.
  element.materialAsset = Material::Load(name, bundle);
  ReadJson(element.boneNameAsset, BundledFile(bundle, "bonenames.json").ReadJson());
  return element;
}

// It has no bone names and no material, so GetSkinnedMeshRenderer binds it to no bones.
CharacterElement PlaceholderElement(const std::string& name) {
  CharacterElement element(name);
  element.objectAsset.mesh = BoxMesh(kFigureBox);
  return element;
}

std::string ObjectFile(const std::string& name) { return name + ".glb"; }

ObjectTemplate BundledObject(const std::string& name, const AssetSourcePtr& bundle) {
  // The model is parsed once and shared by the returned function, and each call builds a fresh
  // node tree from it. The captures are copies because the function outlives this call.
  return [name, model = Model::Load(BundledFile(bundle, ObjectFile(name)))]() -> Node& {
    Node& top = Node::Create(name);
    model->Build(top);
    return top;
  };
}

// Only a weapon gets a box. A skeleton becomes a bare node with an Animator, and elements bound to
// it fall back to that node for bones they cannot find.
ObjectTemplate PlaceholderObject(const std::string& name, AssetbundlesURL location) {
  return [name, location]() -> Node& {
    Node& top = Node::Create(name);
    if (location == AssetbundlesURL::Weapon) {
      top.Add<MeshRenderer>().mesh = BoxMesh(kWeaponBox);
    } else {
      top.Add<Animator>();
    }
    return top;
  };
}

}  // namespace

bool AssetbundlesManage::CharacterElementGenerate(const std::string& bundleName) {
  const std::string name = BareName(bundleName);
  if (characterElements.Has(name)) return true;
  // The readers may capture by reference because Advance uses them before it returns and does not
  // keep them.
  return characterElements.Advance(
      name, CharacterGenerator::AssetbundleBaseURL(),
      {.local =
           [&](const Template& local) { return TakeElement(name, local.InstantiateInactive()); },
       .bundled = [&](const AssetSourcePtr& bundle) { return BundledElement(name, bundle); },
       .placeholder = [&] { return PlaceholderElement(name); },
       .modelFile = fmt::format("{}.glb", kElementTemplate)});
}

bool AssetbundlesManage::CharacterElementsExist(const std::string& bundleName) {
  return characterElements.Has(BareName(bundleName));
}

const CharacterElement& AssetbundlesManage::CharacterElementsGet(const std::string& bundleName) {
  return characterElements.Get(BareName(bundleName));
}

bool AssetbundlesManage::ObjectGenerate(const std::string& name, AssetbundlesURL location) {
  if (objectTemplates.Has(name)) return true;
  const auto localObject = [](const Template& local) -> ObjectTemplate {
    // This function goes on the shelf, so it holds the template by value.
    return [local]() -> Node& { return local.Instantiate(); };
  };
  return objectTemplates.Advance(
      name,
      location == AssetbundlesURL::Weapon ? CharacterGenerator::AssetbundleWeaponURL()
                                          : CharacterGenerator::AssetbundleBaseURL(),
      {.local = localObject,
       .bundled = [&](const AssetSourcePtr& bundle) { return BundledObject(name, bundle); },
       .placeholder = [&] { return PlaceholderObject(name, location); },
       .modelFile = ObjectFile(name)});
}

bool AssetbundlesManage::ObjectTemplateExist(const std::string& name) {
  return objectTemplates.Has(name);
}

Node& AssetbundlesManage::GetObjectCopy(const std::string& name) {
  return objectTemplates.Get(name)();
}

}  // namespace dw
