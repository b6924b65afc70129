/*
 * Runs the lure window of an outing, from slide-out to model exchange. The equipped lure itself
 * lives in the Player as CurrentEquipBassLure; this window writes it on a tap and compares it on
 * closing with the lure noted at opening. Opening and closing pass through State::Animation, which
 * ignores presses until OnEndShowAnimation or OnEndHideAnimation settles the state. The locks
 * start a purchase and leave the lure's number in mReleaseIndex, so that the window can equip it
 * when the purchase-done window closes.
 */
#include "game/shop/EquipWindow.h"

#include <cctype>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector2.h"
#include "engine/physics/Collider.h"
#include "engine/sprite/Sprite.h"
#include "engine/sprite/SpriteText.h"
#include "game/angler/BassLure.h"
#include "game/angler/FishRangeBox.h"
#include "game/angler/LureAction.h"
#include "game/angler/PlayerManager.h"
#include "game/core/GameManager.h"
#include "game/core/save/SaveData_PlayerData.h"
#include "game/core/types/Tarn3Define.h"
#include "game/fish/FishManager.h"
#include "game/hud/CommonGUI.h"
#include "game/outing/StageFlow.h"
#include "game/screen/AutoScalePosition.h"
#include "game/screen/FallBouncingAnimation.h"
#include "game/shop/LureStrengtheningDialogGUI.h"
#include "game/shop/ShopListRules.h"
#include "game/sound/SoundManager.h"

namespace tarn {

namespace {
using EquipStatus = GameManager::GameStatusNum;

void EquipShow(const eng::Ref<eng::GameObject>& go, bool on) {
    if (eng::GameObject* g = go.Get()) g->SetActive(on);
}
// Turns a sprite's taps on or off while leaving it drawn.
void EquipCollider(eng::Sprite* sprite, bool on) {
    if (!sprite) return;
    if (auto* box = sprite->gameObject()->GetComponent<eng::BoxCollider>()) box->set_enabled(on);
}
std::string TwoDigits(int n) {
    return ShopListRules::Padded(n, 2);
}
}  // namespace

// Outside missions and tournaments the answer is ALL, which lets callers apply the same
// allowed-lure checks in every outing.
LureEquipRules::Restriction EquipWindow::Restriction() {
    GameManager* gm = GameManager::Instance();
    switch (gm->GameStatus()) {
        case EquipStatus::Mission:
            return gm->GetMissionInformation().lureTypeRestriction;
        case EquipStatus::Tournament:
            return gm->GetTournamentData().lureCondition;
        default:
            return LureEquipRules::Restriction::ALL;
    }
}

// Ownership has no flag of its own: a lure at level 0 is not owned, and any level above 0 is.
LureEquipRules::Owned EquipWindow::OwnedLures() {
    LureEquipRules::Owned owned{};
    const SaveData::PlayerData& player = GameManager::Instance()->PlayerData();
    for (int j = 0; j < LureNum; ++j) owned[size_t(j)] = player.getLureLv(j) > 0;
    return owned;
}

// Without a player the answer is lure 2, the same number mEquipOpenLureIndex starts with.
int EquipWindow::Equipped() const {
    PlayerManager* players = PlayerManager::Find();
    const Player* player = players ? players->Player() : nullptr;
    return player ? player->CurrentEquipBassLure : 2;
}

void EquipWindow::Start() {
    EquipWindowSetUp();
}

void EquipWindow::SetCoverPress(bool on) {
    if (eng::GameObject* cover = m_TouchCover.Get())
        for (eng::BoxCollider* box : cover->GetComponentsInChildren<eng::BoxCollider>(true))
            box->set_enabled(on);
}

// Places the cursor over the child named after the lure, such as "Icon_4" for lure 4, with no
// leading zero. Only x and y are copied, so the cursor keeps its own depth. Both are local
// positions, so cursor and icons must share the same parent space to line up.
void EquipWindow::MoveCursor(int lure) {
    eng::GameObject* cursor = m_SelectCursor.Get();
    eng::GameObject* icons = m_LureEquip.Get();
    if (!cursor || !icons) return;
    eng::Transform* icon = icons->transform()->Find("Icon_" + std::to_string(lure));
    if (!icon) return;
    eng::Vector3 p = cursor->transform()->localPosition();
    p.x = icon->localPosition().x;
    p.y = icon->localPosition().y;
    cursor->transform()->set_localPosition(p);
}

// Brings the cursor, icons, locks and frames in line with the player record and the outing's
// condition. It has to run again whenever ownership changes, as it does after a purchase.
void EquipWindow::EquipWindowSetUp() {
    MoveCursor(Equipped());
    const LureEquipRules::Restriction r = Restriction();
    const LureEquipRules::Owned owned = OwnedLures();
    const bool restricted = LureEquipRules::IsRestricted(r);
    for (int j = 0; j < LureNum; ++j) {
        const size_t k = size_t(j);
        eng::Sprite* icon = m_LureIcon[k].Get();
        PushReleaseLure* lock = m_LureLockIcon[k].Get();
        const bool allowed = LureEquipRules::IsAllowed(j, r);
        // A lure can be tapped only if it is both allowed and owned. Lure 3, allowed but at level
        // 0, gets the sprite "lure_icon03_lock", no collider, and a visible lock with the buy
        // picture. If it were not allowed, the lock would show without that picture being set.
        const bool usable = allowed && owned[k];
        if (icon) icon->SetSprite("lure_icon" + TwoDigits(j) + (usable ? "" : "_lock"));
        EquipCollider(icon, usable);
        if (!lock) continue;
        // PushReleaseLure::PushButton reads this flag to decide whether a press may open the
        // purchase.
        lock->isSpecificLook = !allowed;
        lock->gameObject()->SetActive(!usable);
        // A lure the outing allows but the player lacks offers its buy; a shut one keeps its lock.
        if (allowed && !owned[k])
            if (auto* sprite = lock->GetComponent<eng::Sprite>()) sprite->SetSprite("lure_equip_buy");
    }
    // Frames are redrawn only under a lure condition; otherwise they keep the sprites they have.
    if (!restricted) return;
    for (int f = 0; f < FrameNum; ++f)
        if (eng::Sprite* frame = m_LureFrame[size_t(f)].Get())
            frame->SetSprite("lure_equip_" + TwoDigits(f) +
                             (LureEquipRules::IsFrameLocked(f, r, owned) ? "_lock" : ""));
}

// Draws a random lure only in free fishing, a mission or a tournament, and only when no condition
// limits the choice. Under a condition the lure stays as it is and the whole window is set up
// instead.
void EquipWindow::RandomSelectEquipWindow() {
    const EquipStatus status = GameManager::Instance()->GameStatus();
    const LureEquipRules::Restriction r = Restriction();
    const bool choosing = status == EquipStatus::FreeFishing || status == EquipStatus::Mission ||
                          status == EquipStatus::Tournament;
    if (choosing && !LureEquipRules::IsRestricted(r)) {
        const int drawn = eng::Random::Range(0, Tarn3Define::LureFastSelectRandomNum);
        // The current lure is noted before the draw, since it is both an input to RandomPick and
        // the value that tells whether the model must change.
        mEquipOpenLureIndex = Equipped();
        const int n = LureEquipRules::RandomPick(drawn, OwnedLures(), mEquipOpenLureIndex);
        if (n != mEquipOpenLureIndex) {
            // The player's lure must be written before ExchangeModel, which takes no argument and
            // loads whatever Equipped returns.
            if (PlayerManager* players = PlayerManager::Find())
                if (Player* player = players->Player()) player->CurrentEquipBassLure = n;
            ExchangeModel();
        }
    }
    MoveCursor(Equipped());
    if (LureEquipRules::IsRestricted(r)) EquipWindowSetUp();
}

// Loads the model of the equipped lure onto the lure holder, for example "Lure/bass_lure01" for
// lure 1.
void EquipWindow::ExchangeModel() {
    const int lure = Equipped();
    BassLure* bass = m_BassLure.Get();
    if (!bass) {
        eng::Log::Error("EquipWindow: no lure holder; the lure model stays");
        return;
    }
    eng::GameObject* model = bass->LoadLureModel("Lure/bass_lure" + TwoDigits(lure), lure);
    if (LureAction* action = m_LureAction.Get()) {
        // Only the double swisher has the two propellers that turn as it moves.
        eng::Transform* back = model && lure == 1 ? model->transform()->Find("prop_back") : nullptr;
        eng::Transform* front = model && lure == 1 ? model->transform()->Find("prop_front") : nullptr;
        // Called for every lure, with null when there is no such propeller or no model.
        action->DoubleSwisher0(back ? back->gameObject() : nullptr);
        action->DoubleSwisher1(front ? front->gameObject() : nullptr);
    }
}

// A lure at level 0 has its label hidden, so "Lv0" is never on view.
void EquipWindow::RefreshLevels() {
    const SaveData::PlayerData& player = GameManager::Instance()->PlayerData();
    for (int j = 0; j < LureNum; ++j)
        if (eng::SpriteText* text = m_LureLvText[size_t(j)].Get()) {
            const int level = player.getLureLv(j);
            text->set_text("Lv" + std::to_string(level));
            text->gameObject()->SetActive(level > 0);
        }
}

// The tab's one button: it opens a closed window and closes an open one.
void EquipWindow::startButtonAnimation() {
    switch (mState) {
        case State::Open:
            startLureEquipButtonCloseAnimation();
            return;
        case State::Animation:
            return;  // a second press while it moves acts once
        case State::Close:
            break;
    }
    // Noted before any tap can change the lure, so that closing can tell whether a new model is
    // needed.
    mEquipOpenLureIndex = Equipped();
    for (const auto& go : m_HideEquipButtonPress) EquipShow(go, false);
    RefreshLevels();
    EquipShow(m_TouchCover, true);
    // The state is set before the bounce starts. With no bounce to play, OnEndShowAnimation runs
    // at once and sets Open; setting Animation after that would leave the window ignoring every
    // later press.
    mState = State::Animation;
    if (!StartBounce(m_OpenButton)) OnEndShowAnimation();
}

// On true, the matching end method still has to be called when the bounce finishes; on false, the
// caller runs it directly. A mover without an AutoScalePosition bounces at scale 1.
bool EquipWindow::StartBounce(const eng::Ref<eng::GameObject>& mover) {
    eng::GameObject* go = mover.Get();
    auto* bounce = go ? go->GetComponent<FallBouncingAnimation>() : nullptr;
    if (!bounce) return false;
    const auto* layout = go->GetComponent<AutoScalePosition>();
    bounce->StartAnimation(layout ? layout->Scale() : eng::Vector2(1, 1));
    return true;
}

// Finishes the opening. The cover was already visible during the slide, but its colliders are
// enabled only here.
void EquipWindow::OnEndShowAnimation() {
    SetCoverPress(true);
    EquipShow(m_TouchBackButton, true);
    if (eng::Sprite* tab = m_PushBackIcon.Get()) tab->SetSprite("frame_lure_equip_back");
    mState = State::Open;
}

// Loads a model only if the lure differs from the one at opening: opening on 2, tapping 5 and then
// 2 again loads nothing. The cover's taps go off before the slide begins.
void EquipWindow::startLureEquipButtonCloseAnimation() {
    if (Equipped() != mEquipOpenLureIndex) ExchangeModel();
    SetCoverPress(false);
    EquipShow(m_TouchBackButton, false);
    mState = State::Animation;
    if (!StartBounce(m_CloseButton)) OnEndHideAnimation();
}

// Finishes the closing by undoing what startButtonAnimation hid and showed, then settles the
// positions for the next opening.
void EquipWindow::OnEndHideAnimation() {
    for (const auto& go : m_HideEquipButtonPress) EquipShow(go, true);
    if (eng::Sprite* tab = m_PushBackIcon.Get()) tab->SetSprite("frame_lure_equip_push");
    EquipShow(m_TouchCover, false);
    mState = State::Close;
    // The window stays where the close bounce left it, and the bounce's own object goes home.
    if (eng::GameObject* close = m_CloseButton.Get())
        if (eng::GameObject* open = m_OpenButton.Get()) {
            // The child's x offset moves into the parent. With an unscaled parent at x 300 and the
            // child at -300, the parent goes to 0 and the child to 0, so the child stays in the
            // same spot on screen. The child's y and z are kept.
            eng::Vector3 at = open->transform()->localPosition();
            eng::Vector3 offset = close->transform()->localPosition();
            at.x += offset.x;
            offset.x = 0.0f;
            open->transform()->set_localPosition(at);
            close->transform()->set_localPosition(offset);
        }
    // In the tutorial the window goes away altogether after closing. This comes last, once state
    // and positions are settled.
    if (GameManager::Instance()->GameStatus() == EquipStatus::Tutorial) gameObject()->SetActive(false);
}

void EquipWindow::tutorialChangeLureSerectCursor(int lureNum) {
    MoveCursor(lureNum);
}

void EquipWindow::PressedEquipButton() {
    if (CommonGUI* common = mCommonGUI.Get()) common->IsLureEquipGUI(!common->IsLureEquipGUI());
}

// Equips a lure for aiming and leaves the model to the close. It checks only the range 0 to
// LureNum - 1; ownership and the outing's condition are applied beforehand through the icon
// colliders set in EquipWindowSetUp.
void EquipWindow::SelectLure(int lure) {
    if (lure < 0 || lure >= LureNum) return;
    if (PlayerManager* players = PlayerManager::Find())
        if (Player* player = players->Player()) player->CurrentEquipBassLure = lure;
    MoveCursor(lure);
    if (FishManager* fish = FishManager::Find())
        if (FishRangeBox* box = fish->fishRangeBox.Get()) {
            // The range box is updated here because the new lure takes effect at once, while the
            // window is still open.
            box->changeBox();
            box->setPhaseWait();
        }
    SoundManager::Instance()->PlaySE("seButton");
}

// Runs after a lure was bought. The set-up comes first to unlock the icon from the updated record,
// and also puts the cursor on the old lure; SelectLure then equips the bought one, whose number
// PushReleaseLure left in mReleaseIndex, and moves the cursor there.
void EquipWindow::CloseLureStrengtheningEndDialogGUI() {
    EquipWindowSetUp();
    RefreshLevels();
    SelectLure(mReleaseIndex);
    // The clock stood still while the lure was bought.
    if (StageFlow* flow = StageFlow::Find()) flow->IsTimeTimer(true);
    EquipShow(m_BuyEndWindow, false);
}

// Goes back to the buy window rather than out of the purchase, so the outing's clock is not
// restarted here.
void EquipWindow::closeCoinShortageWindow() {
    SoundManager::Instance()->PlaySE("seButton");
    EquipShow(m_BuyActiveWindow, true);
    EquipShow(m_CoinShortageWindow, false);
}

void PushReleaseLure::Awake() {
    // The lock's lure is the number in its object's name ("Lock_7"), every other character dropped.
    std::string digits;
    // All digits in the name are joined, so the object's name may hold no number but the lure's:
    // "Lock_7" gives 7, while "Lock_7 (1)" would give 71.
    for (char c : gameObject()->name())
        if (std::isdigit(static_cast<unsigned char>(c))) digits += c;
    // With no digits, or with three or more, mIndex keeps its preset value; the limit also keeps
    // std::stoi within the range of an int.
    if (!digits.empty() && digits.size() < 3) mIndex = std::stoi(digits);
}

// Does nothing unless the lock offers a purchase. Otherwise it stops the outing's clock, opens the
// dialog for this lure and leaves the number with the window, where
// CloseLureStrengtheningEndDialogGUI uses it and starts the clock again.
void PushReleaseLure::PushButton() {
    if (!LureEquipRules::LockOffersBuy(isLooked, isSpecificLook)) return;
    if (StageFlow* flow = StageFlow::Find()) flow->IsTimeTimer(false);
    if (LureStrengtheningDialogGUI* dialog = m_PurchaseWindowGUI.Get()) dialog->OpenLureBuyDialogGUI(mIndex);
    if (EquipWindow* window = m_EquipWindow.Get()) window->ReleaseIndex(mIndex);
}

// LureIndex must match the icon's place in m_LureIcon; a number outside the lure range is ignored
// by SelectLure.
void LureIconSelect::pushLureIcon() {
    if (EquipWindow* window = m_EquipWindow.Get()) window->SelectLure(LureIndex);
}

}  // namespace tarn
