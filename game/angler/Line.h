// The player's fishing line: a polyline of 30 points from the rod tip to the lure, with a sag that
// follows what the angler does (slack while the lure rests, taut while reeling or working the lure,
// nearly taut in a fight). The sag lives in the player's LineInfo; the line's object rides on the
// lure model's root bone.
#pragma once

#include <array>
#include <memory>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"
#include "game/angler/CastingInfo.h"

namespace eng {
class LineRenderer;
class Material;
}  // namespace eng

namespace tarn {

class Line : public eng::Behaviour {
  public:
    using Mode = LineMode;
    static constexpr int LinePoints = 30;
    static constexpr float RitriaveMinStretch = -2.0f, RitriaveMaxStretch = 0.0f;
    static constexpr float FishingMinStretch = -0.3f;
    static constexpr float WaitStretch = 0.5f;
    static constexpr float RitriaveStretchSpeed = 2.0f;          // per second
    static constexpr float FishingStretchSpeed = 0.15f;          // per second, slackening
    static constexpr float FishingTightenSpeed = 0.15f * 20.0f;  // per second, while pulling
    static constexpr int FishingRise = 24, WaitRise = 21, OtherRise = 6;

    std::shared_ptr<eng::Material> _Material;
    eng::Ref<eng::GameObject> _RodTip;
    float _Width = 0.0015f;  // metres, at both ends
    eng::Ref<eng::GameObject> mCastingGUI;

    void Start() override;
    // The line update, the drawing, then the renderer shown unless the casting screen is open.
    void LateUpdate() override;

    // End no (0 the rod tip, 1 the lure) follows obj; pos2 keeps the given offset.
    void setLineObj(int no, eng::GameObject* obj, const eng::Vector3& pos);

    const std::array<eng::Vector3, LinePoints>& LinePos() const { return mLinePos; }
    // The rise count of the last update: the point at which the sag is full.
    int RiseCount() const { return mRise; }
    eng::LineRenderer* Renderer() const;

  private:
    void UpdateLine(LineInfo& info);
    void Draw(const LineInfo& info);

    std::array<eng::Vector3, LinePoints> mLinePos{};
    int mRise = OtherRise;
};

}  // namespace tarn
