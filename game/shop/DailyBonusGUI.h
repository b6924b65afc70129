// The daily bonus's two windows in the main menu: today's prize, then the calendar of the seven
// slots with the ones taken in this cycle marked. The prize is decided, paid and saved by
// DailyBonus in the first main-menu frame; this screen only shows it.
#pragma once

#include <array>
#include <optional>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/MethodTable.h"
#include "engine/core/Ref.h"
#include "game/shop/DailyBonus.h"

namespace eng {
class Sprite;
class SpriteText;
}  // namespace eng

namespace tarn {

class DailyBonusGUI : public eng::Behaviour {
  public:
    static constexpr const char* ItemIconSpriteName = "item_icon";
    static constexpr const char* CoinIconName = "CoinIcon";
    static constexpr const char* ItemIconName = "ItemIcon";
    static constexpr const char* ItemNumName = "ItemNum";
    static constexpr const char* GetFrameName = "GetFrame";

    // One prize picture: the coin, or the item with its count.
    struct Icon {
        eng::Ref<eng::GameObject> coinIcon;
        eng::Ref<eng::Sprite> itemIcon;
        eng::Ref<eng::SpriteText> itemNum;
        eng::Ref<eng::GameObject> getFrame;  // the calendar's taken mark
    };
    Icon m_TodayItemIcon;
    std::array<Icon, DailyBonus::SlotNum> m_DailyItemIcons;
    eng::Ref<eng::GameObject> m_ItemLog, m_LogInBonus, m_Filter;
    eng::Ref<eng::SpriteText> m_ItemText;
    DailyBonus::Params m_Params = DailyBonus::Load();
    int m_ItemRowNum = 10;  // the item table's rows

    void Awake() override;
    void Update() override;

    void OKPush1();
    void OKPush2();
    // The prize paid on this visit, if any.
    const std::optional<DailyBonus::Prize>& Paid() const { return mPaid; }

    TARN_METHODS(DailyBonusGUI, OKPush1, OKPush2);

  private:
    void ShowPrize(Icon& icon, bool coin, int kind, const std::string& count);

    bool mIsConnectNiftyBonusTime = true;
    std::optional<DailyBonus::Prize> mPaid;
};

}  // namespace tarn
