// The player angler of the fishing scene. For now the members the fish read and write (the running
// appeal, the equipped lure, the phase, the boat position); the angler's phases come with its code.
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"

namespace tarn {

class Player : public eng::Behaviour {
  public:
    enum class Phase {
        Init = 0,
        Wait = 1,
        CastPointSetUp = 2,
        CastPoint = 3,
        CastLoop = 4,
        CastHold = 5,
        CastThrow = 6,
        WaitRitriave = 7,
        Ritriave = 8
    };
    // The retrieve pose.
    enum class Direction { Front = 0, Left = 1, Right = 2, FrontUp = 3, LeftUp = 4, RightUp = 5 };

    // The appeal the lure has given off since the cast.
    float AppealPoint = 0.0f;
    // The equipped lure type, 0 to 9; types 0 and 1 float on the surface.
    int CurrentEquipBassLure = 2;
    Phase CurrentPhase = Phase::WaitRitriave;
    // The registry index of the fish chosen with the target camera, -1 for none.
    int TargetFishNum = -1;
    eng::Ref<eng::GameObject> m_BendingRod;
    // The rod's top bone: the line starts there.
    eng::Ref<eng::GameObject> m_RodBoneTop;
    // The reel winds while ReelIn is set; the hooked fish takes line while ReelOut is set.
    bool ReelIn = false, ReelOut = false;
    // The fish is landed: set by the landing judgement.
    bool IsFished = false;
    // The rod's bend toward the fish, side (x) and lift.
    eng::Vector3 RodOffset, RodOffsetY;
    // The rod's power: 10 times the power-reel item's coefficient.
    float RodPower = 10.0f;
    float getRodPower() const { return RodPower; }

    // The top of the boat at the water surface.
    eng::Vector3 GetBoatPos() const {
        eng::Vector3 p = transform()->position();
        return {p.x, 0.0f, p.z};
    }
    eng::GameObject* getBendingRod() const { return m_BendingRod.Get(); }
    // The landing test: a hooked fish with no life left within the landing distance is landed and
    // finishes its fight. True when it landed the fish.
    bool LiftingJudgment(float lineMetres);
    static constexpr float LandingDistance = 3.0f;  // metres

    // The reel's touch collider and the rod buttons' colliders.
    virtual void FightButtonCollisionActive(bool active) { mFightButtonsActive = active; }
    bool FightButtonsActive() const { return mFightButtonsActive; }

    // The lure body: set for a moment after a lure motion moved the lure, read by the line meter.
    bool IsLineDistDrawDelay = false;
    // Stand-in until the retrieve lands: the flat distance from the boat to the lure.
    float getBoatToLureDistance() const;
    // The cameras' view of the aim's fish target (stand-in until the angler's targeting lands).
    int TargetFishIndex = -1;
    virtual void EndTargetCamera() { TargetFishIndex = -1; }

  private:
    bool mFightButtonsActive = false;
};

}  // namespace tarn
