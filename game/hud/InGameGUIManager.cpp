/*
 * Switches the fishing scene's panels and starts the outing's fade-in. The Change methods find
 * their panel by type and pass it to CnageGUI, which closes the set before opening it; if no such
 * panel exists, the open one stays. Start fades in at once if the fish placement has loaded,
 * otherwise mNotEndLoading leaves the fade to Update. Button, line meter and target requests are
 * recorded here and passed to the common HUD when it is alive.
 */
#include "game/hud/InGameGUIManager.h"

#include "engine/input/Input.h"
#include "game/core/GameManager.h"
#include "game/fish/FishManager.h"
#include "game/hud/CommonGUI.h"
#include "game/outing/StageCameraManager.h"
#include "game/screen/Fade.h"
#include "game/sound/SoundManager.h"

namespace tarn {

namespace {
using Status = GameManager::GameStatusNum;
void Show(const eng::Ref<eng::GameObject>& go, bool shown) {
    if (go) go->SetActive(shown);
}
}  // namespace

// Closing comes first so that two panels are never open together. A null panel just leaves the set
// closed.
void InGameGUIManager::CnageGUI(GUIBase* gui) {
    for (const auto& ref : guiArray)
        if (GUIBase* panel = ref.Get()) panel->Close();
    if (gui) gui->Open();
}

// The first open panel in scene order, if there is one.
GUIBase* InGameGUIManager::OpenGUI() const {
    for (const auto& ref : guiArray)
        if (GUIBase* panel = ref.Get(); panel && panel->IsOpen()) return panel;
    return nullptr;
}

void InGameGUIManager::ChangeBoatMoveGUI() {
    mIsFightGUI = false;
    SwitchTo<BoatMoveGUI>();
    Show(m_PauseButton, true);
    Show(m_EquipWindow, false);
    ItemIcons(ItemIconPlace::Boat);
}

void InGameGUIManager::ChangeCastingGUI() {
    mIsFightGUI = false;
    SwitchTo<CastingGUI>();
    if (StageCameraManager::IsAlive())
        StageCameraManager::Instance()->SurfaceAndUnderCameraRotationReset(-30);
    Show(m_EquipWindow, true);
    ItemIcons(ItemIconPlace::Boat);
}

void InGameGUIManager::ChangeRetrieveGUI() {
    mIsFightGUI = false;
    SwitchTo<RetrieveGUI>();
    ItemIcons(ItemIconPlace::Fight);
}

void InGameGUIManager::ChangeFightGUI() {
    mIsFightGUI = true;
    if (mFightGUI && !mFightGUI->activeSelf()) mFightGUI->SetActive(true);
    SwitchTo<FightGUI>();
    Show(m_RodEvaluation, false);
    ItemIcons(ItemIconPlace::Fight);
}

void InGameGUIManager::ChangeLandingGUI() {
    mIsFightGUI = false;
    SwitchTo<LandingGUI>();
    ItemIcons(ItemIconPlace::Hidden);
}

void InGameGUIManager::ChangeResultGUI() {
    mIsFightGUI = false;
    SwitchTo<ResultGUI>();
    ItemIcons(ItemIconPlace::Hidden);
}

// Hidden switches the icons off; the other two places switch them on and then move them.
void InGameGUIManager::ItemIcons(ItemIconPlace place) {
    ItemIconGUI* icons = mItemIconGUI.Get();
    if (!icons) return;
    icons->gameObject()->SetActive(place != ItemIconPlace::Hidden);
    if (place == ItemIconPlace::Boat) icons->SetPosBoatMove();
    if (place == ItemIconPlace::Fight) icons->SetPosFight();
}

void InGameGUIManager::ChangeGameMenuGUI() {
    mIsFightGUI = false;
    SwitchTo<GameMenuGUI>();
}

void InGameGUIManager::TargetItemCancel() {
    // Counted even when there is no common HUD to pass the request to.
    ++mTargetItemCancels;
    if (CommonGUI::IsAlive()) CommonGUI::Instance()->TargetItemCancel();
}

void InGameGUIManager::setActiveLineLengthGUI(bool active) {
    mLineLengthGUI = active;
    if (CommonGUI::IsAlive()) CommonGUI::Instance()->setActiveLineLengthGUI(active);
}

// The Fight set is only recorded; just the stick and the camera pad are passed on to the common
// HUD.
void InGameGUIManager::changeButton(ButtonType buttonSet) {
    mButtonSet = buttonSet;
    if (!CommonGUI::IsAlive()) return;
    if (buttonSet == ButtonType::VirtualPad)
        CommonGUI::Instance()->changeButton(CommonGUI::ButtonType::VirtualPad);
    else if (buttonSet == ButtonType::CameraController)
        CommonGUI::Instance()->changeButton(CommonGUI::ButtonType::CameraController);
}

void InGameGUIManager::CloseGUI() {
    for (const auto& ref : guiArray)
        if (GUIBase* panel = ref.Get()) panel->Close();
}

// Called by name when the mission's fade-in ends, so it has to stay in the method table under this
// name.
void InGameGUIManager::GameStartFadeInComp() {
    Show(m_MissionStartGUI, true);
}

void InGameGUIManager::Awake() {
    // Registers this manager's own record, the one its public tutorial flags refer into, so a
    // change through either is seen by both.
    FightInputLinks::Current().tutorial.RegisterFirst(this, &mTutorialFight);
    eng::Input::set_multiTouchEnabled(true);
    // The fight panel is only the opening state here; Start moves on to the boat panel.
    SwitchTo<FightGUI>();
    if (SoundManager::IsAlive()) SoundManager::Instance()->StopAllSE();
}

void InGameGUIManager::Start() {
    // A manager made on demand outside the fishing scene has no panels and owes no fade-in.
    if (guiArray.empty()) return;
    eng::Input::set_multiTouchEnabled(true);
    ChangeBoatMoveGUI();
    if (SoundManager::IsAlive())
        SoundManager::Instance()->PlayFadeBGM("bgmFishing", SoundManager::BGMType::Primary, 0.1f);
    GameManager* gm = GameManager::Instance();
    if (gm->LoadFishPlacementEnd) {
        FadeInOuting(false);
    } else {
        Show(m_MissionStartFilter, true);
        // The fade is owed from here on, and Update pays it once the placement has loaded.
        mNotEndLoading = true;
        Fade::Instance()->InitFade(0);
    }
}

void InGameGUIManager::Update() {
    if (guiArray.empty()) return;
    GameManager* gm = GameManager::Instance();
    if (mNotEndLoading && gm->LoadFishPlacementEnd) FadeInOuting(true);
    // The first outing's lesson, and the sonar it explains.
    if (gm->GameStatus() == Status::Tutorial && gm->IsTutorialStartFlag) {
        // Runs before the step is read below, so a lesson that moves on in this frame is already
        // seen at its new step. The sonar is updated from step 2 on.
        TutorialUpDate();
        if (getTutorialMainState() > 1 && FishManager::IsAlive()) FishManager::Instance()->SonarIconUpdate();
    }
}

// Starts the fade-in and opens the first panel. The owed flag is true when Update calls after a
// wait and false when Start finds the placement ready; only the late call has to take down the
// filter Start put up.
void InGameGUIManager::FadeInOuting(bool owed) {
    GameManager* gm = GameManager::Instance();
    const Status status = gm->GameStatus();
    Fade* fade = Fade::Instance();
    if (status == Status::Mission) {
        Show(m_MissionStartFilter, true);
        // In a mission the filter stays up and the fade's completion brings the start panel.
        fade->FadeIn(fade->DefaultFadeTime(), gameObject(), "GameStartFadeInComp");
    } else {
        if (owed) Show(m_MissionStartFilter, false);
        // The preview fades in by itself when its own start comes.
        if (!owed || status != Status::Preview) fade->FadeIn(fade->DefaultFadeTime());
    }
    if (!guiArray.empty())
        if (GUIBase* first = guiArray.front().Get()) first->ChangeGUIMySelf();
    if (owed && status != Status::Tutorial && FishManager::IsAlive())
        FishManager::Instance()->SonarIconUpdate();
    // Both flags are used up here: without this Update would start the fade again on the next
    // frame, and a later outing would take the old placement for its own.
    gm->LoadFishPlacementEnd = false;
    mNotEndLoading = false;
}

}  // namespace tarn
