// The row of five lure-action buttons shown while the lure is in the water. Each stands for one
// action of the equipped lure; the reel-and-pause button is never locked by level, the others open
// with the lure's strengthening level. Sprites and touch areas are rebuilt every frame from the lure
// state machine's lock, the lure table and the player's lure levels.
#pragma once

#include <array>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/MethodTable.h"
#include "engine/core/Ref.h"
#include "game/angler/BassLure.h"

namespace eng {
class Sprite;
class SpriteText;
}  // namespace eng

namespace tarn {

class LureAction;
class LureInfoTbl;

class ActionButtonGUI : public eng::Behaviour {
  public:
    enum class LureButton { LureButton1 = 0, LureButton2, LureButton3, LureButton4, LureButton5 };
    static constexpr int ButtonNum = 5;
    // The sprite name part of each action, by its number; only "none" matters to the buttons.
    static constexpr std::array<const char*, int(BassLure::ActionType::Num)> ButtonTexName = {
        "none", "reeling",   "stop_go",       "slow",    "fast",    "dog_walk", "skating", "twitch",
        "jerk", "lift_fall", "bottombumping", "dancing", "diving",  "hopping",  "search",  "wave",
        "step", "snake",     "slalom",        "flash",   "jigging", "dive",     "tornado"};

    // Scene references: each button's sprite (with its box collider), its lock sprite and its level
    // text; the lure level's digits (single, ones, tens); the tables and the lure state machine (the
    // player's lure holder's when unset).
    std::array<eng::Ref<eng::Sprite>, ButtonNum> m_ActionButton;
    std::array<eng::Ref<eng::Sprite>, ButtonNum> m_ActionButtonLock;
    std::array<eng::Ref<eng::SpriteText>, ButtonNum> m_ActionLvText;
    std::array<eng::Ref<eng::Sprite>, 3> m_ActionLureLv;
    eng::Ref<LureInfoTbl> m_LureInfoTbl;
    eng::Ref<LureAction> m_LureAction;

    void OnEnable() override;
    void Update() override;

    void pressActionButton1() { Press(0); }
    void pressActionButton2() { Press(1); }
    void pressActionButton3() { Press(2); }
    void pressActionButton4() { Press(3); }
    void pressActionButton5() { Press(4); }

    // The button refresh and the lure level display.
    void RefreshButtons();
    void ShowLureLevel();

    TARN_METHODS(ActionButtonGUI, pressActionButton1, pressActionButton2, pressActionButton3,
                 pressActionButton4, pressActionButton5);

  private:
    void Press(int button);
    LureAction* Machine() const;
    const LureInfoTbl* Table() const;
    void SetButton(int button, const std::string& sprite, bool touchable);
    void ShowLock(int button, bool shown, int unlockLevel);
};

}  // namespace tarn
