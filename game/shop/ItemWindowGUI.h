// The outing's item window: the ten items with their stock, the remaining time of those in effect,
// and a tap target per item (ItemIconSelect). It holds nothing of the outing itself; its close
// brings back the HUD parts the item buttons hid and the virtual stick.
#pragma once

#include <array>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/MethodTable.h"
#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "engine/physics/Collider.h"
#include "engine/sprite/Sprite.h"
#include "engine/sprite/SpriteText.h"

namespace tarn {

class ItemWindowGUI : public eng::Behaviour {
  public:
    static constexpr int ItemNum = 10, TimedItemNum = 9;
    enum class TimerType { Hour = 0, Min = 1, Colon = 2 };
    enum class CloseShowIcon {
        Fishing = 0,
        ItemButtonBoat,
        EquipWindow,
        ReturnBoat,
        Casting,
        ItemButtonCasting,
        Button,
        Num
    };
    using TimerGroup = std::array<eng::Ref<eng::SpriteText>, 3>;  // in TimerType order

    std::array<eng::Ref<eng::SpriteText>, ItemNum> m_PossessionNumText;
    std::array<eng::Ref<eng::Sprite>, ItemNum> m_IconFrame;
    std::array<eng::Ref<eng::GameObject>, ItemNum> m_ItemNum, m_BackIcon, m_TimeBlackItem;
    TimerGroup m_AppealBoosterTimer, m_RangeUpBoosterTimer, m_TargetCameraTimer, m_WideSonarTimer,
        m_FishDiscriminationTimer, m_BigBassSearcherTimer, m_ProfessionalRodTimer, m_HighPowerReelTimer,
        m_StrongHookTimer;
    eng::Ref<eng::Sprite> m_AppealBoosterIcon, m_BigFishIcon;
    eng::Ref<eng::GameObject> m_ArrowIcon, m_AppealBoosterFishName, m_BigFishFishName;
    eng::Ref<eng::SpriteText> mExtensionItemNum;
    eng::Ref<eng::GameObject> mExtensionItemIcon;
    eng::Ref<eng::Collider> mExtensionItemBoxCollider;
    std::array<eng::Ref<eng::GameObject>, size_t(CloseShowIcon::Num)> m_CloseShowIcon;
    // The virtual stick, shown again at the close.
    eng::Ref<eng::GameObject> m_VirtualPad;

    // Item 9's count colour in a tournament (it cannot be used there) and elsewhere.
    static constexpr eng::Color LockedCountColour{1.0f, 1.0f, 1.0f, 1.0f};
    static constexpr eng::Color CountColour{1.0f, 0.92f, 0.016f, 1.0f};

    void OnEnable() override;
    void Update() override;
    void CloseItemWindow();
    // The timer group of item n (0 to 8), or null.
    TimerGroup* Timer(int item);

    TARN_METHODS(ItemWindowGUI, CloseItemWindow);

  private:
    void Refresh();
};

}  // namespace tarn
