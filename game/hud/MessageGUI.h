// The two big in-game messages: fish-on when a fish takes the lure, hook-off when a hooked fish gets
// away. Each is a sprite with a scale bounce and a fade whose completions come back here; the end of
// the hook-off message is what ends the lost fight.
#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/MethodTable.h"
#include "engine/core/Ref.h"
#include "game/core/Singleton.h"

namespace tarn {

class MessageGUI : public Singleton<MessageGUI> {
  public:
    eng::Ref<eng::GameObject> m_FishOnMessage, m_HookOffMessage;
    // The animations' lengths: the bounce, how long the message stays, and its fade.
    float BounceTime = 0.35f, FishOnHoldTime = 1.0f, HookOffHoldTime = 2.5f, FadeTime = 0.5f;
    float BounceScale = 1.25f;

    void startFishOnMessage();
    void endFishOnMessage();
    void startHookOffMessage();
    void endHookOffMessage();

    void Awake() override;
    void Start() override;

  private:
    void Run(eng::GameObject* message, float hold, const char* completion);

    TARN_METHODS(MessageGUI, startFishOnMessage, endFishOnMessage, startHookOffMessage, endHookOffMessage);
};

}  // namespace tarn
