// The confirmation of an active appeal booster or big-fish searcher: the kind it aims at, its name
// and the item's description. Both buttons only close it and let the rivals and the clock run.
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/MethodTable.h"
#include "engine/core/Ref.h"
#include "engine/sprite/Sprite.h"
#include "engine/sprite/SpriteText.h"
#include "game/language/AutoTextSetter.h"

namespace tarn {

class UseItemConfirmationWindow : public eng::Behaviour {
  public:
    eng::Ref<AutoTextSetter> m_ItemName, m_ItemDescription;
    eng::Ref<eng::SpriteText> m_PossessionNum;
    eng::Ref<eng::Sprite> m_ItemIcon, m_UseButton;

    void OpneUseItemWindow(int itemIndex, int fishIndex);
    void PressUseItemButton();
    void CloseItemUseWindow();
    int CurrentItemIndex() const { return mCurrentItemIndex; }

    TARN_METHODS(UseItemConfirmationWindow, PressUseItemButton, CloseItemUseWindow);

  private:
    int mCurrentItemIndex = 0;
};

}  // namespace tarn
