// The row of small icons of the items whose effect matters in the fight (appeal booster, wide
// appeal, professional rod, power reel, strong hook), longest remaining time first (the rightmost),
// blinking in their last three game minutes; laid out at the boat panels' place or, while the lure
// is out and in the fight, at the fight's place.
#pragma once

#include <array>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/sprite/Sprite.h"

namespace tarn {

class ItemIconGUI : public eng::Behaviour {
  public:
    static constexpr int SlotNum = 5;
    // An item's blink starts in its last minutes.
    static constexpr float BlinkBelowMinutes = 3.0f;

    struct UseItemParam {
        int index = 0;       // item number
        float time = 0.0f;   // remaining game minutes
        float alpha = 1.0f;  // the blink's phase
    };

    // Scene references: the five slots.
    std::array<eng::Ref<eng::Sprite>, SlotNum> m_ItemIcon;

    void SetPosBoatMove();
    void SetPosFight();
    bool IsFightPos() const { return mDrawItemIconFlag; }
    static bool SortTime(const UseItemParam& a, const UseItemParam& b) { return a.time < b.time; }
    const std::vector<UseItemParam>& UseItems() const { return mUseItemParam; }

    void OnEnable() override;
    void Update() override;

  private:
    bool Listed(int item) const;
    void ReadTimesAndSort();
    void ShowSlot(int slot, int item, bool alphaOne);
    void HideSlot(int slot);
    void PlaceSlots();

    std::vector<UseItemParam> mUseItemParam;
    bool mDrawItemIconFlag = false;
};

}  // namespace tarn
