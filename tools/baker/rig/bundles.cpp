/*
 * Packs characters, their elements and weapons into zipped bundles, keyed by their path in the
 * game's data. Elements and weapons are built in a near and a far version, shaded by what
 * surrounds them and written as GLB models; elements are also skinned to the skeleton. The
 * database bundle is derived from the paths of the bundles already made, so it must be given the
 * finished set of files.
 */
#include "baker/rig/bundles.h"

#include "baker/kit/occluders.h"
#include "baker/rig/coat.h"
#include "engine/io/zip.h"

namespace dw::baker {
namespace {

constexpr std::string_view kPlayers = "StreamingAssets/assetbundles/players/";
constexpr std::string_view kWeapons = "StreamingAssets/assetbundles/weapons/";
constexpr std::string_view kExtension = ".assetbundle";
constexpr std::string_view kBaseSuffix = "_characterbase";

// The shading distances below scale with these: on a body the overhang ray starts .03 out and
// reaches .075 up.
constexpr float kBodyShadeRange = .3f, kWeaponShadeRange = .03f;
constexpr int kShadeRays = 32;
// Limbs move away from what shades them at rest, so nothing goes darker than this.
constexpr float kDeepestShade = .36f;
// What lies close under something else gets little sun: this puts the eyes in the shade of a hat.
constexpr float kOverhangSun = .3f;

Files Bundle(std::string_view folder, std::string_view name, const Files& contents) {
  return {{fmt::format("{}{}{}", folder, name, kExtension), WriteZip(contents)}};
}

std::string ContentText(Json::Array content) {
  return Json(Json::Object{{"content", std::move(content)}}).Dump(1);
}

// The neighbours cast shade together with the shape itself, but are not part of the result.
IndexedShape SelfShaded(const Shape& shape, Shape neighbours, float range) {
  const Occluders occluders(neighbours += shape);
  IndexedShape welded = shape.Weld();
  // Sampling a little way into the face keeps corners that touch other parts from going black.
  std::vector<Vec4> inward(welded.vertices.size(), Vec4(0));
  for (size_t i = 0; i < welded.indices.size(); ++i) {
    const Vertex* triangle = &shape.corners[i / 3 * 3];
    // Sums the two other corners of each triangle at the vertex, with their number in w. A vertex
    // shared by two triangles collects four positions and a w of 4, so dividing by w gives their
    // mean. This needs the welded indices to follow the order of the shape's corners.
    inward[welded.indices[i]] +=
        Vec4(triangle[(i + 1) % 3].position + triangle[(i + 2) % 3].position, 2);
  }
  for (size_t i = 0; i < welded.vertices.size(); ++i) {
    Vertex& v = welded.vertices[i];
    // A fifth of the way to that mean, then lifted off the surface so that the rays do not start
    // on it.
    const Vec3 origin =
        mix(v.position, Vec3(inward[i]) / inward[i].w, .2f) + v.normal * range * .012f;
    const bool overhung = occluders.Blocked(v.position + v.normal * range * .1f, kY, range * .25f);
    v.light.x =
        mix(kDeepestShade, 1.f, occluders.SkyVisibility(origin, v.normal, range, kShadeRays));
    v.light.y = overhung ? kOverhangSun : 1;
  }
  return welded;
}

// Renumbers the meshes' joints to count only the bones that they use, and returns those.
std::vector<Bone> CompactJoints(std::vector<ModelMesh>& meshes) {
  std::vector<Bone> used;
  auto renumber = [&](uint8_t& joint) {
    const size_t index = std::ranges::find(used, joint) - used.begin();
    if (index == used.size()) used.push_back(joint);
    joint = index;
  };
  for (ModelMesh& mesh : meshes) {
    for (glm::u8vec4& joints : mesh.data.joints) {
      renumber(joints.x);
      renumber(joints.y);
    }
  }
  return used;
}

Files ElementBundle(const Skeleton& skeleton, const Element& element) {
  ModelData model = SkeletonModel(skeleton);
  // Near must come first: the node below refers to the meshes as 0 and 1.
  for (const bool near : {true, false}) {
    Shape shape = element.recipe({near});
    if (!element.coat.empty()) shape = WithDyesResolved(shape);
    model.meshes.push_back(
        {element.name + (near ? "" : "_far"), element.name,
         SelfShaded(shape, element.neighbours, kBodyShadeRange).ToMeshData(true)});
  }

  const std::vector<Bone> order = NodeOrder(skeleton);
  ModelSkin& skin = model.skins.emplace_back();
  Json::Array boneNames;
  // The skin's bones, its matrices and the bone names are filled in step, since a compacted joint
  // number indexes all three.
  for (Bone bone : CompactJoints(model.meshes)) {
    const Joint& joint = skeleton[bone];
    skin.bones.push_back(std::ranges::find(order, bone) - order.begin());
    // Takes a vertex from the rest pose into the joint's own space.
    skin.inverseBindMatrices.push_back(inverse(Compose(joint.pivot, joint.axes, Vec3(1))));
    boneNames.emplace_back(joint.name);
  }
  // Added after the skeleton's nodes, so their numbers stay valid for the skin.
  model.nodes.push_back({.name = element.name, .mesh = 0, .farMesh = 1, .skin = 0});
  return Bundle(
      kPlayers, element.name,
      {{"rendererobject.glb", WriteGlb(model)},
       {element.name + ".json", element.pattern.empty() ? MaterialText(element.coat)
                                                        : PatternMaterialText(element.pattern)},
       {"bonenames.json", ContentText(std::move(boneNames))}});
}

}  // namespace

Files CharacterBaseBundle(const Skeleton& skeleton, const Clips& clips) {
  const std::string name = skeleton.Character() + std::string(kBaseSuffix);
  return Bundle(kPlayers, name, {{name + ".glb", WriteGlb(SkeletonModel(skeleton, clips))}});
}

Files ElementBundles(const Skeleton& skeleton, const std::vector<Element>& elements) {
  std::vector<Files> bundles(elements.size());
  ParallelFor(elements.size(), [&](int i) { bundles[i] = ElementBundle(skeleton, elements[i]); });
  Files files;
  // Merging keeps the first bundle if two elements share a name.
  for (Files& bundle : bundles) files.merge(bundle);
  return files;
}

// Weapons have no skin, and no neighbours to shade them.
Files WeaponBundle(std::string_view name, const std::function<Shape(Detail)>& recipe) {
  ModelData model;
  for (const bool near : {true, false}) {
    model.meshes.push_back({std::string(name) + (near ? "" : "_far"), "",
                            SelfShaded(recipe({near}), {}, kWeaponShadeRange).ToMeshData()});
  }
  model.nodes.push_back({.name = std::string(name), .mesh = 0, .farMesh = 1});
  return Bundle(kWeapons, name, {{fmt::format("{}.glb", name), WriteGlb(model)}});
}

Files ElementDatabaseBundle(const Files& files) {
  Json::Array elements;
  for (const auto& [path, bytes] : files) {
    if (!path.starts_with(kPlayers)) continue;
    // Strips folder and extension by length alone, so every file in the players' folder must be a
    // bundle.
    const std::string name =
        path.substr(kPlayers.size(), path.size() - kPlayers.size() - kExtension.size());
    // Character bases lie in the same folder but are no elements; their suffix tells them apart.
    if (!name.ends_with(kBaseSuffix)) elements.emplace_back(Json::Object{{"name", name}});
  }
  return Bundle(kPlayers, "CharacterElementDatabase",
                {{"main.json", ContentText(std::move(elements))}});
}

}  // namespace dw::baker
