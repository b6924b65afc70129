// A rival's fishing line: thirty points from the rod tip to the lure, bowed by the sag of the rival's
// line record, which follows the line mode the rival's behaviour sets.
#pragma once

#include <array>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/Material.h"

namespace tarn {

class NPCInformation;

class NPCLine : public eng::Behaviour {
  public:
    enum class NpcMode { Wait = 0, Casting, Ritriave, LandingDemo, Fishing, Wall };
    static constexpr int LinePoints = 30;
    static constexpr float _Width = 0.0023f;
    static constexpr float RitriaveMinStretch = -2, RitriaveMaxStretch = 0;
    static constexpr float FightMinStretch = -2, FightMaxStretch = 0;

    std::shared_ptr<eng::Material> _Material;
    eng::Ref<eng::GameObject> _RodTip;
    eng::Ref<NPCInformation> m_NPCInformation;

    // End 0 or 1 of the rival's line follows `object`, with the offset (x, y, z) kept beside it.
    void setLineObj(int end, eng::GameObject* object, float x, float y, float z);
    // The points as drawn last, relative to the rod tip.
    const std::array<eng::Vector3, LinePoints>& LinePos() const { return mLinePos; }

    void Start() override;
    void LateUpdate() override;

  private:
    std::array<eng::Vector3, LinePoints> mLinePos{};
    eng::Ref<eng::LineRenderer> mLineRenderer;
};

}  // namespace tarn
