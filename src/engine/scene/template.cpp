/*
 * Builds trees of nodes from JSON templates and models. Find looks up the file and caches parsed
 * JSON; Build then makes an inactive top node and lets Include and Apply call each other down
 * through included files and children. Components are created on the way, but their fields are
 * only merged in pending_. ReadFields hands them over at the end, when Resolve can find every node
 * and component a reference may name. Component types, and the model builder if models are used,
 * must be registered before a build that needs them.
 */
#include "engine/scene/template.h"

#include <algorithm>
#include <map>

#include "engine/base/text.h"

namespace dw {
namespace {

constexpr int kDeepestInclude = 16;

// Made on first use, so a type may be registered while other files' globals are still being
// initialised.
std::map<std::string, Component::Factory, std::less<>>& Factories() {
  static std::map<std::string, Component::Factory, std::less<>> factories;
  return factories;
}

ModelBuilder modelBuilder;

// An error that already names its file and node.
class PlacedError : public Error {
 public:
  using Error::Error;
};

// Calls nest as deep as the nodes do. The innermost one adds file and node, and the outer ones let
// the PlacedError through unchanged, so the place is named once.
template <class Action>
void NamingThePlace(std::string_view file, const Node& node, Action&& action) {
  try {
    action();
  } catch (const PlacedError&) {
    throw;
  } catch (const Error& error) {
    throw PlacedError("{}: node '{}': {}", file, node.Path(), error.what());
  }
}

// "Type#tag" or "path#tag" as its two halves.
std::pair<std::string_view, std::string_view> SplitTag(std::string_view text) {
  // "Door#left" gives "Door" and "left"; "Door" gives "Door" and an empty tag. Both halves point
  // into the given text, which must outlive them.
  const size_t mark = text.find('#');
  return {text.substr(0, mark), mark == text.npos ? "" : text.substr(mark + 1)};
}

// Replaces whole strings, not parts of them: with speed given as 3, "$speed" becomes the number 3.
// An unknown name stays as it is, and an inserted value is not searched again.
void Substitute(Json& json, const Json& values) {
  if (json.IsString() && json.AsString().starts_with('$')) {
    if (const Json* value = values.Find(json.AsString().substr(1))) json = *value;
  } else if (json.IsArray()) {
    for (Json& element : json.AsArray()) Substitute(element, values);
  } else if (json.IsObject()) {
    for (auto& [key, member] : json.AsObject()) Substitute(member, values);
  }
}

// The root is a copy, since the original is shared through the cache. The file's "parameters" hold
// the defaults: with speed 2 there and 5 given, each "$speed" becomes 5.
Json WithParameters(Json root, const Json* given) {
  Json values = root.Take("parameters");
  for (const auto& [name, value] : given ? given->AsObject() : Json::Object()) {
    if (!values.Find(name)) throw Error("the included file has no parameter '{}'", name);
    values[name] = value;
  }
  Substitute(root, values);
  return root;
}

template <class T>
T ReadAs(const Json& json) {
  T value{};
  ReadJson(value, json);
  return value;
}

}  // namespace

// Builds in two steps: first every node and component, then their fields, which may refer to any.
class TemplateBuilder final : public StrictFieldContext {
 public:
  static Node& Build(const Template& source, Node* parent, bool wake) {
    if (!source) throw Error("an empty template cannot be built");
    Node& top = Node::Create(std::filesystem::path(source.asset_.path).stem(), parent);
    // Must come before the first component is added, because a live node enables a component at
    // once, and its fields are not read until the end.
    top.SetActive(false);
    TemplateBuilder builder(top, source.firstSource_);
    try {
      NamingThePlace(source.asset_.Name(), top, [&] { builder.Include(top, source, nullptr); });
      builder.ReadFields();
    } catch (...) {
      Destroy(top);
      throw;
    }
    // Without wake the top node stays inactive, whatever the file says about it.
    if (wake) top.SetActive(builder.topIsActive_);
    return top;
  }

  // Without a tag the result is the node followed by its components, and with one only the
  // components that carry it.
  std::vector<Referable*> Resolve(std::string_view reference) override {
    const auto [path, tag] = SplitTag(reference);
    Node* node = FindNode(path);
    if (!node) throw Error("there is no node '{}'", path);
    if (!tag.empty()) return Tagged(*node, tag);
    std::vector<Referable*> candidates{node};
    for (Component* component : node->Components()) candidates.push_back(component);
    return candidates;
  }

  AssetSourcePtr Assets() const override { return firstSource_; }

 private:
  struct PendingComponent {
    Component* component;
    std::string key;
    // The last file that gave the component fields, which is the one an error names.
    std::string file;
    Json fields;
  };

  TemplateBuilder(Node& top, AssetSourcePtr firstSource)
      : top_(top), firstSource_(std::move(firstSource)) {}

  void Include(Node& node, const Template& source, const Json* parameters) {
    // The outermost template counts as the first level, so 16 levels pass and the 17th throws. The
    // depth is not restored on an error, as that ends the build.
    if (++includeDepth_ > kDeepestInclude) throw Error("the includes go round in a circle");
    const std::string file = source.asset_.Name();
    // A null root marks a model, as set in Template::Find.
    if (!source.root_->IsNull()) {
      Apply(node, WithParameters(*source.root_, parameters), file);
    } else {
      if (!modelBuilder) throw Error("this program cannot build models");
      for (const auto& extras : modelBuilder(source.asset_, node)) {
        Apply(*extras.node, extras.keys, file);
      }
    }
    --includeDepth_;
  }

  // The order matters. The name comes first so that errors can show it, the include next so that
  // this node's own keys override it, and the children last so that they can amend included nodes
  // and take over the final layer.
  void Apply(Node& node, const Json& keys, const std::string& file) {
    const Json* name = keys.Find("name");
    NamingThePlace(file, node, [&] {
      if (name) node.SetName(name->AsString());
      if (const Json* path = keys.Find("include")) {
        // A node named by its includer keeps that name; a nameless one takes the name the included
        // file sets.
        const std::string ownName = node.Name();
        Include(node, Template::Load(path->AsString(), firstSource_), keys.Find("with"));
        if (!ownName.empty()) node.SetName(ownName);
      }
      for (const auto& [key, value] : keys.AsObject()) ApplyKey(node, key, value, file);
      if (const Json* children = keys.Find("children")) {
        for (const Json& child : children->AsArray()) Apply(ChildFor(node, child), child, file);
      }
    });
  }

  void ApplyKey(Node& node, std::string_view key, const Json& value, const std::string& file) {
    constexpr std::string_view kHandledElsewhere[] = {"name", "include", "with", "amend",
                                                      "children"};
    if (key == "position") {
      // Two numbers leave z at 0: [3, 4] becomes (3, 4, 0).
      const bool isFlat = value.IsArray() && value.AsArray().size() == 2;
      node.SetLocalPosition(isFlat ? Vec3(ReadAs<Vec2>(value), 0) : ReadAs<Vec3>(value));
    } else if (key == "rotation") {
      node.SetLocalRotation(ReadAs<Quat>(value));
    } else if (key == "scale") {
      node.SetLocalScale(ReadAs<Vec3>(value));
    } else if (key == "layer") {
      // An include has already built its nodes below this one, and they move to the layer too.
      node.SetLayerWithChildren(ReadLayer(value));
    } else if (key == "active" && &node == &top_) {
      // Only noted, since activating the top now would wake components without their fields. An
      // including file's value comes later and wins.
      topIsActive_ = value.AsBool();
    } else if (key == "active") {
      node.SetActive(value.AsBool());
    } else if (key == "components") {
      for (const auto& [type, fields] : value.AsObject()) AddComponent(node, type, fields, file);
    } else if (std::ranges::count(kHandledElsewhere, key) == 0) {
      throw Error("a node has no key '{}'", key);
    }
  }

  // A new child starts on its parent's layer.
  static Node& ChildFor(Node& parent, const Json& keys) {
    if (const Json* name = keys.Find("amend")) {
      // Looks at any depth, beginning with the parent itself, and takes the first match.
      if (Node* existing = parent.FindInSubtree(name->AsString())) return *existing;
      throw Error("there is no node '{}' to amend", name->AsString());
    }
    Node& child = Node::Create("", &parent);
    child.SetLayer(parent.Layer());
    return child;
  }

  void AddComponent(Node& node, const std::string& key, const Json& fields,
                    const std::string& file) {
    // The same key on the same node means the same component. If an included file gives Light a
    // range of 5 and a color, and the includer a range of 8, one Light gets 8 and that color. A
    // second Light needs a tag.
    auto pending = std::ranges::find_if(pending_, [&](const PendingComponent& other) {
      return &other.component->GetNode() == &node && other.key == key;
    });
    if (pending == pending_.end()) {
      pending = pending_.insert(pending, {&ComponentFor(node, key), key, file, Json::Object()});
    }
    pending->file = file;
    MergeFields(pending->fields, fields, SplitTag(key).first, 0);
  }

  Component& ComponentFor(Node& node, const std::string& key) {
    const auto [type, tag] = SplitTag(key);
    const auto factory = Factories().find(type);
    if (factory == Factories().end()) throw Error("there is no component type '{}'", type);
    // A model brings components of its own, which a template may adjust.
    for (Component* existing : node.Components()) {
      // A component that is not pending was not made by a template key. Once adjusted it is
      // pending, so it is not taken for another key.
      const bool fromModel = !std::ranges::count(pending_, existing, &PendingComponent::component);
      if (fromModel && tag.empty() && TypeName(typeid(*existing)) == type) return *existing;
    }
    return node.Add(factory->second);
  }

  // The style goes in first and the component's own fields over it, each value replaced whole.
  // Fields merged from an earlier file give way to both.
  void MergeFields(Json& merged, const Json& fields, std::string_view type, int depth) {
    if (const Json* style = fields.Find("style")) {
      if (depth > kDeepestInclude) throw Error("the styles of {} go round in a circle", type);
      Json& styles = styles_[std::string(type)];
      if (styles.IsNull()) styles = Asset::Get(fmt::format("Styles/{}.json", type)).ReadJson();
      const Json* base = styles.Find(style->AsString());
      if (!base) throw Error("{} has no style '{}'", type, style->AsString());
      MergeFields(merged, *base, type, depth + 1);
    }
    for (const auto& [name, value] : fields.AsObject()) {
      if (name != "style") merged[name] = value;
    }
  }

  void ReadFields() {
    for (PendingComponent& pending : pending_) {
      // FindNode and Nearest start from here, so it must be set before the fields are read.
      referrer_ = &pending.component->GetNode();
      try {
        const Json enabled = pending.fields.Take("enabled");
        if (!enabled.IsNull()) pending.component->SetEnabled(enabled.AsBool());
        Fields::Of(*pending.component).Read(pending.fields, *this);
      } catch (const Error& error) {
        throw Error("{}: node '{}': {}: {}", pending.file, referrer_->Path(), pending.key,
                    error.what());
      }
    }
  }

  // The first step, if it is a name, is searched for outwards by Nearest; later ones must be
  // direct children. "Door/Hinge" finds the nearest Door, but "./Door" only a child of the
  // referring node. An empty path is that node itself, and ".." above the top finds nothing.
  Node* FindNode(std::string_view path) const {
    Node* node = referrer_;
    bool isFirst = true;
    for (const std::string_view step : Split(path, '/')) {
      if (step == "..") {
        node = node == &top_ ? nullptr : node->Parent();
      } else if (step != "." && !step.empty()) {
        node = isFirst ? Nearest(step) : node->Find(step);
      }
      if (!node) break;
      isFirst = false;
    }
    return node;
  }

  // In each scope a direct child wins over a deeper node, then the search widens by one parent. It
  // ends at the top node, so references do not leave the tree being built.
  Node* Nearest(std::string_view name) const {
    for (Node* scope = referrer_;; scope = scope->Parent()) {
      Node* found = scope->Find(name);
      if (!found) found = scope->FindInSubtree(name);
      if (found || scope == &top_) return found;
    }
  }

  // Components of different types may share a tag, and all of them are returned. Those that no
  // template key named have none.
  std::vector<Referable*> Tagged(const Node& node, std::string_view tag) const {
    std::vector<Referable*> tagged;
    for (const PendingComponent& pending : pending_) {
      if (&pending.component->GetNode() == &node && SplitTag(pending.key).second == tag) {
        tagged.push_back(pending.component);
      }
    }
    return tagged;
  }

  Node& top_;
  AssetSourcePtr firstSource_;
  bool topIsActive_ = true;
  int includeDepth_ = 0;
  std::vector<PendingComponent> pending_;
  std::map<std::string, Json> styles_;
  Node* referrer_ = nullptr;
};

Template Template::Find(std::string_view path, const AssetSourcePtr& first) {
  static AssetCache<const Json> cache;
  Template found;
  found.firstSource_ = first;
  // A JSON file hides a model of the same path.
  if ((found.asset_ = Asset::Find(fmt::format("{}.json", path), first))) {
    found.root_ = cache.Get(found.asset_, [&] {
      auto root = std::make_shared<const Json>(found.asset_.ReadJson());
      if (!root->IsObject()) throw Error("{}: expected an object", found.asset_.Name());
      return root;
    });
  } else if ((found.asset_ = Asset::Find(fmt::format("{}.glb", path), first))) {
    found.root_ = std::make_shared<const Json>();
  }
  return found;
}

Template Template::Load(std::string_view path, const AssetSourcePtr& first) {
  Template found = Find(path, first);
  if (!found) throw Error("there is no template '{}'", path);
  return found;
}

Template Template::FromText(std::string_view json) {
  Template made;
  // The stem of this file name, "Node", is what the top node is called when the text gives no
  // name.
  made.asset_ = {MemoryAssets("text", {}), "Node.json"};
  made.root_ = std::make_shared<const Json>(Json::Parse(json).AsObject());
  return made;
}

Node& Template::Instantiate(Node* parent) const {
  return TemplateBuilder::Build(*this, parent, true);
}

Node& Template::InstantiateInactive(Node* parent) const {
  return TemplateBuilder::Build(*this, parent, false);
}

void FieldTraits<Template>::Read(Template& value, const Json& json, FieldContext& context) {
  // Null empties the field. Other paths are looked up with the asset source of the template being
  // built.
  value = json.IsNull() ? Template() : Template::Load(json.AsString(), context.Assets());
}

void RegisterComponent(std::string name, Component::Factory factory) {
  // Templates know a type by its own name, whatever namespace it is in.
  if (const size_t colon = name.rfind(':'); colon != name.npos) name.erase(0, colon + 1);
  // "dw::Door" is stored as "Door", so a type of that name from another namespace would replace
  // it.
  Factories()[std::move(name)] = factory;
}

void SetModelBuilder(ModelBuilder builder) { modelBuilder = std::move(builder); }

}  // namespace dw
