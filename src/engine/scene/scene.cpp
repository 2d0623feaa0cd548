/*
 * Replaces the scene as a whole and calls the components' callbacks. Load only notes a name;
 * FinishPendingLoad destroys the old top-level nodes, builds the new ones under an inactive holder
 * and then wakes them. A component that begins to run goes through Schedule to toStart, and from
 * there through RunStarts to the lists of the passes it may use, which Run calls and then thins
 * out.
 */
#include "engine/scene/scene.h"

#include <array>
#include <optional>

#include "engine/base/log.h"
#include "engine/base/main_thread.h"
#include "engine/scene/template.h"

namespace dw {
namespace {

constexpr std::array kPasses{Pass::FixedUpdate, Pass::Update, Pass::Animate, Pass::LateUpdate};

std::string sceneName;
std::optional<std::string> requestedScene;
std::vector<Ref<Component>> toStart;
std::array<std::vector<Ref<Component>>, kPasses.size()> toCall;

std::string PathOf(std::string_view scene) { return fmt::format("Scenes/{}", scene); }

// Any Error thrown inside the try, the one about components too, leaves as a FatalError that names
// the scene.
Node& BuildAsleep(const std::string& scene) {
  try {
    Node& holder = Template::Load(PathOf(scene)).InstantiateInactive();
    if (holder.Components().empty()) return holder;
    Destroy(holder);
    throw Error("its top node only holds the others, and cannot have components");
  } catch (const Error& error) {
    throw FatalError("the scene '{}' cannot be loaded: {}", scene, error.what());
  }
}

}  // namespace

const std::string& Scene::Name() { return sceneName; }

bool Scene::CanLoad(std::string_view name) {
  return static_cast<bool>(Asset::Find(PathOf(name) + ".json"));
}

void Scene::Load(std::string_view name) { requestedScene = name; }

bool Scene::IsLoadPending() { return requestedScene.has_value(); }

void Scene::KeepAcrossLoads(Node& node) {
  Node* top = &node;
  while (top->Parent()) top = top->Parent();
  top->kept_ = true;
}

Node* Scene::Find(std::string_view name) {
  for (Node* node : Node::Root().Subtree()) {
    if (node->IsLive() && node->Name() == name && node != &Node::Root()) return node;
  }
  return nullptr;
}

void Scene::FinishPendingLoad() {
  if (!requestedScene) return;
  // Cleared before any handler runs, so a Load called while nodes are destroyed or woken stays for
  // the next call.
  const std::string name = *std::exchange(requestedScene, {});
  LogInfo("Loading scene '{}'", name);
  for (Node* node : TopNodes()) {
    if (!node->kept_) Destroy(node);
  }
  FreeRetiredObjects();

  Node& holder = BuildAsleep(name);
  sceneName = name;
  for (Node* node : holder.Children()) Node::Root().Adopt(node->Detach());
  Destroy(holder);
  // Comes after every new node is under the root, so that a handler run on waking finds the whole
  // scene and its new name.
  Node::Root().UpdateLiveness(true);
}

void Scene::Schedule(Component& component) {
  if (!component.started_) return toStart.push_back(component);
  for (const Pass pass : kPasses) {
    const uint8_t bit = Component::Bit(pass);
    // A component switched off and on again before Run drops its entry is still listed, and a
    // second entry would call it twice in a pass.
    if ((component.listedPasses_ | component.unusedPasses_) & bit) continue;
    component.listedPasses_ |= bit;
    toCall[static_cast<int>(pass)].push_back(component);
  }
}

void Scene::RunStarts() {
  // OnStart may lead to more entries in this list, which are then started in the same loop; an
  // index stays valid when the list grows.
  for (size_t i = 0; i < toStart.size(); ++i) {
    Component* component = toStart[i];
    if (!component || !component->running_ || component->started_) continue;
    component->started_ = true;
    Schedule(*component);
    component->Call(&Component::OnStart);
  }
  toStart.clear();
}

void Scene::Run(Pass pass) {
  static constexpr std::array kCallbacks{&Component::OnFixedUpdate, &Component::OnUpdate,
                                         &Component::OnAnimate, &Component::OnLateUpdate};
  const int index = static_cast<int>(pass);
  std::vector<Ref<Component>>& list = toCall[index];
  // The count is fixed first, so components listed during a callback wait for the next run of this
  // pass.
  for (size_t i = 0, count = list.size(); i < count; ++i) {
    Component* component = list[i];
    if (component && component->running_) component->Call(kCallbacks[index]);
  }

  const uint8_t bit = Component::Bit(pass);
  std::erase_if(list, [bit](Component* component) {
    if (component && component->running_ && !(component->unusedPasses_ & bit)) return false;
    // With the bit left set, Schedule would take the component as still listed and not add it
    // again.
    if (component) component->listedPasses_ &= ~bit;
    return true;
  });
}

template <class... Args>
void Scene::Broadcast(void (Component::*callback)(Args...), Args... args) {
  for (Component* component : Node::Root().GetAllInSubtree<Component>()) {
    if (component->Exists() && component->GetNode().IsLive()) component->Call(callback, args...);
  }
}

void Scene::SendBackground(bool inBackground) { Broadcast(&Component::OnBackground, inBackground); }
void Scene::SendFocus(bool hasFocus) { Broadcast(&Component::OnFocus, hasFocus); }
void Scene::SendQuit() { Broadcast(&Component::OnQuit); }

// Looks up the first child anew each time, so top-level nodes that a handler adds meanwhile are
// destroyed too.
void Scene::Clear() {
  while (Node::Root().ChildCount() > 0) Destroy(Node::Root().Child(0));
  routines::ResumeAtEndOfFrame();  // nothing is left to resume; this frees the routines' frames
  FreeRetiredObjects();
  requestedScene.reset();
  sceneName.clear();
}

}  // namespace dw
