// The icons of the items in use, in a row on the HUD: one per item, shown while its item is on, laid
// out at the boat panels' place or, while the lure is out and in the fight, at the fight's place.
#pragma once

#include <array>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"

namespace tarn {

class ItemIconGUI : public eng::Behaviour {
  public:
    static constexpr int ItemNum = 10;
    // Scene references: the icon of item n, and the row's first place at the boat and in the fight
    // with the step from one icon to the next.
    std::array<eng::Ref<eng::GameObject>, ItemNum> m_ItemIcon;
    eng::Vector3 m_BoatMovePos, m_FightPos, m_IconStep{56.0f, 0.0f, 0.0f};

    void SetPosBoatMove();
    void SetPosFight();
    bool IsFightPos() const { return mFight; }
    // The icons of the items that are on, side by side from the row's place.
    void Update() override;

  private:
    bool mFight = false;
};

}  // namespace tarn
