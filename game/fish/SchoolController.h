// A school: the fish of one kind at one fishing point. On request it picks its depth from the water
// temperature and the mode's lure rule and spawns one member of a size class; members swim idly
// between waypoints around their group's base position.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/anim/AnimationCurve.h"
#include "engine/core/Behaviour.h"
#include "engine/core/MethodTable.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector3.h"
#include "game/fish/FishManager.h"
#include "game/fish/SchoolChild.h"

namespace tarn {

class SchoolBubbles;

class SchoolController : public eng::Behaviour {
  public:
    enum class GenerationType { SettingNone = 0, SettingFish = 1 };
    enum class PositionType { None = -1, Shallow = 0, Middle = 1, Deep = 2, Bottom = 3, Num = 4 };

    static constexpr int TemperatureArrangementTable[10][2] = {
        {-50, 5}, {6, 8}, {9, 12}, {13, 15}, {16, 18}, {19, 22}, {23, 25}, {26, 28}, {29, 30}, {30, 100}};
    static constexpr int PlacementProbability[10][4] = {
        {0, 15, 35, 50}, {0, 20, 40, 40},  {10, 25, 35, 30}, {25, 30, 25, 20}, {35, 30, 25, 10},
        {50, 35, 15, 0}, {35, 30, 25, 10}, {25, 25, 30, 20}, {15, 25, 30, 30}, {10, 20, 30, 40}};

    // --- editor values (constructor defaults) ---
    std::vector<std::string> _childPrefab;  // member templates by name (FishTemplates)
    bool _groupChildToNewTransform = false;
    eng::Ref<eng::GameObject> _groupTransform;
    std::string _groupName;
    bool _groupChildToSchool = false;
    int _childAmount = 250;
    float _spawnSphere = 3.0f;
    float _spawnSphereDepth = 3.0f;
    float _spawnSphereHeight = 1.5f;
    float _childSpeedMultipler = 2.0f;
    float _minSpeed = 6.0f;
    float _maxSpeed = 10.0f;
    eng::AnimationCurve _speedCurveMultiplier = eng::AnimationCurve::Linear(0.0f, 1.0f, 1.0f, 1.0f);
    float _minScale = 0.7f;
    float _maxScale = 1.0f;
    float _minDamping = 1.0f;
    float _maxDamping = 2.0f;
    float _waypointDistance = 1.0f;
    float _randomPositionTimerMax = 10.0f;
    float _randomPositionTimerMin = 4.0f;
    float _acceleration = 0.025f;
    float _brake = 0.01f;
    float _positionSphere = 25.0f;
    float _positionSphereDepth = 5.0f;
    float _positionSphereHeight = 5.0f;
    bool _childTriggerPos = false;
    bool _forceChildWaypoints = false;
    bool _autoRandomPosition = false;
    float _forcedRandomDelay = 1.5f;
    eng::Vector3 _posOffset;
    bool _avoidance = false;
    float _avoidAngle = 0.35f;
    float _avoidDistance = 1.0f;
    float _avoidSpeed = 75.0f;
    float _stopDistance = 0.5f;
    float _stopSpeedMultiplier = 2.0f;
    int _avoidanceMask = -1;
    bool _push = false;
    float _pushDistance = 0.0f;
    float _pushForce = 5.0f;
    eng::Ref<SchoolBubbles> _bubbles;
    int _updateDivisor = 1;
    bool isStart = false;
    GenerationType m_GenerationType = GenerationType::SettingFish;
    eng::Vector3 m_OffsetSchoolController;
    int GroundMask = 1 << 8;

    // --- working state ---
    float _schoolSpeed = 1.0f;
    std::vector<SchoolChild*> _roamers;
    eng::Vector3 _posBuffer;
    float _newDelta = 0.0f;
    int _updateCounter = 0;
    int _activeChildren = 0;
    PositionType mPositionType = PositionType::None;
    FishManager::FishType mFishType = FishManager::FishType::SmallFish;
    int mLayerMask = 0;
    bool mIsUnderGround = false;
    eng::Vector3 mBaseWaypoint;
    float mBaseArea = 0.0f;

    SchoolController() { _roamers.reserve(16); }

    void Start() override;
    void Update() override;

    // Spawns one fish on request: depth step, then one member of the size class around basePos.
    void SetFishScaleNum(SchoolChild::SizeType size, const eng::Vector3& basePos, float area);
    // A uniform point of the spawn box, as an offset from the fishing point.
    eng::Vector3 GetRandomBasePosition() const;
    void AddFish(int amount);
    SchoolChild* AddFish(SchoolChild::SizeType size);
    void SetRandomWaypointPosition();
    void AutoRandomWaypointPosition();
    float RandomWaypointTime() const;
    void UpdateFishAmount();
    void RemoveFish(int amount);
    void InstantiateGroup();
    void AddChildToParent(eng::Transform* child);
    void SettingFishType();
    void SchoolControllerOffset();
    void FishAdjustmentAxisY();

    FishManager::FishType getSchoolControllerFishType() const { return mFishType; }
    const eng::Vector3& BaseWaypoint() const { return mBaseWaypoint; }
    float BaseArea() const { return mBaseArea; }
    // The temperature band of a water temperature (outside −50..100: the nearest band).
    static int TemperatureBand(int temperature);

    // The casting camera's test, taken once a frame for all members.
    bool CastingCameraActive();

    TARN_METHODS(SchoolController, AutoRandomWaypointPosition);

  private:
    SchoolChild* SpawnMember();
    int m_CastingFrame = -1;
    bool m_CastingActive = false;
};

}  // namespace tarn
