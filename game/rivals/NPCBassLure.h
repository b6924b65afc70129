// A rival's lure object: it sits where the rival's behaviour puts the lure, rides a fought fish's head
// while retrieving, and holds still while the player fights a fish.
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"
#include "engine/physics/Physics.h"

namespace tarn {

class ComputerModel;
class NPCLine;
class NPCInformation;

class NPCBassLure : public eng::Behaviour {
  public:
    enum class Phase { Init = 0, Wait, Cast, CastLoop, CastHold, CastThrow, Ritriave };
    static constexpr int LureSpeedAveMax = 5;

    eng::Ref<ComputerModel> _PlayerModel;
    eng::Ref<NPCLine> _Line;
    eng::Ref<eng::Behaviour> _WaterMove;  // the lure's water-surface component, when it has one
    float _RaycastOffsetHeight = 1.0f;
    eng::Ref<NPCInformation> _NPCInformation;
    eng::Vector3 FightLocalAngles{0, 180, 0};
    eng::Vector3 FightLocalPosition{0, -0.012f, 0.06f};

    Phase phase() const { return mPhase; }
    bool IsMenuNpc() const { return mMenuNpc; }
    float LureSpeed() const { return mLureSpeed; }

    void Reset();
    void AveSpeedClear();
    void StartCast() { mPhase = Phase::Cast; }
    void StartCastLoop() { mPhase = Phase::CastLoop; }
    void StartCastHold() { mPhase = Phase::CastHold; }
    void StartCastThrow() { mPhase = Phase::CastThrow; }
    void StartRitriave();
    bool IsWater() const { return false; }
    bool RaycastWater(eng::RaycastHit& hit) const;

    void Start() override;
    void Update() override;
    void FixedUpdate() override;

  private:
    Phase mPhase = Phase::Init;
    int mLayerMask = 0;
    float mLureSpeedAveTbl[LureSpeedAveMax] = {};
    float mLureSpeed = 0;
    bool mMenuNpc = false;
};

}  // namespace tarn
