// The rivals' catch animation and size icons. For now their show and hide; the icons come with the
// HUD code.
#pragma once

#include "game/core/Singleton.h"

namespace tarn {

class NpcGetFishIconGUI : public Singleton<NpcGetFishIconGUI> {
  public:
    virtual void HideSprite(bool valFlag) { mShown = valFlag; }
    bool IsShown() const { return mShown; }

  private:
    bool mShown = true;
};

}  // namespace tarn
