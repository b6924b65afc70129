// The idle swimming of one school member: it wanders between random waypoints around its group's
// base position, turns toward them, steers around obstacles and pushes off its neighbours. A game
// fish's SchoolChild is switched off while its Fish goes for the lure or fights.
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/MethodTable.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector3.h"

namespace tarn {

class SchoolController;

class SchoolChild : public eng::Behaviour {
  public:
    enum class SizeType { Monster = 0, Big = 1, Middle = 2, Small = 3, Num = 4 };
    static constexpr float CastingPreparationRate = 2.5f;
    // The highest a waypoint lies: as far under the surface as the shallowest school.
    static constexpr float MaxWaypointHeight = -0.3f;

    eng::Ref<SchoolController> _spawner;  // a member whose school is gone stops swimming
    eng::Vector3 _wayPoint;
    eng::Vector3 basePos;
    float _speed = 10.0f;
    float _stuckCounter = 0.0f;
    float _damping = 0.0f;
    eng::Transform* _model = nullptr;
    float _targetSpeed = 0.0f;
    float tParam = 0.0f;
    float _rotateCounterR = 0.0f;
    float _rotateCounterL = 0.0f;
    eng::Transform* _scanner = nullptr;
    bool _scan = true;
    bool _instantiated = false;
    int _updateSeed = -1;
    eng::Transform* _cacheTransform = nullptr;
    SizeType m_SizeType = SizeType::Monster;
    bool mIsInitScale = false;
    eng::Vector3 mInitScale;

    SizeType getSizeType() const { return m_SizeType; }
    void setSizeType(SizeType size) { m_SizeType = size; }

    void Start() override;
    void Update() override;
    void OnEnable() override;
    void OnDisable() override;

    void Wander(float delay);
    void SetRandomWaypoint();
    void EmitBubbles();
    // The member's start step (also run by the school at spawn when it says so).
    void StartStep();
    // A waypoint drawn in the school's spawn box around its roaming centre.
    eng::Vector3 NewWaypoint() const;

    TARN_METHODS(SchoolChild, SetRandomWaypoint, EmitBubbles);

  private:
    bool Avoidance(float ts);
    void Push(float ts);
    void ScheduleBubbles();
};

}  // namespace tarn
