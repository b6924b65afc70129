/*
 * Shows the lure-action buttons and the lure's level digits, and turns a press into an action on
 * the lure state machine. RefreshButtons reads the equipped lure, its table entry, its level and
 * the machine's lock afresh each frame, so a change of lure needs no notice. The level digits are
 * redrawn by OnEnable, not by Update. Locks reach the player through the buttons' box colliders,
 * which SetButton switches.
 */
#include "game/hud/ActionButtonGUI.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "engine/sprite/Sprite.h"
#include "engine/sprite/SpriteCollection.h"
#include "engine/sprite/SpriteText.h"
#include "game/angler/LureAction.h"
#include "game/angler/LureInfoTbl.h"
#include "game/angler/Player.h"
#include "game/angler/PlayerManager.h"
#include "game/core/GameManager.h"
#include "game/core/save/SaveData_PlayerData.h"
#include "game/core/types/Tarn3Define.h"
#include "game/fish/SceneLookup.h"
#include "game/hud/InGameGUIManager.h"

namespace tarn {

namespace {
using Action = BassLure::ActionType;

// The equipped lure, 0..9, or -1 without a player or with a type outside the table.
int EquippedLure() {
    const Player* player = ScenePlayer();
    const int lure = player ? player->CurrentEquipBassLure : -1;
    return lure >= 0 && lure < BassLure::LureTypeNum ? lure : -1;
}

// The action buttons' pictures are split between the outing's collection and the common one.
void ShowSprite(eng::BaseSprite* sprite, const std::string& name) {
    if (!sprite) return;
    // The sprite's present collection is tried first, so one that already holds the picture is not
    // swapped for another.
    const auto& own = sprite->collection();
    if (own && own->GetSpriteIdByName(name) >= 0) {
        sprite->SetSprite(name);
        return;
    }
    for (const char* collection : {"Hud", "Common"}) {
        auto other = eng::SpriteCollection::Load(collection);
        if (other && other->GetSpriteIdByName(name) >= 0) {
            sprite->SetSprite(other, name);
            return;
        }
    }
    sprite->SetSprite(name);  // reports the missing picture
}

// A button past the end of the lure's list, or a number outside the enumeration, becomes None. The
// result can therefore index ButtonTexName without a further check.
Action ActionOf(const LureInfoTbl::LureInfo& info, int button) {
    if (button >= int(info.m_ActionType.size())) return Action::None;
    const Action a = info.m_ActionType[size_t(button)];
    return int(a) >= 0 && int(a) < int(Action::Num) ? a : Action::None;
}
}  // namespace

// An assigned machine wins. Otherwise the player's lure holder is asked on each call and the
// answer is not stored, so callers must expect null while there is no holder.
LureAction* ActionButtonGUI::Machine() const {
    if (LureAction* machine = m_LureAction.Get()) return machine;
    PlayerManager* pm = PlayerManager::Find();
    eng::GameObject* holder = pm ? pm->SummaryLure() : nullptr;
    return holder ? holder->GetComponent<LureAction>() : nullptr;
}

const LureInfoTbl* ActionButtonGUI::Table() const {
    if (const LureInfoTbl* table = m_LureInfoTbl.Get()) return table;
    return LureInfoTbl::Instance();
}

void ActionButtonGUI::OnEnable() {
    RefreshButtons();
    ShowLureLevel();
}

void ActionButtonGUI::Update() {
    RefreshButtons();
}

void ActionButtonGUI::SetButton(int button, const std::string& sprite, bool touchable) {
    eng::Sprite* s = m_ActionButton[size_t(button)].Get();
    if (!s) return;
    ShowSprite(s, sprite);
    // Picture and touch are separate: with touchable false the button stays visible but its
    // collider is off.
    if (auto* box = s->GetComponent<eng::BoxCollider>()) box->set_enabled(touchable);
}

// unlockLevel is read only when shown is true, so callers that hide the lock pass 0.
void ActionButtonGUI::ShowLock(int button, bool shown, int unlockLevel) {
    if (eng::Sprite* lock = m_ActionButtonLock[size_t(button)].Get()) {
        if (shown) ShowSprite(lock, "button_action_lock");
        lock->gameObject()->SetActive(shown);
    }
    if (eng::SpriteText* text = m_ActionLvText[size_t(button)].Get()) {
        if (shown) text->set_text("Lv." + std::to_string(unlockLevel));
        text->gameObject()->SetActive(shown);
    }
}

void ActionButtonGUI::RefreshButtons() {
    const int lure = EquippedLure();
    const LureAction* machine = Machine();
    const Player* player = ScenePlayer();
    // Without a lure, a machine or a player the buttons keep the look they last had.
    if (lure < 0 || !machine || !player) return;
    const LureInfoTbl* table = Table();
    const LureInfoTbl::LureInfo info = table->getLureInfo(lure);
    const int level = GameManager::Instance()->PlayerData().getLureLv(lure);
    const bool locked = machine->getIsActiongButtonLock();
    const bool fall = Tarn3Define::IsFallLure[lure];
    for (int b = 0; b < ButtonNum; ++b) {
        const Action a = ActionOf(info, b);
        if (a == Action::LeeRingAndPause) {
            // Reeling in alone is not enough: the machine must also be in this action, else the
            // button offers "fast". While both hold, an unlocked button shows "slow" for a fall
            // lure and "pose" for the others; locked, these become "slow_n" and "fast_n".
            const bool reelingPaused =
                player->ReelIn && machine->getCurrentLureAction() == Action::LeeRingAndPause;
            std::string name = "fast";
            if (reelingPaused)
                name = locked ? (fall ? "slow_n" : "fast_n") : (fall ? "slow" : "pose");
            else if (locked)
                name = "fast_n";
            SetButton(b, "button_action_" + name, !locked);
            // While the machine is locked, the lock sprite and level text are left as they were.
            if (!locked) ShowLock(b, false, 0);
        } else {
            const std::string texture =
                b < int(info.ActionTexture.size()) ? info.ActionTexture[size_t(b)] : std::string("none");
            std::string name = "button_action_" + texture;
            // The "none" picture keeps its name under a lock; the others switch to their "_n"
            // form.
            if (locked && name != "button_action_none") name += "_n";
            if (table->isLureActionCommand(lure, level, a)) {
                SetButton(b, name, !locked);
                ShowLock(b, false, 0);
            } else {
                // Too low a lure level outranks the machine's lock: the exclamation picture
                // replaces the action's own, and the collider stays off whatever locked says.
                SetButton(b, "button_action_exclamation", false);
                // The shown level is one above the table's number: a stored 4 reads "Lv.5".
                ShowLock(b, true, table->getLureActionLv(lure, a) + 1);
            }
        }
        // A button without an action never takes a touch.
        if (std::string(ButtonTexName[size_t(a)]) == "none") {
            // Has to come after SetButton, which has just switched the collider on if nothing was
            // locked.
            if (eng::Sprite* s = m_ActionButton[size_t(b)].Get())
                if (auto* box = s->GetComponent<eng::BoxCollider>()) box->set_enabled(false);
        }
    }
}

void ActionButtonGUI::ShowLureLevel() {
    // Hiding all the digits first means that a change between one and two digits, or a missing
    // lure, leaves no old digit on screen.
    for (auto& digit : m_ActionLureLv)
        if (eng::Sprite* s = digit.Get()) s->gameObject()->SetActive(false);
    const int lure = EquippedLure();
    if (lure < 0) return;
    const int level = GameManager::Instance()->PlayerData().getLureLv(lure);
    // Level 12 puts "num_a_2" in slot 1 and "num_a_1" in slot 2, while slot 0 stays hidden.
    if (level >= 10 && level <= 19) {
        if (eng::Sprite* ones = m_ActionLureLv[1].Get()) {
            ShowSprite(ones, "num_a_" + std::to_string(level % 10));
            ones->gameObject()->SetActive(true);
        }
        if (eng::Sprite* tens = m_ActionLureLv[2].Get()) {
            ShowSprite(tens, "num_a_" + std::to_string(level / 10));
            tens->gameObject()->SetActive(true);
        }
    } else if (eng::Sprite* single = m_ActionLureLv[0].Get()) {
        ShowSprite(single, "num_a_" + std::to_string(level));
        single->gameObject()->SetActive(true);
    }
}

void ActionButtonGUI::Press(int button) {
    const int lure = EquippedLure();
    LureAction* machine = Machine();
    if (lure < 0 || !machine) return;
    // The action is looked up again from the table, not remembered from the last refresh, so it
    // fits the lure equipped at the moment of the press.
    const Action a = ActionOf(Table()->getLureInfo(lure), button);
    // This button is a toggle: one press turns the reel-in flag on and the next turns it off. The
    // other actions leave the flag alone.
    if (a == Action::LeeRingAndPause) machine->setIsReelInButton(!machine->getIsReelInButton());
    machine->setLureActionType(a);
    if (GameManager::Instance()->GameStatus() == GameManager::GameStatusNum::Tutorial)
        InGameGUIManager::Instance()->IsActionStart1 = true;
}

}  // namespace tarn
