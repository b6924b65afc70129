// The target-fish choice of the appeal booster (item 0) and the big-fish searcher (item 5): one
// button per fish kind, usable only for the kinds that swim on this course. Choosing a kind uses
// the item on it; cancelling uses nothing. Either way the rivals and the clock run again.
#pragma once

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/MethodTable.h"
#include "engine/core/Ref.h"
#include "engine/sprite/Sprite.h"
#include "engine/sprite/SpriteText.h"
#include "game/language/AutoTextSetter.h"

namespace tarn {

class AppealBoosterGUI : public eng::Behaviour {
  public:
    int m_ItemID = 0;  // 0 or 5
    eng::Ref<eng::Sprite> m_Icon;
    std::vector<eng::Ref<AutoTextSetter>> m_FishNameText;  // one per fish kind, in kind order
    eng::Ref<AutoTextSetter> m_ItemNameText, m_ItemDescriptionText;
    eng::Ref<eng::SpriteText> m_ItemPossessionNumText;

    int ItemID() const { return m_ItemID; }
    void ItemID(int item) { m_ItemID = item; }
    void OpneAppealBoosterGUI();
    void SelectAppealBoosterFish(int index);
    void CloseAppealBoosterWindow();
    // The kind button "FishIcon/Button_NN", or null.
    eng::GameObject* FishButton(int kind) const;

    TARN_METHODS(AppealBoosterGUI, CloseAppealBoosterWindow);

  private:
    void Refresh();
};

// One fish-kind button of the choice.
class AppealBoosterFishSelect : public eng::Behaviour {
  public:
    int mAppealBoosterFishSelectIndex = 0;
    eng::Ref<AppealBoosterGUI> m_AppealBoosterGUI;

    void SelectAppealBoosterFish();

    TARN_METHODS(AppealBoosterFishSelect, SelectAppealBoosterFish);
};

}  // namespace tarn
