/*
 * Plays both messages through Run, which starts a bounce and a delayed fade on the same sprite.
 * When the fade ends, the tween calls back the method whose name Run was given. For fish-on that
 * tells the tutorial's HUD that the message is over; for hook-off it hides the sprite and brings
 * the HUD's mode displays back. The names are plain strings, so renaming an end method means
 * changing the string as well.
 */
#include "game/hud/MessageGUI.h"

#include "engine/core/ColorTarget.h"
#include "engine/tween/Tween.h"
#include "game/core/DefineTable.h"
#include "game/core/GameManager.h"
#include "game/fish/SceneLookup.h"
#include "game/hud/InGameGUIManager.h"
#include "game/hud/VirtualPad.h"
#include "game/outing/StageCameraManager.h"
#include "game/outing/UnderwaterFightCamera.h"

namespace tarn {

namespace {
// The game timings; made on first use like any manager, so the vibration lengths are always read.
const GameSettingParameter* Settings() {
    const DefineTable* define = DefineTable::Instance();
    return define ? define->GameParame() : nullptr;
}

// Full opacity on every colour of the message, keeping the colours.
void Opaque(eng::GameObject* go) {
    for (eng::Component* c : go->GetComponentsInChildren<eng::Component>(true))
        if (auto* target = dynamic_cast<eng::IColorTarget*>(c)) {
            eng::Color colour = target->GetColor();
            colour.a = 1.0f;
            target->SetColor(colour);
        }
}
}  // namespace

void MessageGUI::Awake() {
    // Shown while the scene wakes, so its animation parts initialise; hidden again at start.
    if (eng::GameObject* go = m_FishOnMessage.Get()) go->SetActive(true);
}

void MessageGUI::Start() {
    if (eng::GameObject* go = m_FishOnMessage.Get()) go->SetActive(false);
}

// The default times make fish-on last 1.0 + 0.5 = 1.5 seconds and hook-off 2.5 + 0.5 = 3 seconds,
// since the fade waits for the hold while the bounce starts at once.
void MessageGUI::Run(eng::GameObject* message, float hold, const char* completion) {
    // Old tweens are stopped first, or a fade left from an earlier showing would dim the new
    // message and report its end too early. Scale and opacity are then reset, because a stopped
    // bounce can leave the sprite mid-scale and a finished fade leaves it transparent.
    eng::Tween::Stop(message);
    message->SetActive(true);
    message->transform()->set_localScale({1.0f, 1.0f, 1.0f});
    Opaque(message);
    eng::Tween::ScaleTo(message, eng::Vector3(BounceScale, BounceScale, 1.0f),
                        {.time = BounceTime, .easeType = eng::EaseType::punch});
    eng::Tween::FadeTo(message, 0.0f,
                       {.time = FadeTime,
                        .delay = hold,
                        .easeType = eng::EaseType::linear,
                        .onComplete = completion,
                        .onCompleteTarget = gameObject()});
}

void MessageGUI::startFishOnMessage() {
    if (eng::GameObject* go = m_FishOnMessage.Get()) Run(go, FishOnHoldTime, "endFishOnMessage");
    if (VirtualPad* pad = VirtualPad::Find()) pad->setInitAnalogKeyPoint();
    const GameSettingParameter* s = Settings();
    // Without a settings table the vibration length is 0.
    GameManager::Instance()->VibrationActive(s ? long(s->Vibration_FishOn()) : 0L);
}

void MessageGUI::endFishOnMessage() {
    if (GameManager::Instance()->GameStatus() == GameManager::GameStatusNum::Tutorial)
        if (InGameGUIManager* hud = InGameGUIManager::Find()) hud->IsFishOnMessageEnd = true;
}

void MessageGUI::startHookOffMessage() {
    const GameSettingParameter* s = Settings();
    GameManager::Instance()->VibrationActive(s ? long(s->Vibration_HookOff()) : 0L);
    // The fade started here is what leads to endHookOffMessage, so the return of the mode displays
    // depends on this sprite being assigned.
    if (eng::GameObject* go = m_HookOffMessage.Get()) Run(go, HookOffHoldTime, "endHookOffMessage");
    InGameGUIManager* hud = InGameGUIManager::Find();
    if (hud) hud->HookOffGUI(false);
    if (StageCameraManager* cameras = StageCameraManager::Find())
        cameras->SetRewardsUnderwaterFightCameraMode(UnderwaterFightCamera::Phase::HookOffMove);
    if (hud) hud->FightEndTouchFlag = true;
}

void MessageGUI::endHookOffMessage() {
    if (eng::GameObject* go = m_HookOffMessage.Get()) go->SetActive(false);
    InGameGUIManager* hud = InGameGUIManager::Find();
    if (!hud) return;
    hud->NotCoveredFishType();
    hud->ShowModeDisplays();
}

}  // namespace tarn
