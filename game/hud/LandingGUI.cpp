/*
 * Runs the catch panel from its opening to the return to casting. OpenStart fills the labels, and
 * startMissionClear then decides between the tutorial, the level-up wait and the share and
 * mission-clear displays. A level-up passes through Update and CloseLevelUpWindow, which calls
 * startMissionClear a second time to finish the sequence. closeRectangle puts back the HUD,
 * camera, lights and mode displays and removes the landed fish.
 */
#include "game/hud/LandingGUI.h"

#include "engine/anim/Animator.h"
#include "engine/core/Log.h"
#include "engine/sprite/Sprite.h"
#include "engine/sprite/SpriteText.h"
#include "game/core/GameManager.h"
#include "game/core/types/Tarn3Define.h"
#include "game/fish/FishManager.h"
#include "game/fish/SceneLookup.h"
#include "game/hud/InGameGUIManager.h"
#include "game/hud/NpcGetFishIconGUI.h"
#include "game/hud/VirtualPad.h"
#include "game/language/AutoTextSetter.h"
#include "game/modes/MissionMoveGUI.h"
#include "game/modes/SoloMissionGUI.h"
#include "game/outing/StageCameraManager.h"
#include "game/outing/StageFlow.h"
#include "game/sound/SoundManager.h"

namespace tarn {

namespace {
using Status = GameManager::GameStatusNum;

// Stays silent when no sound manager is alive, instead of asking for its instance.
void PlaySE(const char* name) {
    if (SoundManager::IsCreateAlive()) SoundManager::Instance()->PlaySE(name);
}
}  // namespace

// An unset reference is skipped, so a scene may leave out any of the panel's parts.
void LandingGUI::Show(const eng::Ref<eng::GameObject>& go, bool shown) {
    if (go) go->SetActive(shown);
}

void LandingGUI::OpenStart() {
    // The panel's entry animation, where the scene gives it one, raises startMissionClear at its end.
    if (eng::Animator* animator = GetComponent<eng::Animator>()) {
        animator->set_enabled(true);
        // Starting at time 0 replays the animation from its first frame for each catch, even if
        // the state was left at its end.
        animator->Play(OpenStateName, 0, 0.0f);
    }
    PlaySE("jingLanding");
    const bool english = GameManager::Instance()->CheckLanguage();
    // The units are chosen before RefreshTexts, which copies them into the labels; set afterwards,
    // they would not appear in this opening.
    mWeightUnit = std::string(english ? Tarn3Define::WeightUnit_en : Tarn3Define::WeightUnit_jp);
    mLengthUnit = std::string(english ? Tarn3Define::LengthUnit_en : Tarn3Define::LengthUnit_jp);
    if (VirtualPad* pad = VirtualPad::Find()) pad->setInitAnalogKeyPoint();
    RefreshTexts();
}

// Copies the stored strings into the children found by name under the panel's root. A missing
// child or component is passed over, so renaming a child in the scene silently leaves its label
// unchanged.
void LandingGUI::RefreshTexts() {
    if (!GUI) return;
    eng::Transform* root = GUI->transform();
    auto set = [&](const char* name, const std::string& text) {
        if (eng::Transform* t = root->Find(name))
            if (auto* label = t->gameObject()->GetComponent<eng::SpriteText>()) label->set_text(text);
    };
    set("WeightNum", m_WeightNumText);
    set("WeightUnit", mWeightUnit);
    set("Length", m_LengthText);
    set("LengthUnit", mLengthUnit);
    set("CoinNum", m_CoinNumText);
    set("Exp", mExp.empty() ? std::string() : "EXP " + mExp);
    if (eng::Transform* t = root->Find("FishName"))
        if (auto* name = t->gameObject()->GetComponent<AutoTextSetter>())
            name->setTextFileName(mFishNameAutoText, 0);
    if (eng::Transform* t = root->Find("SizeIcon/SizeSprite"))
        if (auto* badge = t->gameObject()->GetComponent<eng::Sprite>()) badge->SetSprite(mSizeSprite);
    // An empty picture name leaves the previous sprite in place.
    if (eng::Transform* t = root->Find("FishPicture"))
        if (auto* picture = t->gameObject()->GetComponent<eng::Sprite>(); picture && !mFishPicture.empty())
            picture->SetSprite(mFishPicture);
}

// The two lights are switched as a pair, and closeLandinglight is the exact reverse, called when
// the panel closes.
void LandingGUI::startLandinglight() {
    if (m_LightLanding) m_LightLanding->set_enabled(true);
    if (m_LightUnder) m_LightUnder->set_enabled(false);
}

void LandingGUI::closeLandinglight() {
    if (m_LightLanding) m_LightLanding->set_enabled(false);
    if (m_LightUnder) m_LightUnder->set_enabled(true);
}

// Both notices are hidden first, so one from an earlier catch cannot remain. At most one is then
// shown: a false designationKind selects pair 1 and takes precedence, and a false smallOrMore
// selects pair 0 only when the kind flag is true. Free fishing shows neither.
void LandingGUI::displayReleaseText(const PlayerManager::PlayerGetFishList& list) {
    for (int i = 0; i < 2; ++i) {
        Show(m_ReleaseFrame[size_t(i)], false);
        Show(m_ReleaseText[size_t(i)], false);
    }
    if (GameManager::Instance()->GameStatus() == Status::FreeFishing) return;
    int shown = -1;
    if (!list.designationKind)
        shown = 1;
    else if (!list.smallOrMore)
        shown = 0;
    if (shown < 0) return;
    Show(m_ReleaseFrame[size_t(shown)], true);
    Show(m_ReleaseText[size_t(shown)], true);
}

void LandingGUI::startMissionClear() {
    // The tutorial only gets its landing flag raised; the level-up and mission-clear steps are
    // passed over.
    if (GameManager::Instance()->GameStatus() == Status::Tutorial) {
        InGameGUIManager* hud = InGameGUIManager::Instance();
        if (!hud->TutorialLanding) hud->TutorialLanding = true;
        return;
    }
    if (!mLevelUpFlag) {
        Show(mShareButton, mIsShareDrawButton);
        if (mOpenMissionClear) {
            Show(mMissionClearGUI, true);
            // Cleared once used, so the mission-clear panel opens a single time for each request.
            mOpenMissionClear = false;
        }
        return;
    }
    // With a level-up pending nothing else is shown yet. Update runs the wait, and
    // mOpenMissionClear keeps its value until the popup has been closed.
    if (!mWindowWaitFlag) mWindowWaitFlag = true;
}

void LandingGUI::Update() {
    if (!mWindowWaitFlag) return;
    // Scaled by frame time, so the wait lasts about a second at any rate: at 60 frames a second
    // each step adds 0.5 and the 30 are reached after 60 steps.
    mWindowWaitTime += 30.0f * eng::Time::deltaTime();
    if (mWindowWaitTime < WindowWaitFrames) return;
    // Flag and count are both reset, so the popup opens once and the next level-up waits its full
    // time.
    mWindowWaitFlag = false;
    mWindowWaitTime = 0.0f;
    Show(mLevelUpGUI, true);
    PlaySE("seLevelup");
    Show(mNextButton, false);
}

void LandingGUI::CloseLevelUpWindow() {
    if (mLevelUpGUI && mLevelUpGUI->activeSelf()) mLevelUpGUI->SetActive(false);
    // Must be cleared before startMissionClear is called below, or that call would take the
    // level-up branch again and bring the popup back.
    mLevelUpFlag = false;
    // Tested before startMissionClear, which clears mOpenMissionClear. The next button stays
    // hidden when the mission-clear panel is about to open.
    if (!mOpenMissionClear) Show(mNextButton, true);
    startMissionClear();
    PlaySE("seButton");
}

// Leaves the panel by the player's touch: the HUD is told that the fight's end was touched, and
// closeRectangle does the rest.
void LandingGUI::CastingReturn() {
    Show(mShareButton, false);
    InGameGUIManager::Instance()->FightEndTouchFlag = true;
    closeRectangle();
}

void LandingGUI::closeRectangle() {
    PlaySE("seButton");
    Show(mBackRectangle, false);
    if (StageFlow* flow = StageFlow::Find()) flow->IsTimeTimer(true);
    InGameGUIManager* hud = InGameGUIManager::Instance();
    hud->CloseGUI();
    hud->ChangeCastingGUI();
    hud->changeButton(InGameGUIManager::ButtonType::VirtualPad);
    if (StageCameraManager* cameras = StageCameraManager::Find())
        cameras->ChangeCamera(StageCameraManager::CameraType::CastingCamera);
    if (FishManager* fish = FishManager::Find()) {
        // A fish that has already gone (a time-up, a scene test without one) is simply skipped.
        if (eng::GameObject* fight = fish->FightFish()) eng::Destroy(fight);
        // The manager's pointer is cleared along with the destroyed fish, so later code does not
        // reach a dead object through it.
        fish->FightFish(nullptr);
    }
    hud->setPauseButtonActive(true);
    GameManager* gm = GameManager::Instance();
    const Status status = gm->GameStatus();
    // The mission type is read only while the status is Mission. Versus missions and tournaments
    // bring back the ranking board and the rivals' icons; any other mission goes to the solo
    // display.
    const bool vsMission = status == Status::Mission &&
                           gm->GetMissionInformation().missionType == GameManager::MissionType::VS_Mission;
    if (vsMission || status == Status::Tournament) {
        MissionMoveGUI* board = MissionMoveGUI::Instance();
        board->SetForcingRanking();
        board->RenderEnabled(true);
        NpcGetFishIconGUI::Instance()->HideSprite(true);
    } else if (status == Status::Mission) {
        SoloMissionGUI::Instance()->HideSoloMissionUi(true);
    }
    closeLandinglight();
    gm->NpcPauseFlag(true);
    // Called by name a tenth of a second later, so the method must stay listed in TARN_METHODS
    // under this same name.
    Invoke("NoneFishClear", 0.1f);
}

void LandingGUI::NoneFishClear() {
    if (FishManager* fish = FishManager::Find()) fish->BigBassSearcherHideIcon();
}

// A second touch while a share is running is ignored; ShareSequence clears the flag as its last
// step.
void LandingGUI::TouchShareButton() {
    if (mIsSharing) return;
    StartCoroutine(ShareSequence());
}

eng::Coroutine LandingGUI::ShareSequence() {
    mIsSharing = true;
    PlaySE("seButton");
    Show(mShareButton, false);
    Show(mShareLogo, true);
    // The time display and next button give way to the logo before ShareAction is called, and come
    // back after the two-second wait.
    Show(mTimeParent, false);
    Show(mNextButton, false);
    GameManager::Instance()->ShareAction();
    co_await eng::WaitForSeconds{ShareWaitSeconds};
    // One share per catch: the button stays hidden.
    Show(mShareButton, false);
    Show(mShareLogo, false);
    Show(mTimeParent, true);
    Show(mNextButton, true);
    mIsSharing = false;
}

}  // namespace tarn
