/*
 * Finds a node by name and offers a text message to its components, either at once or through the
 * main thread's queue.
 */
#include "engine/shell/messages.h"

#include "engine/base/log.h"
#include "engine/base/main_thread.h"
#include "engine/scene/scene.h"

namespace dw {

void PostMessage(std::string node, std::string method, std::string argument) {
  // The closure owns its strings, because it runs after the caller's are gone.
  PostToMainThread([node = std::move(node), method = std::move(method),
                    argument = std::move(argument)] { DeliverMessage(node, method, argument); });
}

bool DeliverMessage(std::string_view node, std::string_view method, const std::string& argument) {
  bool taken = false;
  if (const Node* target = Scene::Find(node)) {
    for (Component* component : target->Components()) {
      auto* receiver = dynamic_cast<MessageReceiver*>(component);
      // Checked for each component in turn, since an earlier receiver may have destroyed this one.
      if (!receiver || !component->Exists()) continue;
      Guarded(method, [&] { taken |= receiver->OnPlatformMessage(method, argument); });
    }
  }
  if (!taken) LogWarning("Nobody took the message {}.{}", node, method);
  return taken;
}

}  // namespace dw
