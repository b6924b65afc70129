// The boat's sonar panel: one icon per slot, each showing one fish of the registry by its index and
// size class. For now the icons' assignments; their drawing comes with the outing's panels.
#pragma once

#include <array>

#include "engine/core/Behaviour.h"

namespace tarn {

template <int Slots>
class SonarPanel : public eng::Behaviour {
  public:
    struct Icon {
        int fishIndex = -1;
        int sizeType = 3;
    };
    static constexpr int SlotNum = Slots;

    // Stores the fish (-1: none) and its size class in the slot's icon; a slot without an icon is
    // left alone.
    void setTargetFishIndex(int slot, int fishIndex, int sizeType) {
        if (slot < 0 || slot >= Slots) return;
        mIcons[size_t(slot)] = {fishIndex, sizeType};
    }
    const Icon& icon(int slot) const { return mIcons[size_t(slot)]; }

  private:
    std::array<Icon, Slots> mIcons{};
};

class SonarManager : public SonarPanel<25> {};

}  // namespace tarn
