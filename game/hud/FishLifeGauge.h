// The hooked fish's remaining life as a green, yellow or red bar; during a rampage the frame flashes,
// the fish icon animates and a do-not-reel sign shows.
#pragma once

#include <array>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "engine/sprite/Sprite.h"

namespace tarn {

class FishLifeGauge : public eng::Behaviour {
  public:
    enum class ColorBarState { Green = 0, Yellow = 1, Red = 2 };
    static constexpr float GreenRate = 0.5f, YellowRate = 0.25f;
    static const std::array<eng::Color, 3> ColorTable;

    eng::Ref<eng::Sprite> m_FishLifeGaugeBar, m_FishLifeGaugeFrame, m_FishLifeGaugeFishIcon, m_DontReel;
    float mColorChange = 0.2f;  // the frame flashing's phase step per frame

    static ColorBarState State(float r);
    // Life share with no hooked fish (-1 / -1) or a max of 0 read as a full bar.
    static float Ratio(float current, float max);
    ColorBarState CurrentState() const { return mColorBarState; }
    int IconFrame() const { return mAnimeTextureIndex; }

    void OnEnable() override;
    void Update() override;

  private:
    ColorBarState mColorBarState = ColorBarState::Green;
    float alpha = 0.0f;
    int mAnimeTextureIndex = 0;
    float mFrameTime = 0.0f;
};

}  // namespace tarn
