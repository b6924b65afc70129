// Moves the scenery boats (the children of its object) between the placement points of the course,
// now and then, and only where the player cannot see a boat vanish or appear.
#pragma once

#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace tarn {

class NPCPlacementManager : public eng::Behaviour {
  public:
    enum class Phase { GameInit = 0, Running = 1 };
    struct NpcInfo {
        eng::Ref<eng::GameObject> NpcGameObject;
        int UseIndex = 0;
    };
    static constexpr float ViewAngle = 70.0f;
    static constexpr float UnmovableDist = 50.0f;
    static constexpr float NearPlayerDist = 100.0f;  // a boat this close never moves
    static constexpr float FarPointDist = 300.0f;    // a point this far may be taken even in view
    static constexpr int LoopMaxNum = 100;
    static constexpr const char* PointPrefix = "PlacementTransform_";

    float NextPositionTimer = 60.0f;
    std::vector<float> mCompTimer;

    Phase phase() const { return mPhase; }
    const std::vector<NpcInfo>& Boats() const { return mNpcInfo; }

    void Start() override;
    void Update() override;

  private:
    int DrawFreePoint() const;
    bool Held(int point) const;
    eng::Transform* Point(int index) const;

    Phase mPhase = Phase::GameInit;
    eng::Ref<eng::Transform> mNpcPlaceTblTrans;
    int mChildCount = 0;
    std::vector<NpcInfo> mNpcInfo;
    eng::Ref<eng::Transform> mTargetTransform;
    std::string mTargetName;
};

}  // namespace tarn
