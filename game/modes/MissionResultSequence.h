// The mission clear and fail panels' sequence as it stands until the mission screens land: the sign
// shows with its jingle for a while, then the outing's catch list takes over in its end state, whose
// OK leaves the outing. The list is a screen above the modes, so the scene installs the call.
#pragma once

#include <functional>

#include "engine/core/Behaviour.h"
#include "engine/core/Coroutine.h"

namespace tarn {

class MissionResultSequence : public eng::Behaviour {
  public:
    static constexpr float ShowSeconds = 2.5f;
    // Opens the catch list at the end of the outing; installed by the Game scene's builder.
    std::function<void()> OpenEndLog;

    void OnEnable() override;
    int ShownCount() const { return mShownCount; }

  protected:
    explicit MissionResultSequence(const char* jingle) : mJingle(jingle) {}

  private:
    eng::Coroutine Sequence();
    const char* mJingle;
    int mShownCount = 0;
};

}  // namespace tarn
