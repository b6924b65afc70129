// The casting range box: a wire-frame box at the cast point showing the water the equipped lure
// works, seated on the bottom where the bottom is shallower, coloured by whether a fish is inside,
// and releasing the fish-target item's target when that fish leaves it.
#pragma once

#include <array>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"
#include "engine/render/LineRenderer.h"

namespace tarn {

class LureInfoTbl;

class FishRangeBox : public eng::Behaviour {
  public:
    enum class Phase { Wait = 0, Init, Move };
    static constexpr int CourseNum = 6, LureTypeNum = 10, EdgeNum = 12;
    static constexpr float InitHeightMargin = 0.5f;
    static constexpr float WaitTime = 0.01f;
    static constexpr int mMaxIsChangeLureFream = 3;
    static constexpr int TargetCameraItemFlag = 4;
    // Box height by lure type after a lure change, the same on every course (metres, surface 0).
    static constexpr std::array<float, LureTypeNum> FishHeightByLure = {-0.5f, -0.5f, -0.8f, -0.8f, -1.5f,
                                                                        -1.5f, -4.5f, -4.5f, -6.0f, -6.0f};
    static float FishHeight(int course, int lureType);
    // The twelve edges of the cube (+-1, +-1, +-1), two points each.
    static const std::array<std::array<eng::Vector3, 2>, EdgeNum>& Edges();

    // Scene references.
    std::array<eng::Ref<eng::LineRenderer>, EdgeNum> mLinePoint;
    int mLayerMask = 256;
    eng::Ref<LureInfoTbl> m_LureInfoTbl;

    // Re-sizes the box for the equipped lure and opens the lure-change window.
    void changeBox();
    // Hides the edges and re-seats the box a moment later.
    void setPhaseWait();
    Phase GetPhase() const { return mPhase; }
    int ChangeLureFrames() const { return mIsChangeLureFream; }
    // The lure's range box (half size) for the course and the equipped lure at its saved level.
    eng::Vector3 RangeBoxSize() const;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override;

  private:
    void ShowEdges(bool shown);
    void Seat();
    void TargetCheck();
    static int Course();
    static int LureType();

    Phase mPhase = Phase::Wait;
    float mWaitTimer = WaitTime;
    int mIsChangeLureFream = 0;
};

}  // namespace tarn
