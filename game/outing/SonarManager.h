// The sonar displays: one icon per slot, each showing one fish of the registry by its index and size
// class; the registry hands out the nearest fish every 1.5 s and the icons place themselves every
// frame. The normal sonar has 25 slots, the wide sonar of the wide-sonar item 40.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "game/core/Singleton.h"
#include "game/outing/SonarIcon.h"

namespace tarn {

template <class Self, int Slots>
class SonarPanel : public Singleton<Self> {
  public:
    struct Icon {
        int fishIndex = -1;
        int sizeType = 3;
    };
    static constexpr int SlotNum = Slots;

    // Scene references: the icon slots, the display's circular mask and its face.
    std::vector<eng::Ref<SonarIcon>> m_SonarIcon;
    eng::Ref<eng::Transform> m_MaskRectTrans;
    eng::Ref<eng::GameObject> m_SonarSprite;

    // The slot now shows fish `fishIndex` (-1: none) of size class `sizeType`; a slot outside the
    // display is left alone.
    void setTargetFishIndex(int slot, int fishIndex, int sizeType) {
        if (slot < 0 || slot >= Slots) return;
        mIcons[size_t(slot)] = {fishIndex, sizeType};
        if (size_t(slot) < m_SonarIcon.size())
            if (SonarIcon* icon = m_SonarIcon[size_t(slot)].Get())
                icon->setTargetFishIndex(fishIndex, sizeType);
    }
    int getTargetFishIndex(int slot) const {
        return slot < 0 || slot >= Slots ? -1 : mIcons[size_t(slot)].fishIndex;
    }
    const Icon& icon(int slot) const { return mIcons[size_t(slot)]; }

    // The mask follows the face.
    void LateUpdate() override {
        eng::Transform* mask = m_MaskRectTrans.Get();
        eng::GameObject* face = m_SonarSprite.Get();
        if (!mask || !face) return;
        const eng::Vector3 at = face->transform()->position();
        mask->set_position({at.x, at.y, mask->position().z});
        mask->set_localScale(face->transform()->localScale());
    }

  private:
    std::array<Icon, Slots> mIcons{};
};

class SonarManager : public SonarPanel<SonarManager, 25> {
  public:
    static constexpr int NormalSonarIconMax = 25;
    enum class SonarIconType { Normal = 0, Wide = 1 };
    // Icon pictures by type, and screen units per metre.
    std::array<std::string, 2> m_SonarIconSprite = {"g_sonar_icon00", "g_sonar_icon01"};
    float mRangeRate = 1.0f;

    const std::string& getSonarIconSprite(SonarIconType type) const {
        return m_SonarIconSprite[size_t(type)];
    }
    // The normal sonar's rate, which the wide sonar's icons use too; 1 without a sonar.
    static float RangeRate() {
        SonarManager* sonar = Find();
        return sonar ? sonar->mRangeRate : 1.0f;
    }
};

}  // namespace tarn
