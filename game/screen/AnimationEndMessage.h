// The end of an animation is told the game's one way: the configured method name sent as a message
// to the configured target object, whose every component with that method runs it.
#pragma once

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace tarn {

class AnimationEndMessage {
  public:
    // Nothing without a target. An empty name is still sent (a designer slip then shows as the
    // engine's missing-receiver line) unless skipEmpty is set.
    static void Send(const eng::Ref<eng::GameObject>& target, const std::string& methodName,
                     bool skipEmpty = false) {
        eng::GameObject* go = target.Get();
        if (!go) return;
        if (skipEmpty && methodName.empty()) return;
        go->SendMessage(methodName);
    }
};

}  // namespace tarn
