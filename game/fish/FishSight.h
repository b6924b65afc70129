// How often each fish's motions are written onto its model, from what the cameras can see of it:
// a fish no active camera can see gets no pose at all, one that lies wholly in the water's fog (a
// flat shape of the fog's colour) gets ten a second, and the rest every frame. The hooked fish is
// always written: the fight, its cameras and the splashes read its root. Only the pose is spared:
// every fish's motions, their clocks and their events (the end of a turn) run every frame, so the
// outing plays the same whatever the cameras look at.
#pragma once

#include <array>
#include <limits>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/math/Vector3.h"
#include "engine/math/Vector4.h"

namespace eng {
class Camera;
}

namespace tarn {

class Fish;

class FishSight : public eng::Behaviour {
  public:
    static constexpr float Unseen = std::numeric_limits<float>::infinity();
    static constexpr float FogPoseInterval = 0.1f;  // seconds between the poses of a fish in the fog
    // Metres added around a fish: the cameras follow in their late step, after the poses are set,
    // and a fish swims on after its test; neither moves a metre in a frame.
    static constexpr float Margin = 1.0f;
    // Half the length of a fish model at scale 1 (the models are under a metre long).
    static constexpr float ModelReach = 0.5f;

    // The views of the cameras as they stand: every enabled camera on an active object.
    void TakeViews();
    // Seconds between poses for a sphere of that centre and radius on that layer, drawn with fog
    // that is whole from fogEnd metres from the eye (infinity for none): 0, FogPoseInterval or
    // Unseen.
    float PoseIntervalAt(const eng::Vector3& centre, float radius, int layer, float fogEnd) const;
    // The same for a registered fish (0 for the hooked one).
    float PoseIntervalOf(const Fish& fish, const Fish* hooked) const;
    // One pass over the fish manager's fish: sets each fish's animator.
    void Look();

    void OnEnable() override;
    void OnDisable() override;

  private:
    struct View {
        std::array<eng::Vector4, 6> planes;  // inward, unit normals
        eng::Vector3 eye;
        int cullingMask = -1;
    };
    std::vector<View> m_Views;
    std::vector<eng::Camera*> m_Cameras;  // reused each pass
    int m_PrePass = 0;
};

}  // namespace tarn
