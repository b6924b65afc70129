/*
 * Turns the outing's signals into calls on the HUD, the common HUD, the landing panel, the rod
 * panel and the cameras. Both entry points read OutingSignals::Current() at the moment they are
 * called, so the outing's signals must already be the current ones. Each subscription is handed to
 * the SignalSubscriber of the object that reacts, which ties its life to that object. When a
 * signal comes, a handler tests its captured Ref or looks the common HUD up afresh, and leaves out
 * the part whose screen is absent; only the mode boards are called without such a test.
 */
#include "game/scenes/OutingSubscriptions.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "game/core/GameManager.h"
#include "game/core/SignalSubscriber.h"
#include "game/fish/OutingSignals.h"
#include "game/fish/SceneLookup.h"
#include "game/hud/CommonGUI.h"
#include "game/hud/InGameGUIManager.h"
#include "game/hud/LandingGUI.h"
#include "game/hud/RodButtonGUI.h"
#include "game/outing/StageCameraManager.h"
#include "game/outing/StageFlow.h"

namespace tarn {

namespace {

// The manager must not be null, which SubscribeOutingScreens checks first. Handlers capture the
// Ref, not the raw pointer, and test it at every signal; the common HUD is never captured, so one
// that appears or goes later is still handled.
void SubscribeHud(OutingSignals& signals, InGameGUIManager* manager) {
    SignalSubscriber* keep = SignalSubscriber::Of(manager->gameObject());
    const eng::Ref<InGameGUIManager> hud = manager;

    // The aim and the cast: the common HUD's target mode, the meter, the retrieve's panels.
    keep->Keep(signals.AimStarted.Subscribe([] {
        // Instance() is reached only once IsCreateAlive() has passed, so an aim without a common
        // HUD does nothing.
        if (CommonGUI::IsCreateAlive()) CommonGUI::Instance()->startTargetMode();
    }));
    keep->Keep(signals.CastHeld.Subscribe([] {
        if (CommonGUI::IsCreateAlive()) CommonGUI::Instance()->endTargetTimeUp();
    }));
    keep->Keep(signals.FishTargetLost.Subscribe([hud] {
        if (hud) hud->TargetItemCancel();
    }));
    // The target camera's mode and icon, on the common HUD.
    keep->Keep(signals.TargetViewLost.Subscribe([] {
        if (CommonGUI* common = CommonGUI::Find()) common->endTargetMode();
    }));
    keep->Keep(signals.TargetLockSwung.Subscribe([](float distMax) {
        if (CommonGUI* common = CommonGUI::Find()) {
            // The new maximum is in place before subendTargetMode runs; a swing of the lock thus
            // changes both the range and the mode in one signal.
            common->TargetDistMax = distMax;
            common->subendTargetMode();
        }
    }));
    keep->Keep(signals.TargetLockRegained.Subscribe([] {
        if (CommonGUI* common = CommonGUI::Find()) {
            common->TargetItemButton();
            common->startTargetMode();
        }
    }));
    keep->Keep(signals.TargetDistanceMeasured.Subscribe([](float dist) {
        if (CommonGUI* common = CommonGUI::Find()) common->TargetDist = dist;
    }));
    keep->Keep(signals.TargetDistancesReset.Subscribe([] {
        // Both become 1, equal and non-zero, so distance over maximum reads as full range until
        // the next measurement.
        if (CommonGUI* common = CommonGUI::Find()) common->TargetDist = common->TargetDistMax = 1.0f;
    }));
    keep->Keep(signals.TargetMarkMoved.Subscribe([] {
        if (CommonGUI* common = CommonGUI::Find()) common->targetItemUpdate();
    }));
    keep->Keep(signals.LureSplashedDown.Subscribe([hud] {
        if (hud) hud->setActiveLineLengthGUI(true);
    }));
    keep->Keep(signals.RetrieveBegun.Subscribe([hud] {
        if (!hud) return;
        // The two changes have separate conditions: the retrieve panels need a stage flow whose
        // time timer is on, while the camera button is withheld only in the tutorial. A tutorial
        // with the timer on gets the panels but not the button.
        if (StageFlow::IsCreateAlive() && StageFlow::Instance()->IsTimeTimer()) hud->ChangeRetrieveGUI();
        if (GameManager::Instance()->GameStatus() != GameManager::GameStatusNum::Tutorial)
            hud->changeButton(InGameGUIManager::ButtonType::CameraController);
    }));

    // The fight.

    keep->Keep(signals.FishHooked.Subscribe([hud] {
        // The fight panels come up first and the button is hidden after them, so the hiding has
        // the last word.
        if (!hud) return;
        hud->ChangeFightGUI();
        hud->hideButton();
    }));
    // The mode boards: the live standings, the rivals' icons or the solo counter.
    keep->Keep(signals.FightOpened.Subscribe([] { InGameGUIManager::ShowModeDisplays(false); }));
    keep->Keep(signals.FishOn.Subscribe([hud] {
        if (hud) hud->startFishOnMessage();
    }));
    keep->Keep(signals.FightWaiting.Subscribe([hud] {
        if (hud) hud->setVisibleTensionGauge(true);
    }));
    keep->Keep(signals.HookedOff.Subscribe([hud] {
        if (!hud) return;
        // The reward flag is read once, at the moment the fish gets off, and kept in
        // RewardIsReady. FightEndTouchFlag is set last, after the gauge is hidden and the message
        // has started.
        hud->RewardIsReady = hud->GetRewardFlag();
        hud->setVisibleTensionGauge(false);
        hud->startHookOffMessage();
        hud->FightEndTouchFlag = true;
    }));
    keep->Keep(signals.RetryOfferDue.Subscribe([hud] {
        // The comparison is strict: with a maximum of 2, the offer is drawn at counts 0 and 1 and
        // no longer at 2. The count is not raised here.
        if (hud && hud->ReStartFightNum < hud->GetReStartFightMaxNum()) hud->DrawHookOffReward();
    }));
    keep->Keep(signals.FightEnded.Subscribe([hud](bool timeUp) {
        if (!hud) return;
        // Unlike RetrieveBegun, the return to the retrieve panels does not depend on the timer;
        // only the camera button depends on how the fight ended.
        hud->setVisibleTensionGauge(false);
        hud->ChangeRetrieveGUI();
        if (timeUp) hud->changeButton(InGameGUIManager::ButtonType::CameraController);
    }));

    keep->Keep(signals.LandingStarted.Subscribe([] {
        if (CommonGUI* common = CommonGUI::Find()) common->setActivePauseButton(false);
    }));
    keep->Keep(signals.Landed.Subscribe([hud](Fish* fish) {
        if (!hud) return;
        // The panel is looked up at each landing, so a HUD without one simply shows no text.
        if (LandingGUI* landing = hud->gameObject()->GetComponentInChildren<LandingGUI>(true))
            landing->SettingText(fish);
    }));
    keep->Keep(signals.LandingShown.Subscribe([hud] {
        // The HUD is tested twice because the common HUD is cleared in between, and that has to
        // happen even when the in-game HUD is gone. CloseGUI comes before ChangeLandingGUI, so the
        // landing panels are opened after the closing and not caught by it.
        if (hud) {
            hud->setVisibleTensionGauge(false);
            hud->hideButton();
        }
        if (CommonGUI* common = CommonGUI::Find()) {
            common->setActiveLineLengthGUI(false);
            common->hideButton();
        }
        if (hud) {
            hud->CloseGUI();
            hud->ChangeLandingGUI();
        }
    }));
    // Leads back from the landing to casting. The gauge and the line length are switched off again
    // here, so the cast starts without them whatever was shown meanwhile, and the common HUD gets
    // its virtual pad back.
    keep->Keep(signals.LandingClosed.Subscribe([hud] {
        if (hud) {
            hud->setVisibleTensionGauge(false);
            hud->ChangeCastingGUI();
        }
        if (CommonGUI* common = CommonGUI::Find()) {
            common->setActiveLineLengthGUI(false);
            common->changeButton(CommonGUI::ButtonType::VirtualPad);
        }
    }));
}

// Kept on the rod panel's own object, not the HUD's, so these two end with the panel even if the
// HUD stays.
void SubscribeRodButtons(OutingSignals& signals, RodButtonGUI* rod) {
    SignalSubscriber* keep = SignalSubscriber::Of(rod->gameObject());
    const eng::Ref<RodButtonGUI> panel = rod;
    keep->Keep(signals.Judged.Subscribe([panel](const std::string& grade) {
        if (panel) panel->EvaluationDraw(grade);
    }));
    keep->Keep(signals.FightButtonsActive.Subscribe([panel](bool active) {
        if (panel) panel->RodCollisionSetActive(active);
    }));
}

}  // namespace

// A null manager subscribes nothing, so a scene without cameras can still call this.
void SubscribeOutingCameras(StageCameraManager* manager) {
    if (!manager) return;
    const eng::Ref<StageCameraManager> cameras = manager;
    SignalSubscriber::Of(manager->gameObject())
        ->Keep(OutingSignals::Current().CameraWanted.Subscribe([cameras](StageCameraType type) {
            if (cameras) cameras->ChangeCamera(type);
        }));
}

// Either pointer may be null on its own: a scene with a HUD but no rod panel still gets the HUD's
// reactions, and the other way round.
void SubscribeOutingScreens(InGameGUIManager* hud, RodButtonGUI* panel) {
    OutingSignals& signals = OutingSignals::Current();
    if (hud) SubscribeHud(signals, hud);
    if (panel) SubscribeRodButtons(signals, panel);
}

}  // namespace tarn
