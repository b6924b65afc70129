// The first outing's lesson: 31 steps over the HUD, each opened, run until its exit holds and tidied
// up. Windows explain, the touch filter counts taps, the boat and the aim move by script, and the
// fight is frozen with the pause service while it is explained.
#include <algorithm>
#include <cmath>
#include <string>

#include "engine/anim/Animator.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/host/Host.h"
#include "engine/input/Input.h"
#include "engine/math/Mathf.h"
#include "engine/physics/Collider.h"
#include "engine/sprite/BaseSprite.h"
#include "game/angler/FishRangeBox.h"
#include "game/angler/LureAction.h"
#include "game/angler/PlayerManager.h"
#include "game/core/GameManager.h"
#include "game/core/Utility.h"
#include "game/core/save/SaveData_PlayerData.h"
#include "game/core/tables/TutorialInitTbl.h"
#include "game/core/types/Tarn3Define.h"
#include "game/device/AppInfo.h"
#include "game/fish/FishManager.h"
#include "game/hud/CommonGUI.h"
#include "game/hud/InGameGUIManager.h"
#include "game/hud/VirtualPad.h"
#include "game/language/AutoTextSetter.h"
#include "game/language/LanguageManager.h"
#include "game/outing/Boat.h"
#include "game/outing/BoatManager.h"
#include "game/outing/StageCameraManager.h"
#include "game/screen/AutoScaleSpriteXY.h"
#include "game/screen/PauseManager.h"
#include "game/sound/SoundManager.h"

namespace tarn {

namespace {
using Main = InGameGUIManager::TutorialMainState;
using Sub = InGameGUIManager::TutorialSubState;

void TutorialShow(const eng::Ref<eng::GameObject>& go, bool shown) {
    if (go) go->SetActive(shown);
}
bool TutorialShown(const eng::Ref<eng::GameObject>& go) {
    return go && go->activeSelf();
}
void TutorialSE(const char* name) {
    if (SoundManager::IsCreateAlive()) SoundManager::Instance()->PlaySE(name);
}
eng::Vector2 TutorialResolutionScale() {
    if (AppInfo::IsCreateAlive()) return AppInfo::Instance()->ResolutionScale();
    return {1.0f, 1.0f};
}
// Falls back to a default record when the table is missing, so the steps still run. With an empty
// route, for instance, TutorialMoveStart ends at once.
TutorialInitTbl::TutorialInit TutorialRecord() {
    const TutorialInitTbl* tbl = GameManager::Instance()->TutorialInit();
    return tbl ? tbl->getTutorialInit() : TutorialInitTbl::TutorialInit{};
}
Player* TutorialPlayer() {
    return PlayerManager::IsCreateAlive() ? PlayerManager::Instance()->Player() : nullptr;
}
Boat* TutorialBoat() {
    return BoatManager::IsCreateAlive() ? BoatManager::Instance()->getBoat() : nullptr;
}
VirtualPad* TutorialPad() {
    return VirtualPad::Find();
}
PauseManager* TutorialPause() {
    return PauseManager::Find();
}
// The steps between splashdown and the wait for the bite repeat this on their updates.
// TutorialLureActionStart2 calls it once as it opens and then leaves the fish alone, since that
// step waits for one to be hooked.
void TutorialNoBite() {
    if (FishManager::IsCreateAlive()) FishManager::Instance()->timeUpInit(false);
}
// The yaw, in degrees, of the flat direction from one point to another.
float TutorialYaw(const eng::Vector3& from, const eng::Vector3& to) {
    // Zero points along +z and 90 along +x, and height is ignored: from the origin to (10, 0, 0)
    // the result is 90.
    return std::atan2(to.x - from.x, to.z - from.z) * eng::Mathf::Rad2Deg;
}
}  // namespace

// ------------------------------------------------------------------ taps, windows and the skip

void InGameGUIManager::TouchFilter() {
    TutorialSE("seButton");
    // The click sounds for every touch of the filter, but it moves the lesson on only while the
    // step counts taps.
    if (!mTouchFilterFlag) return;
    TutorialCountUp();
}

void InGameGUIManager::TutorialCountUp() {
    // The counter indexes the window table, so it stops at TutorialWindowCounterMax. At that cap a
    // tap no longer changes the number, and the flag on the next line is what still reports it.
    mTutorialStateNum = std::min(mTutorialStateNum + 1, TutorialWindowCounterMax);
    mTutorialTapSinceWindow = true;
}

bool InGameGUIManager::TutorialTapped() const {
    // Compares against the snapshot taken when the step's window was set up. The scripted exits
    // that call TutorialCountUp look just like a tap here.
    return mTutorialStateNum != mTutorialStateNumOld || mTutorialTapSinceWindow;
}

void InGameGUIManager::SkipTutorial() {
    TutorialSE("seButton");
    // The filter is taken away while the question is open, so answering it cannot count as a tap
    // on the lesson. TouchNoButton brings it back only if the current step was counting.
    TutorialShow(mTouchFilter, false);
    TutorialShow(mSkipConfirmationGUI, true);
}

void InGameGUIManager::TouchYesButton() {
    TutorialSE("seButton");
    GameManager* gm = GameManager::Instance();
    // Marked and saved before the scene change is asked for, so a skipped lesson is recorded in
    // the same way as a finished one in TutorialEnd.
    gm->PlayerData().FirstStart(true);
    gm->Save();
    gm->LoadNextScene("MainMenu");
    if (gm->StartPlaceTutorialFlag) {
        gm->StartTutorialFlag = false;
        eng::Host::Analytics().LogEvent("First", "TutorialCancel", "Label", 0);
    }
    // The scene is going; the lesson stops with it.
    gm->IsTutorialStartFlag = false;
}

void InGameGUIManager::TouchNoButton() {
    TutorialSE("seCancel");
    if (mTouchFilterFlag) TutorialShow(mTouchFilter, true);
    TutorialShow(mSkipConfirmationGUI, false);
}

void InGameGUIManager::SetActiveTextUpWindow(bool active) {
    TutorialShow(mTextUpWindow, active);
}
void InGameGUIManager::SetActiveTextUnderWindow(bool active) {
    TutorialShow(mTextUnderWindow, active);
}

namespace {
// The steps whose control or gauge sits where the counter's window would open: the stick, STAND,
// CAST and the action buttons along the bottom move it up, the fight's gauges along the top move it
// down. The others keep their window's own height.
enum class WindowBand { Own, High, Low };
WindowBand TutorialWindowBand(int step) {
    switch (Main(step)) {
        case Main::TutorialHandleActive:
        case Main::TutorialMoveStart:
        case Main::TutorialTouchFishing:
        case Main::TutorialCastingPointSelect:
        case Main::TutorialCastingPoint:
        case Main::TutorialLureActioLevel:
            return WindowBand::High;
        case Main::TutorialTouchReelPerfect:
        case Main::TutorialHook:
        case Main::TutorialHook2:
            return WindowBand::Low;
        default:
            return WindowBand::Own;
    }
}
}  // namespace

void InGameGUIManager::TutorialPlaceWindow(eng::GameObject* window, bool upper) const {
    if (!window) return;
    const WindowBand band = TutorialWindowBand(mTutorialMainState);
    // The step's band overrides the window's own side: even the lower window opens high while the
    // player has to reach a button along the bottom.
    const bool high = band == WindowBand::Own ? upper : band == WindowBand::High;
    // Scaled as the layer's parts are, from the design screen to this one.
    eng::Transform* parent = window->transform()->parent();
    // The local position is multiplied by the parent's scale on its way to the screen, so that
    // scale is divided out here. A height of 200 at resolution scale 1.5 under a parent scaled 0.5
    // becomes 600 locally, which is 300 on screen. A scale of zero is replaced by 1 to avoid
    // dividing by it.
    const float parentY = parent && parent->lossyScale().y != 0.0f ? parent->lossyScale().y : 1.0f;
    eng::Vector3 p = window->transform()->localPosition();
    p.y = (high ? TutorialWindowHighY : TutorialWindowLowY) * Utility::GetResolutionScale().y / parentY;
    window->transform()->set_localPosition(p);
}

// Opens and closes the upper window, and in both cases takes a new tap baseline and sets the
// sub-state to update. A caller that closes a window and wants to leave the step must therefore
// call this first and set the next sub-state afterwards, or the step would keep running.
void InGameGUIManager::SubInitializeUpWindow(bool flag) {
    if (flag) TutorialPlaceWindow(mTextUpWindow.Get(), true);
    TutorialShow(mTextUpWindow, flag);
    // A text number outside the table leaves both the displayed text and mTutorialShownText as
    // they were.
    if (mTouchTutorialTextNum >= 0 && mTouchTutorialTextNum <= Tarn3Define::TutorialTextNumMax) {
        mTutorialShownText =
            AutoTextSetter::LocalizedPath(TutorialTextPath, mTouchTutorialTextNum, 2, true, true);
        if (AutoTextSetter* text = mTutorialUpText.Get())
            text->LoadText(mTouchTutorialTextNum, TutorialTextPath);
    }
    if (AutoTextSetter* text = mTutorialUpText.Get()) text->gameObject()->SetActive(flag);
    // This snapshot serves twice: TutorialTapped compares against it, and TutorialCloseOldWindow
    // uses it to find which window was opened.
    mTutorialStateNumOld = mTutorialStateNum;
    mTutorialTapSinceWindow = false;
    // By default the filter follows the window. Steps that want something else call TutorialTaps
    // after opening the window, and calling it earlier would be undone here.
    TutorialShow(mTouchFilter, flag);
    mTutorialSubState = Sub::TutorialSubUpdate;
}

// The lower counterpart of SubInitializeUpWindow, with the same bookkeeping and the same demand on
// the order of calls. It differs in the window and text it drives and in opening low unless the
// step's band says otherwise.
void InGameGUIManager::SubInitializeUnderWindow(bool flag) {
    if (flag) TutorialPlaceWindow(mTextUnderWindow.Get(), false);
    TutorialShow(mTextUnderWindow, flag);
    if (mTouchTutorialTextNum >= 0 && mTouchTutorialTextNum <= Tarn3Define::TutorialTextNumMax) {
        mTutorialShownText =
            AutoTextSetter::LocalizedPath(TutorialTextPath, mTouchTutorialTextNum, 2, true, true);
        if (AutoTextSetter* text = mTutorialUnderText.Get())
            text->LoadText(mTouchTutorialTextNum, TutorialTextPath);
    }
    if (AutoTextSetter* text = mTutorialUnderText.Get()) text->gameObject()->SetActive(flag);
    mTutorialStateNumOld = mTutorialStateNum;
    mTutorialTapSinceWindow = false;
    TutorialShow(mTouchFilter, flag);
    mTutorialSubState = Sub::TutorialSubUpdate;
}

void InGameGUIManager::TutorialStepWindow(bool flag) {
    // The current counter decides between the upper and the lower window. Passing false from a
    // step's init opens no window, yet it still takes the tap baseline and moves the step to its
    // update phase.
    const int i = std::clamp(mTutorialStateNum, 0, TutorialWindowCounterMax);
    if (Tarn3Define::IsTutorialActiveWindow[i])
        SubInitializeUpWindow(flag);
    else
        SubInitializeUnderWindow(flag);
}

void InGameGUIManager::TutorialCloseOldWindow() {
    // After a tap the counter is already one ahead of the open window. A window opened at 5 has
    // the snapshot 5 while the counter reads 6, so closing by the counter could address the wrong
    // one of the two.
    const int i = std::clamp(mTutorialStateNumOld, 0, TutorialWindowCounterMax);
    if (Tarn3Define::IsTutorialActiveWindow[i])
        SubInitializeUpWindow(false);
    else
        SubInitializeUnderWindow(false);
}

void InGameGUIManager::TutorialAdvance(bool nextText) {
    // The text number advances separately from the tap counter. Steps that showed no text of their
    // own pass false, so the next explanation is not skipped.
    mTutorialSubState = Sub::TutorialSubNext;
    if (nextText) ++mTouchTutorialTextNum;
}

void InGameGUIManager::TutorialTaps(bool counted) {
    // The flag and the filter object are set together here but are separate states. The flag alone
    // decides whether a touch counts, and it tells TouchNoButton whether to show the filter again.
    mTouchFilterFlag = counted;
    TutorialShow(mTouchFilter, counted);
}

void InGameGUIManager::TutorialSkipHeight(int i) {
    // An unknown screen height falls back to OriginalHeight, which leaves the table value
    // unscaled. On a screen twice that height the value doubles.
    const float nativeY = AppInfo::IsCreateAlive() ? AppInfo::Instance()->NativeResolution().y : 0.0f;
    const float height = nativeY > 0.0f ? nativeY : Tarn3Define::OriginalHeight;
    mTutorialSkipButtonY = height / Tarn3Define::OriginalHeight * Tarn3Define::SkipButtonPosY[i];
    if (eng::GameObject* skip = mSkipButton.Get()) {
        eng::Vector3 p = skip->transform()->localPosition();
        p.y = mTutorialSkipButtonY;
        skip->transform()->set_localPosition(p);
    }
}

void InGameGUIManager::TutorialInstruction(const char* which) {
    TutorialShow(mInstructionFream, true);
    if (AutoTextSetter* text = mInstructionText.Get()) {
        text->gameObject()->SetActive(true);
        // The key is appended to the common path, so "casting" and "action" pick different texts.
        // If no text is found, the label keeps what it showed before.
        if (auto s = AutoTextSetter::GetLocalizationText(
                std::string(Tarn3Define::InstructionTextPass) + which, 0, 0, false, false))
            text->SetText(*s);
    }
}

void InGameGUIManager::TutorialTitle(const char* stem) {
    TutorialShow(mTitle, true);
    // Japanese gets its own picture and every other language shares the English one: "tu_title_01"
    // becomes "tu_title_01_jp" or "tu_title_01_en".
    const std::string name = std::string(stem) + (LanguageManager::Instance().IsJapanese() ? "_jp" : "_en");
    if (eng::BaseSprite* sprite = mTitleSprite.Get()) sprite->SetSprite(name);
}

void InGameGUIManager::ArrowPositionSet(const eng::Vector2& left, const eng::Vector2& right) {
    const eng::Vector2 scale = TutorialResolutionScale();
    auto place = [&](eng::GameObject* parent, const eng::Vector2& at) {
        if (!parent) return;
        eng::Vector3 p = parent->transform()->localPosition();
        parent->transform()->set_localPosition({at.x * scale.x, at.y * scale.y, p.z});
    };
    place(ArrowParent0.Get(), left);
    // A right position of (0, 0) means that the step uses one arrow, so the second is hidden. That
    // point can therefore not serve as a real place for the second arrow.
    if (right.x == 0.0f && right.y == 0.0f) {
        TutorialShow(mArrow1, false);
    } else {
        place(ArrowParent1.Get(), right);
    }
}

namespace {
// Shows the arrow and starts its bounce. It points down, or up under a parent turned upside down;
// a sideways arrow points left, at a gauge with no room above or below it, and its parent is turned
// on its side so that the bounce runs along the arrow (sprites are drawn unturned, so the picture is
// its own).
void TutorialArrow(const eng::Ref<eng::GameObject>& parent, const eng::Ref<eng::GameObject>& arrow,
                   const char* animation, bool sideways = false) {
    TutorialShow(arrow, true);
    eng::GameObject* p = parent.Get();
    if (p) {
        eng::Vector3 euler = p->transform()->localEulerAngles();
        // Written on every call, so the sideways turn made for the hook gauge does not stay on the
        // parent for the next step's arrow.
        euler.z = sideways ? -90.0f : 0.0f;
        p->transform()->set_localEulerAngles(euler);
    }
    if (eng::GameObject* a = arrow.Get())
        if (eng::BaseSprite* sprite = a->GetComponent<eng::BaseSprite>()) {
            // The flip lives in the sign of the parent's y scale and not in a flag, so an arrow
            // shown again after TutorialFlipArrow still gets the matching picture.
            const bool upsideDown = p && p->transform()->localScale().y < 0.0f;
            sprite->SetSprite(sideways ? "tu_arrow_left" : upsideDown ? "tu_arrow_up" : "tu_arrow");
        }
    if (p)
        if (eng::Animator* animator = p->GetComponent<eng::Animator>()) animator->Play(animation);
}
void TutorialFlipArrow(const eng::Ref<eng::GameObject>& parent, const eng::Ref<eng::GameObject>& arrow) {
    eng::GameObject* p = parent.Get();
    if (!p) return;
    eng::Vector3 s = p->transform()->localScale();
    // Each call turns the arrow over from its present state. TutorialSonarActive flips it and
    // TutorialTouchFishing flips it back, so the two calls must stay paired or the later arrows
    // would point the wrong way.
    s.y = -s.y;
    p->transform()->set_localScale(s);
    // Sprites are drawn unmirrored, so the upside-down arrow has a picture of its own.
    if (eng::GameObject* a = arrow.Get())
        if (eng::BaseSprite* sprite = a->GetComponent<eng::BaseSprite>())
            sprite->SetSprite(s.y < 0.0f ? "tu_arrow_up" : "tu_arrow");
}
void TutorialFinger(const eng::Ref<eng::GameObject>& finger, const TutorialInitTbl::TutorialInit& t) {
    eng::GameObject* icon = finger.Get();
    VirtualPad* pad = TutorialPad();
    if (!icon || !pad) return;
    const eng::Vector2 scale = TutorialResolutionScale();
    const eng::Vector3 key = pad->getAnalogKeyPoint();
    const eng::Vector3 p = icon->transform()->localPosition();
    // Keeps the finger on the moving stick, which is why the steps call this from their updates.
    // Only the offset is scaled: 30 at a scale of 2 puts the finger 60 from the key point. The
    // icon keeps its own depth.
    icon->transform()->set_localPosition(
        {key.x + scale.x * t.FingerOffsetX, key.y + scale.y * t.FingerOffsetY, p.z});
}
}  // namespace

// Makes a button answer to the whole screen and hands its normal box back through size and center.
// The caller must keep those values and the returned box for RestoreButton. A missing button
// returns null and leaves both outputs untouched.
eng::BoxCollider* InGameGUIManager::EnlargeButton(eng::GameObject* button, bool autoScaled,
                                                  eng::Vector3& size, eng::Vector3& center) {
    if (!button) return nullptr;
    eng::BoxCollider* box = button->GetComponent<eng::BoxCollider>();
    if (!box) {
        // A button hit by its sprite's bounds gets a box of those bounds first.
        box = button->AddComponent<eng::BoxCollider>();
        if (eng::BaseSprite* sprite = button->GetComponent<eng::BaseSprite>()) {
            const eng::SpriteBounds b = sprite->GetBounds();
            box->set_size({b.size.x, b.size.y, 0.2f});
            box->set_center(b.center);
        }
    }
    eng::Vector3 s = box->size();
    if (autoScaled)
        if (AutoScaleSpriteXY* auto_ = button->GetComponent<AutoScaleSpriteXY>()) {
            // The size handed back includes the sprite's automatic scaling: a 100 by 50 box under
            // a scale of 1.5 is reported as 150 by 75.
            s.x *= auto_->Scale().x;
            s.y *= auto_->Scale().y;
        }
    size = {s.x, s.y, 0.2f};
    center = box->center();
    box->set_size(size);
    // Any touch on the screen hits the button while it is shown.
    box->set_size({100000.0f, 1000000.0f, 0.2f});
    return box;
}

// Undoes EnlargeButton with the values it handed out. Until this runs, the button goes on taking
// touches meant for other controls, so each step that enlarges one restores it on its exit. A null
// box is ignored.
void InGameGUIManager::RestoreButton(eng::BoxCollider* box, const eng::Vector3& size,
                                     const eng::Vector3& center) {
    if (!box) return;
    box->set_size(size);
    box->set_center(center);
}

void InGameGUIManager::TutorialStandUp() {
    // castingCoroutine calls this when the player stands up. The count it adds is what
    // TutorialTouchFishing is waiting for, as that step has ordinary taps switched off.
    if (GameManager::Instance()->GameStatus() != GameManager::GameStatusNum::Tutorial) return;
    RestoreButton(mFishingButtonBoxCollider.Get(), mFishingButtonInitialColliderSize,
                  mFishingButtonInitialColliderCenter);
    TutorialCountUp();
}

// ------------------------------------------------------------------ HUD groups the steps switch

void InGameGUIManager::InitializeFishWindow() {
    // Empties the HUD at the first step so that the later steps can bring the controls in as they
    // explain them: the pad first, then the sonar, then the fishing button.
    for (auto* part : {&mVirtualPad, &mPauseButton, &mItemEffectEnd, &mFishingButton, &mCastingButton,
                       &mMinMap, &mSonar, &mItemButton, &mTime, &mBackBoatButton})
        TutorialShow(*part, false);
    TutorialShow(m_EquipWindow, false);
}

void InGameGUIManager::InitializeRetrieveWindow() {
    // The line length is on this list too, so the steps that want it visible show it again after
    // the call.
    for (auto* part :
         {&mTime, &mBackCastingButton, &mActionButton, &mAppealFream, &mCameraController, &mLineLength})
        TutorialShow(*part, false);
}

void InGameGUIManager::DrawReelButton(bool shown) {
    for (auto* part : {&mReelButton, &mReelButtonEmissionIcon, &mReelButtonEmission})
        TutorialShow(*part, shown);
}

void InGameGUIManager::DrawFishLifeGauge(bool shown) {
    for (auto* part : {&mFishLifeGaugeFrame, &mFishLifeGauge, &mFishLifeGaugeIcon})
        TutorialShow(*part, shown);
}

void InGameGUIManager::DrawTensionGauge(bool shown) {
    for (auto* part : {&mTensionGaugeFream, &mTensionGauge, &mTensionGaugeHook, &mTensionGaugeOverLay})
        TutorialShow(*part, shown);
}

void InGameGUIManager::DrawTutorialLanding() {
    // Hides the reward lines and the next button, whatever the name suggests. TutorialFishing
    // repeats it on each update, so parts that come up in the meantime are hidden again.
    for (auto* part : {&mExpText, &mExpNum, &mExpLine, &mCoinIcon, &mCoinNum, &mCoinLine, &mNextButton})
        TutorialShow(*part, false);
}

void InGameGUIManager::TutorialEquipLure(int type) {
    if (Player* player = TutorialPlayer()) player->CurrentEquipBassLure = type;
    if (FishRangeBox* box = eng::FindObjectOfType<FishRangeBox>()) {
        box->changeBox();
        box->setPhaseWait();
    }
}

// Registers what has to stand still and then starts the pause, so that the fight holds its pose
// while the windows explain it. Without a pause service nothing is frozen and the steps go on.
void InGameGUIManager::TutorialFreezeFight() {
    PauseManager* pause = TutorialPause();
    if (!pause) return;
    if (FishManager::IsCreateAlive())
        if (eng::GameObject* fish = FishManager::Instance()->FightFish())
            pause->addParentObject(fish, "Fish");
    if (StageCameraManager::IsCreateAlive()) {
        StageCameraManager* cameras = StageCameraManager::Instance();
        // The underwater camera is frozen only while it is the active one. Its "FogOnCamera" part
        // is listed as an exception to the pause.
        if (cameras->IsCameraActive(StageCameraManager::CameraType::UnderwaterFightCamera))
            if (CameraBase* camera =
                    cameras->GetCameraBase(StageCameraManager::CameraType::UnderwaterFightCamera)) {
                pause->addParentObject(camera->gameObject(), "UnderwaterFightCamera");
                pause->addNotObject(camera->gameObject(), "FogOnCamera");
            }
    }
    pause->startPause();
}

void InGameGUIManager::TutorialWidenFreeze() {
    PauseManager* pause = TutorialPause();
    if (!pause) return;
    // The running freeze is ended and begun again so that the new parts are registered before
    // startPause. Only parts visible at this moment are added.
    pause->endPause();
    auto add = [&](const eng::Ref<eng::GameObject>& part, const char* name) {
        if (TutorialShown(part)) pause->addParentObject(part.Get(), name);
    };
    add(mEvaluation, "Evaluation");
    add(mComboUI, "ComboUI");
    add(mReelRotation, "ReelRotation");
    if (CommonGUI::IsCreateAlive())
        if (eng::GameObject* common = CommonGUI::Instance()->gameObject(); common && common->activeSelf())
            pause->addParentObject(common, "CommonGUI");
    pause->startPause();
}

void InGameGUIManager::TutorialEnd() {
    // The sequencer stays on the last step in its closing phase, so without this flag each further
    // update would save and load the menu again.
    mTutorialFinished = true;
    TutorialTaps(false);
    GameManager* gm = GameManager::Instance();
    if (gm->StartPlaceTutorialFlag) {
        gm->StartTutorialFlag = false;
        eng::Host::Analytics().LogEvent("First", "TutorialComplete", "Label", 0);
    }
    gm->PlayerData().FirstStart(true);
    gm->Save();
    gm->LoadNextScene("MainMenu");
    gm->IsTutorialStartFlag = false;
}

// ------------------------------------------------------------------ the sequencer

void InGameGUIManager::TutorialUpDate() {
    // Runs one phase of one step per call: init, then update until the exit holds, then next,
    // which selects the following step. A step therefore takes at least three calls. The change
    // from init to update is made inside the window helpers, so every init case has to call
    // TutorialStepWindow, even with false; a case without it would run its init again on each
    // call.
    const int step = mTutorialMainState;
    if (mTutorialFinished || step < 0 || step > int(Main::TutorialEnd)) return;
    switch (mTutorialSubState) {
        case Sub::TutorialSubInit:
            TutorialStepInit(step);
            break;
        case Sub::TutorialSubUpdate:
            TutorialStepUpdate(step);
            break;
        case Sub::TutorialSubNext:
            TutorialStepNext(step);
            // The last step ends the lesson and stays where it is.
            if (step < int(Main::TutorialEnd)) {
                ++mTutorialMainState;
                mTutorialSubState = Sub::TutorialSubInit;
            }
            break;
    }
}

void InGameGUIManager::TutorialStepInit(int step) {
    const TutorialInitTbl::TutorialInit t = TutorialRecord();
    GameManager* gm = GameManager::Instance();
    switch (Main(step)) {
        case Main::TutorialStart:
            TutorialStepWindow(true);
            InitializeFishWindow();
            TutorialShow(mSkipButton, true);
            gm->StartTutorialFlag = true;
            break;
        case Main::TutorialHandleActive:
            TutorialStepWindow(true);
            TutorialShow(mTitleFream, true);
            TutorialSkipHeight(1);
            TutorialShow(mVirtualPad, true);
            ArrowPositionSet(t.ArrowPosition_Handle, {});
            TutorialArrow(ArrowParent0, mArrow0, "default");
            TutorialShow(mTitle, true);
            break;
        case Main::TutorialSonarActive:
            TutorialStepWindow(true);
            TutorialShow(mSonar, true);
            ArrowPositionSet(t.ArrowPosition_Sonar, {});
            TutorialArrow(ArrowParent0, mArrow0, "sonar");
            TutorialFlipArrow(ArrowParent0, mArrow0);
            break;
        case Main::TutorialMoveStart: {
            TutorialStepWindow(true);
            TutorialShow(mUnderTextFishIcon, false);
            TutorialShow(mFingerIcon, true);
            TutorialShow(mTitle, true);
            // This step ends when the boat has covered its route, so touches on the screen must
            // not count.
            TutorialTaps(false);
            mCountCheckPoint = 0;
            Boat* boat = TutorialBoat();
            // For the first leg the reference is the boat's present heading; on later legs it is
            // the bearing taken at the checkpoint just passed.
            nextAngle = boat ? boat->transform()->eulerAngles().y : 0.0f;
            break;
        }
        case Main::TutorialTouchFishing:
            TutorialStepWindow(true);
            TutorialTitle("tu_title_01");
            mFishingButtonBoxCollider =
                EnlargeButton(mFishingButton.Get(), true, mFishingButtonInitialColliderSize,
                              mFishingButtonInitialColliderCenter);
            TutorialFlipArrow(ArrowParent0, mArrow0);
            ArrowPositionSet(t.ArrowPosition_FishingButton, {});
            TutorialShow(mArrow0, false);
            TutorialTaps(false);
            TutorialShow(m_EquipWindow, false);
            // Starts the wait in the update afresh: first the boat must slow down, then a short
            // delay runs, and only then does the button appear.
            mTutorialStopBoatFlag = false;
            mTutorialStopBoatEnd = false;
            mTutorialStopBoatTime = 0.0f;
            break;
        case Main::TutorialUnderwaterCamera:
            TutorialStepWindow(true);
            TutorialShow(mCastingItemButton, false);
            break;
        case Main::TutorialLureSelect: {
            TutorialStepWindow(true);
            TutorialShow(m_EquipWindow, true);
            TutorialShow(mCastingItemButton, false);
            // Five lures take turns, so the start is held to 0 to 4. The running time starts at
            // the same value: a start of 3 gives a time of 3.0, which reads back as index 3 and
            // causes no change on the first update.
            const int first = std::clamp(t.StartLureIconPoint, 0, 4);
            countChangeLureTime = float(first);
            countChangeLureNum = first;
            TutorialEquipLure(Tarn3Define::TutorialLureChangeNum[first]);
            break;
        }
        case Main::TutorialCastingPointSelect:
            TutorialStepWindow(true);
            TutorialShow(mFingerIcon, true);
            ArrowPositionSet(t.ArrowPosition_AnalogKey, {});
            TutorialArrow(ArrowParent0, mArrow0, "default");
            break;
        case Main::TutorialCastingPoint:
            TutorialStepWindow(true);
            TutorialShow(mCastingButton, true);
            TutorialShow(mTitleFream, true);
            ArrowPositionSet(t.ArrowPosition_CastingButton, {});
            TutorialArrow(ArrowParent0, mArrow0, "default");
            TutorialShow(mPauseButton, false);
            break;
        case Main::TutorialCastingStandby:
            TutorialStepWindow(false);
            TutorialShow(mCastingButton, true);
            TutorialShow(mTitleFream, true);
            TutorialTaps(false);
            TutorialShow(mArrow0, true);
            TutorialInstruction("casting");
            TutorialSkipHeight(2);
            TutorialCastingFlag = true;
            break;
        case Main::TutorialCastingEnd:
            TutorialStepWindow(true);
            InitializeRetrieveWindow();
            TutorialShow(mLineLength, true);
            TutorialShow(mArrow0, false);
            TutorialShow(mArrow1, false);
            TutorialShow(mCameraController, false);
            break;
        case Main::TutorialLureActionStandby:
            TutorialStepWindow(true);
            InitializeRetrieveWindow();
            TutorialShow(mLineLength, true);
            TutorialShow(mActionButton, true);
            if (CommonGUI::IsCreateAlive())
                CommonGUI::Instance()->changeButton(CommonGUI::ButtonType::CameraController);
            ArrowPositionSet(t.ArrowPosition_ActionButton, {});
            TutorialArrow(ArrowParent0, mArrow0, "default");
            // The whole screen acts as the twitch button here. Taps are not counted, and the step
            // leaves when IsActionStart1 is raised.
            mTwitchButtonBoxCollider =
                EnlargeButton(mTwitchButton.Get(), true, mTwitchButtonInitialColliderSize,
                              mTwitchButtonInitialColliderCenter);
            TutorialTaps(false);
            break;
        case Main::TutorialLureActionStart:
            TutorialStepWindow(false);
            TutorialShow(mAppealFream, true);
            TutorialTaps(false);
            break;
        case Main::TutorialLureActionEnd:
        case Main::TutorialLureActioLevel:
            TutorialStepWindow(true);
            TutorialShow(mAppealFream, true);
            TutorialTaps(true);
            break;
        case Main::TutorialLureActionStandby2:
            TutorialStepWindow(true);
            break;
        case Main::TutorialLureActionStart2:
            TutorialStepWindow(false);
            TutorialInstruction("action");
            TutorialSkipHeight(2);
            // Gives back what TutorialLureActionStart set to false when it ended. Reeling stays
            // off in the explanations between the two steps.
            if (Player* player = TutorialPlayer()) player->ReelIn = true;
            TutorialTaps(false);
            // More than one finger is allowed while the player works the lure freely.
            // TutorialFishOn turns this off for the explanations, and TutorialFishingFree turns it
            // on again.
            eng::Input::set_multiTouchEnabled(true);
            TutorialNoBite();
            break;
        case Main::TutorialFishOn:
            TutorialStepWindow(true);
            // The fight stands still from here until TutorialRod is tidied up. TutorialTouchReel
            // widens the freeze on the way.
            TutorialFreezeFight();
            TutorialTaps(true);
            DrawReelButton(false);
            TutorialShow(mRodButton, false);
            TutorialTitle("tu_title_03");
            TutorialShow(mInstructionFream, false);
            eng::Input::set_multiTouchEnabled(false);
            TutorialSkipHeight(1);
            SetRodEffectFlag(RodEffectFlag::RodEffectOff);
            break;
        case Main::TutorialTouchReelStandby:
            TutorialStepWindow(true);
            TutorialTaps(false);
            DrawReelButton(true);
            TutorialShow(mRodButton, true);
            // The reel button's own box is taken as it is, without the sprite's automatic scaling
            // that the fishing and twitch buttons use.
            mReelButtonBoxCollider = EnlargeButton(mReelButton.Get(), false, mReelButtonInitialColliderSize,
                                                   mReelButtonInitialColliderCenter);
            ArrowPositionSet(t.ArrowPosition_ReelButton, {});
            TutorialArrow(ArrowParent0, mArrow0, "default");
            break;
        case Main::TutorialTouchReel:
            TutorialStepWindow(false);
            TutorialTaps(false);
            TutorialShow(mRodButton, true);
            DrawFishLifeGauge(true);
            // Cleared before the update starts waiting for it; a value left over from earlier
            // would end the step at once.
            mTutorialScaleAnimationEnd = false;
            break;
        case Main::TutorialTouchReelPerfect:
            TutorialStepWindow(true);
            TutorialTaps(true);
            ArrowPositionSet(t.ArrowPosition_Perfect, {});
            TutorialArrow(ArrowParent0, mArrow0, "default");
            break;
        case Main::TutorialHook:
        case Main::TutorialHook2:
            TutorialStepWindow(true);
            TutorialTaps(true);
            ArrowPositionSet(t.ArrowPosition_Hook, {});
            // The hook gauge runs along the top edge, over the fish's life: the arrow points at it
            // from its right end.
            TutorialArrow(ArrowParent0, mArrow0, "default", true);
            DrawTensionGauge(true);
            break;
        case Main::TutorialRod:
            TutorialStepWindow(true);
            TutorialTaps(true);
            ArrowPositionSet(t.ArrowPosition_Rod_Left, t.ArrowPosition_Rod_Right);
            TutorialArrow(ArrowParent0, mArrow0, "default");
            TutorialArrow(ArrowParent1, mArrow1, "default");
            TutorialShow(mRodButton, true);
            SetRodEffectFlag(RodEffectFlag::RodEffectOn);
            break;
        case Main::TutorialJanp:
            TutorialStepWindow(false);
            TutorialTaps(false);
            SetRodEffectFlag(RodEffectFlag::RodEffectOff);
            break;
        case Main::TutorialJanpPause:
            TutorialStepWindow(true);
            TutorialTaps(true);
            ArrowPositionSet(t.ArrowPosition_JumpRod_Left, t.ArrowPosition_JumpRod_Right);
            TutorialArrow(ArrowParent0, mArrow0, "default");
            TutorialArrow(ArrowParent1, mArrow1, "default");
            break;
        case Main::TutorialFishingStandby:
            TutorialStepWindow(false);
            TutorialTaps(true);
            break;
        case Main::TutorialFishingFree:
            TutorialStepWindow(true);
            TutorialTaps(true);
            // The reel button was disabled when TutorialTouchReelStandby ended, so that it could
            // not be used during the explanations. The free fight needs it back.
            if (eng::BoxCollider* box = mReelButtonBoxCollider.Get()) box->set_enabled(true);
            eng::Input::set_multiTouchEnabled(true);
            break;
        case Main::TutorialFishing:
            TutorialStepWindow(false);
            TutorialTaps(false);
            TutorialInstruction("fight");
            TutorialSkipHeight(2);
            break;
        case Main::TutorialLanding:
            TutorialStepWindow(true);
            TutorialTaps(true);
            TutorialShow(mInstructionFream, false);
            TutorialSkipHeight(1);
            break;
        case Main::TutorialEnd:
            TutorialStepWindow(true);
            TutorialTaps(true);
            break;
    }
}

void InGameGUIManager::TutorialStepUpdate(int step) {
    const TutorialInitTbl::TutorialInit t = TutorialRecord();
    switch (Main(step)) {
        case Main::TutorialStart:
            // Hidden again on each update and not just once in the init, so neither stays visible
            // if other code shows it during the greeting.
            TutorialShow(mFishingButton, false);
            TutorialShow(mSonar, false);
            if (TutorialTapped()) TutorialAdvance();
            break;
        case Main::TutorialHandleActive:
            TutorialShow(mSonar, false);
            if (TutorialTapped()) TutorialAdvance();
            break;
        case Main::TutorialSonarActive:
        case Main::TutorialCastingPoint:
        case Main::TutorialLureActionEnd:
        case Main::TutorialLureActioLevel:
        case Main::TutorialLureActionStandby2:
        case Main::TutorialTouchReelPerfect:
            if (Main(step) == Main::TutorialCastingPoint) TutorialShow(mPauseButton, false);
            // This range test relies on the enum's order, so moving these steps in the enum
            // changes which of them hold off the fish.
            if (Main(step) >= Main::TutorialLureActionEnd && Main(step) <= Main::TutorialLureActionStandby2)
                TutorialNoBite();
            if (TutorialTapped()) {
                if (Main(step) == Main::TutorialTouchReelPerfect) TutorialCloseOldWindow();
                TutorialAdvance();
            }
            break;
        case Main::TutorialMoveStart: {
            if (VirtualPad* pad = TutorialPad()) pad->AutoMoveStart();
            TutorialFinger(mFingerIcon, t);
            Boat* boat = TutorialBoat();
            const eng::Vector3 at = boat ? boat->transform()->position() : eng::Vector3{};
            const int points = int(t.RoutePoint.size());
            if (mCountCheckPoint >= points) {
                // A route without points has nothing to drive.
                TutorialShow(mUnderTextFishIcon, true);
                TutorialCountUp();
                TutorialAdvance();
                TutorialShow(m_EquipWindow, false);
                break;
            }
            const eng::Vector3 target = t.RoutePoint[size_t(mCountCheckPoint)];
            // Both bearings carry the same half turn, matching the boat's own heading, which
            // nextAngle starts from. From the origin to (10, 0, 0) the yaw is 90, so this gives
            // 270.
            nowAngle = TutorialYaw(at, target) + 180.0f;
            // Bearings read back in 0..360: the difference is taken the short way round.
            const float d = eng::Mathf::DeltaAngle(nextAngle, nowAngle);
            TutorialAnalogKeyPositionX = d > t.angle ? 0.25f : d < -t.angle ? -0.25f : 0.0f;
            TutorialAnalogKeyPositionY = 1.5f;
            const eng::Vector3 flat{target.x - at.x, 0.0f, target.z - at.z};
            // Arrival is measured on the flat, so a difference in height between the boat and the
            // route point cannot keep the checkpoint from being reached.
            if (std::sqrt(flat.x * flat.x + flat.z * flat.z) < t.NextStateLength) {
                ++mCountCheckPoint;
                if (mCountCheckPoint >= points) {
                    TutorialShow(mUnderTextFishIcon, true);
                    TutorialCountUp();
                    TutorialAdvance();
                    TutorialShow(m_EquipWindow, false);
                } else {
                    nextAngle = TutorialYaw(at, t.RoutePoint[size_t(mCountCheckPoint)]) + 180.0f;
                }
            }
            break;
        }
        case Main::TutorialTouchFishing: {
            TutorialShow(mPauseButton, false);
            TutorialShow(m_EquipWindow, false);
            Boat* boat = TutorialBoat();
            if (!mTutorialStopBoatFlag) {
                // A missing boat counts as stopped, otherwise the fishing button would never
                // appear and the lesson could not go on.
                if (!boat || boat->getSpeed() < 0.5f) {
                    mTutorialStopBoatFlag = true;
                    mTutorialStopBoatTime = 0.0f;
                }
            } else if (!mTutorialStopBoatEnd) {
                // Time is counted in thirtieths of a second, so the limit of 15 is half a second
                // at any frame rate.
                mTutorialStopBoatTime += 30.0f * eng::Time::deltaTime();
                if (mTutorialStopBoatTime >= 15.0f) {
                    mTutorialStopBoatEnd = true;
                    TutorialShow(mFishingButton, true);
                    TutorialArrow(ArrowParent0, mArrow0, "default");
                }
            }
            if (TutorialTapped()) TutorialAdvance();
            break;
        }
        case Main::TutorialUnderwaterCamera:
            TutorialShow(mPauseButton, false);
            if (TutorialTapped()) TutorialAdvance();
            break;
        case Main::TutorialLureSelect: {
            TutorialShow(mPauseButton, false);
            // The rate is lures per second and is kept from going negative, since a falling time
            // would lead to a negative index. At a rate of 2 a lure stays for half a second, and a
            // time of 5.4 wraps round to index 0.
            countChangeLureTime += std::max(0.0f, t.LureIconMoveTime) * eng::Time::deltaTime();
            const int n = int(std::fmod(countChangeLureTime, 5.0f));
            // The lure and its range box are changed only when the index moves, which spares a
            // search through the scene on every frame.
            if (n != countChangeLureNum) {
                countChangeLureNum = n;
                TutorialEquipLure(Tarn3Define::TutorialLureChangeNum[std::clamp(n, 0, 4)]);
            }
            if (TutorialTapped()) TutorialAdvance();
            break;
        }
        case Main::TutorialCastingPointSelect: {
            VirtualPad* pad = TutorialPad();
            if (pad) pad->AutoMoveCastingPoint();
            const float sx = TutorialResolutionScale().x;
            // The pad's flag picks the side, so the aim swings left and right as the flag changes.
            // Without a pad the value simply stays positive.
            TutorialAnalogKeyPositionX = sx * ((!pad || pad->AutoMoveCastAngleFlag()) ? 0.35f : -0.35f);
            TutorialFinger(mFingerIcon, t);
            for (auto* part : {&mItemButton, &mCastingItemButton, &mBackBoatButton, &mPauseButton})
                TutorialShow(*part, false);
            if (TutorialTapped()) TutorialAdvance();
            break;
        }
        case Main::TutorialCastingStandby: {
            TutorialShow(mPauseButton, false);
            Player* player = TutorialPlayer();
            // The splash ends this step, not a tap. The counter is still raised so that the next
            // step finds its window, while the text number stays because no text was shown here.
            if (player && player->IsSplashdown()) {
                TutorialCountUp();
                TutorialShow(m_TutorialGUI, true);
                TutorialShow(mArrow0, false);
                TutorialShow(mArrow1, false);
                TutorialTitle("tu_title_02");
                TutorialShow(mInstructionFream, false);
                TutorialSkipHeight(1);
                TutorialCastingFlag = false;
                TutorialAdvance(false);
            }
            break;
        }
        case Main::TutorialCastingEnd:
            TutorialShow(mCameraController, false);
            TutorialNoBite();
            if (TutorialTapped()) {
                TutorialCloseOldWindow();
                TutorialAdvance();
            }
            break;
        case Main::TutorialLureActionStandby:
            TutorialNoBite();
            if (IsActionStart1) {
                // Closed before the counter goes up, while the counter still names the open
                // window.
                TutorialStepWindow(false);
                TutorialCountUp();
                RestoreButton(mTwitchButtonBoxCollider.Get(), mTwitchButtonInitialColliderSize,
                              mTwitchButtonInitialColliderCenter);
                TutorialAdvance();
            }
            break;
        case Main::TutorialLureActionStart: {
            TutorialNoBite();
            PlayerManager* players = PlayerManager::Find();
            eng::GameObject* lure = players ? players->SummaryLure() : nullptr;
            LureAction* action = lure ? lure->GetComponent<LureAction>() : nullptr;
            // A missing player manager, lure or component just means that the step waits another
            // frame.
            if (action && action->getCurrentLureAction() == BassLure::ActionType::LeeRingAndPause) {
                TutorialCountUp();
                if (Player* player = TutorialPlayer()) player->ReelIn = false;
                TutorialAdvance(false);
            }
            break;
        }
        case Main::TutorialLureActionStart2:
            // Both conditions are needed: the fish-on message must be over and IsPerfect must be
            // set. Either one alone leaves the step waiting.
            if (IsFishOnMessageEnd && IsPerfect) {
                TutorialCountUp();
                TutorialAdvance(false);
            }
            break;
        case Main::TutorialFishOn:
            DrawReelButton(false);
            DrawFishLifeGauge(false);
            DrawTensionGauge(false);
            TutorialShow(mRodButton, false);
            if (TutorialTapped()) {
                TutorialCloseOldWindow();
                TutorialAdvance();
            }
            break;
        case Main::TutorialTouchReelStandby:
            if (IsReelIn) {
                if (eng::BoxCollider* box = mReelButtonBoxCollider.Get()) {
                    // The box gets its normal size back before it is disabled, so it is ready for
                    // use when TutorialFishingFree enables it again.
                    RestoreButton(box, mReelButtonInitialColliderSize, mReelButtonInitialColliderCenter);
                    box->set_enabled(false);
                }
                ++mTouchTutorialTextNum;
                TutorialShow(mArrow0, false);
                TutorialCountUp();
                // Only the filter object is shown, without switching on the counting, so a touch
                // here makes the click but does not move the lesson.
                TutorialShow(mTouchFilter, true);
                mTutorialSubState = Sub::TutorialSubNext;
            }
            break;
        case Main::TutorialTouchReel:
            if (mTutorialScaleAnimationEnd) {
                TutorialShow(mTouchFilter, true);
                TutorialCountUp();
                TutorialWidenFreeze();
                mTutorialSubState = Sub::TutorialSubNext;
            }
            break;
        case Main::TutorialHook:
        case Main::TutorialHook2:
            if (TutorialTapped()) {
                TutorialCloseOldWindow();
                TutorialAdvance();
            }
            break;
        case Main::TutorialRod:
        case Main::TutorialLanding:
            if (TutorialTapped()) TutorialAdvance();
            break;
        case Main::TutorialJanp:
            if (TutorialJumpPause) {
                // The jump was requested when TutorialRod ended. Once TutorialJumpPause is raised
                // the fight is held again, and the request is withdrawn so that it does not stay
                // set.
                if (PauseManager* pause = TutorialPause()) pause->startPause();
                TutorialJump = false;
                TutorialCountUp();
                mTutorialSubState = Sub::TutorialSubNext;
            }
            break;
        case Main::TutorialJanpPause:
            if (TutorialTapped()) {
                if (PauseManager* pause = TutorialPause()) pause->endPause();
                TutorialShow(mArrow0, false);
                TutorialShow(mArrow1, false);
                TutorialCloseOldWindow();
                TutorialAdvance();
            }
            break;
        case Main::TutorialFishingStandby:
            // TutorialJanpPause let the fight run on, and this waits until the jump is over before
            // holding it once more. The step began without a window, so its window is opened here.
            if (TutorialJumpEnd) {
                if (PauseManager* pause = TutorialPause()) pause->startPause();
                const int i = std::clamp(mTutorialStateNumOld, 0, TutorialWindowCounterMax);
                if (Tarn3Define::IsTutorialActiveWindow[i])
                    SubInitializeUpWindow(true);
                else
                    SubInitializeUnderWindow(true);
                // Must come after the window is opened, because opening it sets the sub-state back
                // to update.
                mTutorialSubState = Sub::TutorialSubNext;
            }
            break;
        case Main::TutorialFishingFree:
            if (TutorialTapped()) {
                // Ends the pause that TutorialFishingStandby began; from here the player fights
                // the fish without interruption.
                if (PauseManager* pause = TutorialPause()) pause->endPause();
                TutorialStepWindow(false);
                SetRodEffectFlag(RodEffectFlag::RodEffectDefault);
                IsTutorialFishing = true;
                IsActionStart1 = true;
                TutorialAdvance();
            }
            break;
        case Main::TutorialFishing:
            DrawTutorialLanding();
            if (TutorialLanding) TutorialAdvance(false);
            break;
        case Main::TutorialEnd:
            // The sub-state is set directly here, so the text number does not advance past the
            // lesson's last text.
            if (TutorialTapped()) mTutorialSubState = Sub::TutorialSubNext;
            break;
    }
}

void InGameGUIManager::TutorialStepNext(int step) {
    // Tidies up what a step leaves on screen or switched on, before the sequencer selects the next
    // one. Steps without a case here have nothing to put away.
    switch (Main(step)) {
        case Main::TutorialHandleActive:
        case Main::TutorialSonarActive:
        case Main::TutorialCastingPoint:
            TutorialShow(mArrow0, false);
            break;
        case Main::TutorialMoveStart:
            TutorialShow(mFingerIcon, false);
            TutorialTaps(true);
            // The scripted stick is centred and the boat stopped before the pad leaves its
            // automatic mode, so no movement from the script carries on after the route.
            TutorialAnalogKeyPositionX = TutorialAnalogKeyPositionY = 0.0f;
            if (Boat* boat = TutorialBoat()) boat->stop();
            if (VirtualPad* pad = TutorialPad()) pad->EndAutoMove();
            break;
        case Main::TutorialTouchFishing:
            TutorialShow(mFishingButton, false);
            TutorialShow(mArrow0, false);
            TutorialTaps(true);
            break;
        case Main::TutorialUnderwaterCamera:
            TutorialShow(m_EquipWindow, true);
            // Marks the lure window as already opened in this scene, using the same flag that
            // castingCoroutine checks before it offers the window.
            mIsOpenLureEquipWindow = true;
            break;
        case Main::TutorialLureSelect:
            // Whichever lure the display had reached at the tap, entry 1 of the table is equipped,
            // so the rest of the lesson runs with the same lure each time.
            countChangeLureNum = 1;
            TutorialEquipLure(Tarn3Define::TutorialLureChangeNum[1]);
            break;
        case Main::TutorialCastingPointSelect:
            TutorialAnalogKeyPositionX = TutorialAnalogKeyPositionY = 0.0f;
            if (VirtualPad* pad = TutorialPad()) pad->EndAutoMove();
            TutorialShow(mFingerIcon, false);
            TutorialShow(mArrow0, false);
            break;
        case Main::TutorialCastingStandby:
            TutorialShow(mArrow0, false);
            TutorialTaps(true);
            TutorialShow(mArrow1, false);
            break;
        case Main::TutorialLureActionStandby:
            TutorialShow(mArrow0, false);
            TutorialTaps(true);
            break;
        case Main::TutorialLureActionStart2:
            mTouchFilterFlag = true;
            break;
        case Main::TutorialFishOn:
        case Main::TutorialTouchReelStandby:
        case Main::TutorialTouchReel:
        case Main::TutorialTouchReelPerfect:
        case Main::TutorialHook:
        case Main::TutorialHook2:
        case Main::TutorialJanp:
            // Only the counting stops; a filter that is visible stays so until the next step's
            // init decides. Touches in between make the click and nothing more.
            mTouchFilterFlag = false;
            break;
        case Main::TutorialRod:
            // Asked for just before the freeze is lifted, so the request is already in place when
            // the fight moves again. TutorialJanp then waits for the result.
            TutorialJump = true;
            mTouchFilterFlag = false;
            if (PauseManager* pause = TutorialPause()) pause->endPause();
            TutorialShow(mArrow0, false);
            TutorialShow(mArrow1, false);
            break;
        case Main::TutorialJanpPause:
        case Main::TutorialFishingStandby:
        case Main::TutorialLanding:
            TutorialTaps(false);
            break;
        case Main::TutorialEnd:
            TutorialEnd();
            break;
        default:
            break;
    }
}

}  // namespace tarn
