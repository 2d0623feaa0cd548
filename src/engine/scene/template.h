// A template is a tree of nodes in a JSON file, or a model, that can be built any number of times.
// Every key of a node is optional:
//
//   {
//     "name": "Door",
//     "include": "Prefabs/Gate",     another template or a model, built into this node first
//     "with": {"text": "Open"},      values for the included file's parameters
//     "position": [0, 1, 0], "rotation": [0, 90, 0], "scale": 2,     z may be left out of a
//     position "layer": "Enemy",              of this node and all that it has below it so far
//     "active": false,
//     "components": {
//       "Label": {"style": "title", "text": "$text"},
//       "Tween#fade": {"enabled": false}       a tag after # allows several of one type
//     },
//     "children": [
//       {"name": "Knob"},
//       {"amend": "Hinge", "active": true}     changes a node that the include brought
//     ]
//   }
//
// A component given again, over an include, has its fields merged. Its "style" names an entry of
// the resource "Styles/<Type>.json" that supplies fields, and may have a style itself. A file's top
// node may declare "parameters" with their defaults; the text "$name" stands for one anywhere in
// the file.
//
// A reference to a node or a component is a path. Its first step is ".", "..", or a name, meaning
// the nearest node of that name: in the referring node's subtree, else in its parent's, and so on
// up to the template's top. Further steps are direct children. A final "#tag" picks a tagged
// component.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/io/assets.h"
#include "engine/scene/node.h"

namespace dw {

class Template {
 public:
  Template() = default;

  // By resource path without the extension. `first` is searched before the resources, here and for
  // everything that the template refers to. Find gives an empty template when there is no such
  // file.
  static Template Find(std::string_view path, const AssetSourcePtr& first = nullptr);
  static Template Load(std::string_view path, const AssetSourcePtr& first = nullptr);
  static Template FromText(std::string_view json);

  explicit operator bool() const { return root_ != nullptr; }

  // The creation callbacks run inside the call. A mistake in the file throws an Error that names
  // the file, the node and the field, and leaves nothing behind.
  Node& Instantiate(Node* parent = nullptr) const;
  // Leaves the top node inactive, so that the caller can prepare the tree before it wakes.
  Node& InstantiateInactive(Node* parent = nullptr) const;

 private:
  friend class TemplateBuilder;

  Asset asset_;
  AssetSourcePtr firstSource_;
  std::shared_ptr<const Json> root_;  // null JSON for a model
};

// A resource path, or null.
template <>
struct FieldTraits<Template> {
  static constexpr bool kRequired = true;
  static void Read(Template& value, const Json& json, FieldContext& context);
};

// Makes a type of component known to templates.
void RegisterComponent(std::string name, Component::Factory factory);

template <class... Types>
void RegisterComponents() {
  (RegisterComponent(TypeName(typeid(Types)), &MakeComponent<Types>), ...);
}

// Models need meshes and clips, which lie above this folder. The builder adds a model's nodes and
// components to `top`, and returns the further template keys that some of those nodes carry.
struct NodeExtras {
  Node* node;
  Json keys;
};
using ModelBuilder = std::function<std::vector<NodeExtras>(const Asset& model, Node& top)>;
void SetModelBuilder(ModelBuilder builder);

}  // namespace dw
