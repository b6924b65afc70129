// The end banner of free fishing (and of any other mode that ends by the clock): it fades in and
// out and opens the catch list.
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/MethodTable.h"
#include "engine/core/Ref.h"

namespace tarn {

class FishLogGUI;

class FishingEndGUI : public eng::Behaviour {
  public:
    float scalingTime = 1.0f;
    float lastAlpha = 1.0f;
    float alpha = 0.0f;
    eng::Ref<FishLogGUI> m_FishLogGUI;
    float m_SecondTime = 2.0f;
    bool mEndAnimeFlag = false;

    void OnEnable() override;
    void EndAnime();
    void EndAnimationInit();

  private:
    void StartFade();

    TARN_METHODS(FishingEndGUI, EndAnime, EndAnimationInit);
};

}  // namespace tarn
