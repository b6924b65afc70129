/*
 * Keeps the running line length and runs the shared HUD around it. Each Update advances and draws
 * the length, then picks the second view's frame and switch button; LateUpdate fits the mask
 * camera to the frame sprite. Outside a fight the length is measured afresh, while during one it
 * is shortened step by step from its last value, in metres and in the display unit side by side.
 * Target mode rests on the lock flag held by the cast-point view, which the button handlers set
 * and the per-frame updates read. Managers are looked up where they are used, and an absent one is
 * passed over.
 */
#include "game/hud/CommonGUI.h"

#include <cmath>

#include "engine/core/Time.h"
#include "engine/physics/Collider.h"
#include "game/angler/PlayerManager.h"
#include "game/core/GameManager.h"
#include "game/core/types/Tarn3Define.h"
#include "game/fish/Fish.h"
#include "game/fish/FishManager.h"
#include "game/fish/SceneLookup.h"
#include "game/hud/FishLogGUI.h"
#include "game/modes/BattleMissionLogGUI.h"
#include "game/outing/CastPointCamera.h"
#include "game/outing/StageCameraManager.h"
#include "game/outing/StageFlow.h"
#include "game/screen/NumberCounter.h"
#include "game/shop/ItemManager.h"
#include "game/sound/SoundManager.h"

namespace tarn {

namespace {
void Show(const eng::Ref<eng::GameObject>& go, bool on) {
    if (eng::GameObject* g = go.Get()) g->SetActive(on);
}
}  // namespace

bool CommonGUI::IsEnglish() const {
    // The game's language is handed to the record as an input; with no live game manager that
    // input is false.
    return mMeter.IsEnglish(GameManager::IsAlive() && GameManager::Instance()->CheckLanguage());
}

void CommonGUI::FishDistanceMeter(float metres) {
    mDistanceMeter = metres;
    // Both lengths are written together so they describe the same line: 10 metres is stored as 10
    // and, in English, as 32.8084 feet.
    mDistance = IsEnglish() ? metres * FeetPerMetre : metres;
}

// Takes one frame's reeling off both lengths. At speed 2 and dt 0.5 with rate 1, metres fall by 1
// and an English display by 3.28084. A fish with no life left adds a second pull at
// AutoReelSpeedRate on top of the first. The results are not clamped, so they can drop below zero.
CommonGUI::Lengths CommonGUI::FightShortening(float display, float metres, float s, float dt, bool english,
                                              bool reelOut, bool lifeZero) {
    const float unit = english ? FeetPerMetre : 1.0f;
    const float landing = english ? Tarn3Define::FightEndDist_en : Tarn3Define::FightEndDist_jp;
    // The landing limit is compared with the display length, so it has to be in the same unit.
    // Reeling runs at full rate beyond that limit; at or inside it RetrieveSpeed scales the pull,
    // unless reelOut is set.
    const float rate = (display > landing || reelOut) ? 1.0f : Tarn3Define::RetrieveSpeed;
    display -= s * dt * rate * unit;
    metres -= s * dt * rate;
    if (lifeZero) {
        display -= s * dt * Tarn3Define::AutoReelSpeedRate * unit;
        metres -= s * dt * Tarn3Define::AutoReelSpeedRate;
    }
    return {display, metres};
}

int CommonGUI::WholePart(float v) {
    // The cast drops the fraction, so 12.75 gives 12; a negative length shows as 0.
    const int n = int(v);
    return n < 0 ? 0 : n;
}

int CommonGUI::Hundredths(float v) {
    // For 12.75 this is 1275 % 100 = 75. The remainder keeps the sign of a negative length, hence
    // the floor at 0.
    const int n = int(v * 100.0f) % 100;
    return n < 0 ? 0 : n;
}

void CommonGUI::Awake() {
    // What is registered is the address of the record inside this object, the same one that
    // mDistance and mDistanceMeter refer to, so the record must not outlive its use through this
    // link.
    FightInputLinks::Current().lineMeter.RegisterFirst(this, &mMeter);
}

void CommonGUI::Start() {
    changeButton(ButtonType::VirtualPad);
    if (const eng::Camera* mask = mCameraMask.Get()) mSaveMaskRect = mask->rect();
    if (GameManager::IsAlive()) {
        GameManager* gm = GameManager::Instance();
        if (gm->GameStatus() == GameManager::GameStatusNum::Mission) {
            const MissionInfoTbl::MissionInfo mission = gm->GetMissionInformation();
            // A mission that starts at 0:00 has no clock at all.
            if (mission.startTimeHour == 0 && mission.startTimeMinute == 0) {
                if (StageFlow* flow = StageFlow::Find()) flow->IsTimeTimer(false);
                Show(m_TimeParent, false);
            }
        }
    }
}

void CommonGUI::Update() {
    LineLengthUpdate();
    CameraFrameUpdate();
}

void CommonGUI::LateUpdate() {
    MaskFollowUpdate();
}

void CommonGUI::MaskFollowUpdate() {
    eng::Camera* mask = mCameraMask.Get();
    const eng::BaseSprite* frame = mCameraFrame.Get();
    StageCameraManager* cameras = StageCameraManager::Find();
    // In full screen, or with the frame hidden, the mask is left as it was last set.
    if (!mask || !frame || !frame->gameObject()->activeInHierarchy() || (cameras && cameras->IsFullScreen))
        return;
    // The view keeps to its frame wherever the frame is moved or scaled.
    const float w = float(eng::Screen::width()), h = float(eng::Screen::height());
    // Guards the divisions below against a screen without size.
    if (w <= 0.0f || h <= 0.0f) return;
    const eng::Rect r = frame->WorldRect();
    // The frame's rectangle is measured from the screen centre, the camera's from a corner in
    // fractions of the screen. On a width of 1000, x = -500 becomes 0 and a width of 250 becomes
    // 0.25.
    mask->set_rect(eng::Rect(r.x / w + 0.5f, r.y / h + 0.5f, r.width / w, r.height / h));
}

void CommonGUI::LineLengthUpdate() {
    eng::GameObject* meter = m_LineLengthGUI.Get();
    // A hidden meter stops the lengths themselves, not just their drawing: nothing below runs, so
    // code that reads the line length keeps getting the last value.
    if (!meter || !meter->activeSelf()) return;
    PlayerManager* pm = PlayerManager::Find();
    Player* player = pm ? pm->Player() : nullptr;
    // While the player asks for the delay, both the lengths and the digits hold still.
    if (player && player->IsLineDistDrawDelay) return;
    const bool english = IsEnglish();
    FishManager* fm = FishManager::Find();
    if (!fm || !fm->IsFighting()) {
        // Until a fight starts the length is simply the distance from boat to lure; with no player
        // it is 0. The last value measured here is what the fight then shortens.
        mDistanceMeter = player ? player->getBoatToLureDistance() : 0.0f;
        mDistance = english ? mDistanceMeter * FeetPerMetre : mDistanceMeter;
    } else {
        eng::GameObject* go = fm->FightFish();
        Fish* fish = go ? go->GetComponent<Fish>() : nullptr;
        // Once the hook is off the length freezes. A fight whose fish has no Fish component still
        // shortens the line, but without the extra pull for a life of zero.
        if (!fish || !fish->HookOffFlag()) {
            const float s = pm ? pm->CastingInfo().retrieveSpeed : 0.0f;
            const bool lifeZero = fish && fish->FishCurrentLife() == 0.0f;
            const Lengths next = FightShortening(mDistance, mDistanceMeter, s, eng::Time::deltaTime(),
                                                 english, player && player->ReelOut, lifeZero);
            mDistance = next.display;
            mDistanceMeter = next.metres;
        }
    }
    if (eng::Sprite* unit = m_Unit.Get()) unit->SetSprite(english ? "num_a_ft" : "num_a_m");
    if (NumberCounter* whole = m_LineLengthMeter.Get()) whole->SetLineNum(WholePart(mDistance));
    if (NumberCounter* cents = m_LineLengthCentimeter.Get()) cents->SetNum(Hundredths(mDistance));
}

// Derives the whole frame display from the current state each frame, so a change made elsewhere to
// these objects lasts only until the next Update.
void CommonGUI::CameraFrameUpdate() {
    bool any = false;
    // One active window camera is enough to count the second view as open.
    for (const auto& cam : m_AnotherWindowCamera)
        if (cam && cam->activeInHierarchy()) any = true;
    if (!any) {
        Show(m_CameraFrame, false);
        Show(m_CameraFrameObject, false);
        Show(m_CameraFrame2Object, false);
        Show(mTargetCamera, false);
        Show(mTargetIcon, false);
        Show(m_CameraChangeButton, false);
        Show(m_CameraChangeButton_After, false);
        return;
    }
    Show(m_CameraFrame, true);
    StageCameraManager* cameras = StageCameraManager::Find();
    const bool full = cameras && cameras->IsFullScreen;
    const CastPointCamera* view = cameras ? cameras->getCastPointCamera() : nullptr;
    PlayerManager* pm = PlayerManager::Find();
    const Player* player = pm ? pm->Player() : nullptr;
    // The locked look needs both the view's lock flag and a fish still chosen by the player; if
    // either goes, the plain frame returns.
    const bool locked = view && view->FishFlag() && player && player->TargetFishIndex() != -1;
    // The switch shows its full-screen look in full screen and its small-view look in the corner.
    Show(m_CameraChangeButton_After, full);
    Show(m_CameraChangeButton, !full);
    if (locked) {
        Show(m_CameraFrameObject, false);
        Show(m_CameraFrame2Object, !full);
        Show(mTargetCamera, true);
        Show(mTargetIcon, true);
    } else {
        Show(m_CameraFrameObject, !full);
        Show(m_CameraFrame2Object, false);
        Show(mTargetCamera, false);
        Show(mTargetIcon, false);
    }
}

void CommonGUI::ChangeCastCamera() {
    StageCameraManager* cameras = StageCameraManager::Find();
    if (!cameras) return;
    // The flag flips first, so the view is told the new state. Without a view the flag still
    // changes, and the frame and mask follow it.
    cameras->IsFullScreen = !cameras->IsFullScreen;
    if (CastPointCamera* view = cameras->getCastPointCamera()) view->ScreenSwitching(cameras->IsFullScreen);
}

void CommonGUI::changeButton(ButtonType type) {
    // Shows one control set and hides the rest. Passing Num matches no index and so hides them
    // all.
    for (int i = 0; i < int(ButtonType::Num); ++i) Show(m_Button[i], i == int(type));
}

void CommonGUI::hideButton() {
    for (const auto& b : m_Button) Show(b, false);
}

void CommonGUI::setActiveLineLengthGUI(bool active) {
    Show(m_LineLengthGUI, active);
}

void CommonGUI::setActivePauseButton(bool active) {
    Show(m_PauseButton, active);
}

void CommonGUI::OpenFishLog() {
    GameManager* gm = GameManager::IsAlive() ? GameManager::Instance() : nullptr;
    if (gm) gm->NpcPauseFlag(false);
    if (StageFlow* flow = StageFlow::Find()) flow->IsTimeTimer(false);
    if (SoundManager::IsAlive()) SoundManager::Instance()->PlaySE("seButton");
    const bool mission = gm && gm->GameStatus() == GameManager::GameStatusNum::Mission;
    // Only missions other than solo ones use the battle log; if that window is not set, control
    // falls through to the catch list.
    if (mission && gm->GetMissionInformation().missionType != GameManagerTypes::MissionType::Solo_Mission) {
        if (BattleMissionLogGUI* log = m_BattleMissionLogGUI.Get()) {
            log->OpenBattleMissionLog(BattleMissionLogGUI::OpenType::PauseState);
            return;
        }
    }
    // Every other mode opens the catch list too: its back button is the only thing that restarts the
    // clock and the rivals stopped above.
    if (FishLogGUI* log = m_FishiLogGUI.Get()) {
        log->OpenFishLog(FishLogGUI::OpenType::PauseState);
        return;
    }
    // Without a window to close there would be no way back: leave nothing stopped.
    if (StageFlow* flow = StageFlow::Find()) flow->IsTimeTimer(true);
}

bool CommonGUI::TargetItemOn() const {
    ItemManager* items = ItemManager::Find();
    return items && items->FlagCheckNum(TargetItem);
}

bool CommonGUI::CastPointViewActive() const {
    StageCameraManager* cameras = StageCameraManager::Find();
    const CastPointCamera* view = cameras ? cameras->getCastPointCamera() : nullptr;
    return view && view->gameObject()->activeInHierarchy();
}

void CommonGUI::startTargetMode() {
    // Target mode needs both the item in effect and the cast-point view on screen; otherwise the
    // call changes nothing.
    if (!TargetItemOn() || !CastPointViewActive()) return;
    mIsTargetItem = true;
    if (eng::Sprite* b = m_TargetButton.Get()) b->gameObject()->SetActive(true);
}

void CommonGUI::PlaceTargetIcon(const eng::Vector3& at) {
    eng::GameObject* icon = m_TargetIcon.Get();
    if (!icon) return;
    StageCameraManager* cameras = StageCameraManager::Find();
    const bool full = cameras && cameras->IsFullScreen;
    // Starting from the icon's present position keeps its depth, as only x and y are replaced.
    eng::Vector3 p = icon->transform()->position();
    const eng::BaseSprite* frame = mCameraFrame.Get();
    const float w = float(eng::Screen::width()), h = float(eng::Screen::height());
    if (full || !frame || w <= 0.0f || h <= 0.0f) {
        p.x = at.x;
        p.y = at.y;
    } else {
        // The full-screen place shrunk into the frame, around the frame's place.
        const eng::Vector3 size = frame->GetUntrimmedBounds().size;
        const eng::Vector3 scale = frame->transform()->lossyScale();
        const eng::Vector3 origin = frame->transform()->position();
        // With a screen 1000 wide, a frame 400 wide at scale 0.5 and the frame at x = 300, a place
        // of 250 becomes 250 * 400 * 0.5 / 1000 + 300 = 350.
        p.x = at.x * size.x * scale.x / w + origin.x;
        p.y = at.y * size.y * scale.y / h + origin.y;
    }
    icon->transform()->set_position(p);
}

void CommonGUI::targetItemUpdate() {
    if (!TargetItemOn() || !CastPointViewActive()) return;
    eng::Sprite* b = m_TargetButton.Get();
    if (b) b->gameObject()->SetActive(true);
    PlayerManager* pm = PlayerManager::Find();
    const Player* player = pm ? pm->Player() : nullptr;
    // A fish counts as chosen only with both a target object and an index other than -1.
    const bool chosen = player && player->Target3D() && player->TargetFishIndex() != -1;
    if (chosen) {
        PlaceTargetIcon(player->ViewportPosition());
        Show(m_TargetIcon, true);
        // The icon shrinks as the aim moves away from the fish it was locked on.
        if (eng::GameObject* icon = m_TargetIcon.Get();
            icon && TargetDist >= TargetDistMax && TargetDist > 0.0f) {
            // At the limit the factor is 1 and at twice the limit 0.5. The test above keeps it
            // from exceeding 1 and from dividing by zero.
            const float k = TargetDistMax / TargetDist;
            icon->transform()->set_localScale({k, k, icon->transform()->localScale().z});
        }
    } else {
        Show(m_TargetIcon, false);
        Show(m_TargetText, false);
        Show(m_CameraFrame2Object, false);
    }
    // While locked, the button must keep the cancel sprite and a working collider, so that a press
    // can still let the fish go.
    if (!b || IsTargetLocked()) return;
    b->SetSprite(chosen ? "button_tc_target" : "button_tc_target_n");
    if (auto* box = b->gameObject()->GetComponent<eng::BoxCollider>()) box->set_enabled(chosen);
}

bool CommonGUI::IsTargetLocked() const {
    StageCameraManager* cameras = StageCameraManager::Find();
    const CastPointCamera* view = cameras ? cameras->getCastPointCamera() : nullptr;
    return view && view->FishFlag();
}

void CommonGUI::TargetItemButton() {
    // The same button locks and unlocks; the view's flag decides which.
    if (IsTargetLocked()) {
        TargetItemCancel();
        return;
    }
    PlayerManager* pm = PlayerManager::Find();
    const Player* player = pm ? pm->Player() : nullptr;
    StageCameraManager* cameras = StageCameraManager::Find();
    CastPointCamera* view = cameras ? cameras->getCastPointCamera() : nullptr;
    // Without a chosen fish there is nothing to lock on.
    if (!player || !player->Target3D() || player->TargetFishIndex() == -1 || !view) return;
    if (eng::Sprite* b = m_TargetButton.Get()) b->SetSprite("button_tc_cancel");
    Show(m_CameraFrameObject, false);
    Show(m_CameraFrame2Object, !cameras->IsFullScreen);
    Show(m_TargetText, true);
    // The flag and the fish index are in place before the view is told to start following.
    view->FishFlag(true);
    view->FishArrayIndex(player->TargetFishIndex());
    view->startFishTarget();
    TintTargetIcon(eng::Color(1.0f, 0.92f, 0.016f, 1.0f));
}

// Lets the fish go but stays in target mode: the icon turns white again, the button returns to its
// target look and the plain frame comes back unless the view is full screen.
void CommonGUI::TargetItemCancel() {
    StageCameraManager* cameras = StageCameraManager::Find();
    if (CastPointCamera* view = cameras ? cameras->getCastPointCamera() : nullptr) {
        view->FishFlag(false);
        view->FishArrayIndex(-1);
        view->endFishTarget();
    }
    TintTargetIcon(eng::Color::white());
    if (eng::Sprite* b = m_TargetButton.Get()) b->SetSprite("button_tc_target");
    Show(m_CameraFrameObject, !(cameras && cameras->IsFullScreen));
    Show(m_CameraFrame2Object, false);
    Show(m_TargetText, false);
}

void CommonGUI::TintTargetIcon(const eng::Color& colour) {
    if (eng::GameObject* icon = m_TargetIcon.Get())
        if (auto* sprite = icon->GetComponent<eng::BaseSprite>()) sprite->set_color(colour);
}

// Shared by the ways of ending target mode. Unlike TargetItemCancel it leaves the view's fish
// index, the icon's tint and the button's sprite as they are.
void CommonGUI::DropFishTarget() {
    StageCameraManager* cameras = StageCameraManager::Find();
    if (CastPointCamera* view = cameras ? cameras->getCastPointCamera() : nullptr) {
        view->FishFlag(false);
        view->endFishTarget();
    }
    Show(m_CameraFrame2Object, false);
    Show(m_TargetText, false);
}

void CommonGUI::endTargetMode() {
    mIsTargetItem = false;
    DropFishTarget();
    Show(m_TargetIcon, false);
    // The button goes only when the item is no longer in effect; while it is, the button stays for
    // another try.
    if (!TargetItemOn() && CastPointViewActive())
        if (eng::Sprite* b = m_TargetButton.Get()) b->gameObject()->SetActive(false);
    if (FishManager* fm = FishManager::Find()) fm->StartFightFlagDownHitBox();
}

// Ends the mode and hides the button whatever the item's state. The target icon is left to the
// caller, as endTargetTimeUp shows.
void CommonGUI::subendTargetMode() {
    mIsTargetItem = false;
    DropFishTarget();
    if (eng::Sprite* b = m_TargetButton.Get()) b->gameObject()->SetActive(false);
}

void CommonGUI::endTargetTimeUp() {
    subendTargetMode();
    Show(m_TargetIcon, false);
}

}  // namespace tarn
