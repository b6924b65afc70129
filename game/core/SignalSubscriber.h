// Keeps the subscriptions made for an object: they end when the object is destroyed (at the end of
// that frame; a handler tests its screen's handle for the rest of it), so a screen of a scene that
// is gone never hears the next scene's signals.
#pragma once

#include <utility>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "game/core/Signal.h"

namespace tarn {

class SignalSubscriber : public eng::Behaviour {
  public:
    // The object's keeper, added on first use.
    static SignalSubscriber* Of(eng::GameObject* go) {
        SignalSubscriber* keeper = go->GetComponent<SignalSubscriber>();
        return keeper ? keeper : go->AddComponent<SignalSubscriber>();
    }
    void Keep(SignalConnection connection) { mConnections.push_back(std::move(connection)); }
    size_t Count() const { return mConnections.size(); }

    void OnDestroy() override { mConnections.clear(); }

  private:
    std::vector<SignalConnection> mConnections;
};

}  // namespace tarn
