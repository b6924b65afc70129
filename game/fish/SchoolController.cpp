/*
 * Creates and trims the members and keeps the state they share: the speed factor, the roaming
 * centre, the frame slot and its time step. SetFishScaleNum handles a request in a fixed order: it
 * stores the base position and area, settles the size, shifts the school, finds its depth and only
 * then spawns, because each step reads what the earlier ones wrote. Update advances the slot
 * counter and trims surplus members, while a scheduled call moves the roaming centre from time to
 * time.
 */
#include "game/fish/SchoolController.h"

#include "engine/core/Format.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/math/Mathf.h"
#include "engine/physics/Physics.h"
#include "game/core/Utility.h"
#include "game/core/tables/TutorialInitTbl.h"
#include "game/core/types/Tarn3Define.h"
#include "game/fish/FishGameState.h"
#include "game/fish/FishTemplates.h"
#include "game/outing/StageCameraManager.h"
#include "game/outing/StageFlow.h"

namespace tarn {

using eng::Mathf;
using eng::Random;
using eng::Vector3;

namespace {
const std::string kAutoRandomWaypointPosition = "AutoRandomWaypointPosition";
}

void SchoolController::Start() {
    _posBuffer = transform()->position() + _posOffset;
    _schoolSpeed = Random::Range(1.0f, _childSpeedMultipler);
    // Only SettingNone schools fill themselves here; the others stay empty until SetFishScaleNum
    // asks for a fish.
    if (m_GenerationType == GenerationType::SettingNone) AddFish(_childAmount);
}

// Without active members neither the slot counter nor the trimming runs.
void SchoolController::Update() {
    if (_activeChildren <= 0) return;
    if (_updateDivisor > 1) {
        _updateCounter = (_updateCounter + 1) % _updateDivisor;
        // Each member moves in one slot out of _updateDivisor, so its step has to cover all the
        // frames in between: 0.02 seconds at a divisor of 3 becomes 0.06.
        _newDelta = eng::Time::deltaTime() * float(_updateDivisor);
    } else {
        _newDelta = eng::Time::deltaTime();
    }
    UpdateFishAmount();
}

bool SchoolController::CastingCameraActive() {
    const int frame = eng::Time::frameCount();
    // The frame number starts at -1, so the first call takes a fresh reading. No camera manager
    // counts as inactive.
    if (frame != m_CastingFrame) {
        m_CastingFrame = frame;
        StageCameraManager* cameras =
            StageCameraManager::IsAlive() ? StageCameraManager::Instance() : nullptr;
        m_CastingActive = cameras && cameras->getCastingCameraAcitive();
    }
    return m_CastingActive;
}

void SchoolController::SetFishScaleNum(SchoolChild::SizeType size, const Vector3& basePos, float area) {
    // Stored before the spawn: AddFish copies the position into the member, and NewWaypoint reads
    // the area.
    mBaseArea = area;
    mBaseWaypoint = basePos;
    GameManager* gm = GameManager::Instance();
    if (const DebugParams* debug = FishGameState::Debug()) {
        if (debug->isSizeChange >= 0 && debug->isSizeChange < int(SchoolChild::SizeType::Num))
            size = SchoolChild::SizeType(debug->isSizeChange);
    }
    // Tested after the debug size, so an assisted mission gets a small fish whatever was asked
    // for.
    if (FishGameState::Mode() == GameManager::GameStatusNum::Mission &&
        gm->GetMissionInformation().AssistFlag)
        size = SchoolChild::SizeType::Small;
    gm->FishSizeNum(int(size));
    ++_childAmount;
    // The container has to exist before the spawn, or AddChildToParent would have nowhere to put
    // the member.
    if (_groupChildToNewTransform) InstantiateGroup();
    SettingFishType();
    // The shift comes before the depth step, which casts its ray at the school's new x and z.
    SchoolControllerOffset();
    FishAdjustmentAxisY();
    SchoolChild* member = AddFish(size);
    // Otherwise the member runs the start step in its own Start.
    if (member && isStart) member->StartStep();
    Invoke(kAutoRandomWaypointPosition, RandomWaypointTime());
}

// Makes a member from a randomly picked template. On failure it logs, returns null and leaves
// _roamers as it was.
SchoolChild* SchoolController::SpawnMember() {
    if (_childPrefab.empty()) {
        eng::Log::Error(gameObject()->name() + ": the school has no member template");
        return nullptr;
    }
    const int pick = Random::Range(0, int(_childPrefab.size()));
    // The clamp keeps the index valid even if the draw returned its upper bound.
    const std::string& name = _childPrefab[size_t(Mathf::Clamp(pick, 0, int(_childPrefab.size()) - 1))];
    eng::GameObject* go = FishTemplates::Instantiate(name);
    SchoolChild* member = go ? go->GetComponent<SchoolChild>() : nullptr;
    if (!member) {
        eng::Log::Error(
            eng::Format("{0}: the template \"{1}\" makes no school member", gameObject()->name(), name));
        if (go) eng::Destroy(go);
        return nullptr;
    }
    // Must be set before the start step, which disables a member that has no school.
    member->_spawner = this;
    _roamers.push_back(member);
    AddChildToParent(member->transform());
    return member;
}

SchoolChild* SchoolController::AddFish(SchoolChild::SizeType size) {
    SchoolChild* member = SpawnMember();
    if (!member) return nullptr;
    member->basePos = mBaseWaypoint;
    Vector3 local = member->transform()->localPosition();
    local.y = transform()->position().y;
    member->transform()->set_localPosition(local);
    member->m_SizeType = size;
    return member;
}

void SchoolController::AddFish(int amount) {
    for (int i = 0; i < amount; ++i) SpawnMember();
}

Vector3 SchoolController::GetRandomBasePosition() const {
    const float x = Random::Range(-_spawnSphere, _spawnSphere);
    const float y = Random::Range(-_spawnSphereHeight, _spawnSphereHeight);
    const float z = Random::Range(-_spawnSphereDepth, _spawnSphereDepth);
    return {x, y, z};
}

float SchoolController::RandomWaypointTime() const {
    return Random::Range(_randomPositionTimerMin, _randomPositionTimerMax);
}

void SchoolController::SetRandomWaypointPosition() {
    // Members take up this factor at their next Wander, not at once.
    _schoolSpeed = Random::Range(1.0f, _childSpeedMultipler);
    const Vector3 p = transform()->position();
    // With a sphere of 25, a base x of 2 and an area of 3, the offset lies between -1 and 5.
    const float x = p.x + Random::Range(Mathf::Max(-_positionSphere, mBaseWaypoint.x - mBaseArea),
                                        Mathf::Min(_positionSphere, mBaseWaypoint.x + mBaseArea));
    const float y = p.y + Random::Range(-_positionSphereHeight, _positionSphereHeight);
    const float z = p.z + Random::Range(Mathf::Max(-_positionSphereDepth, mBaseWaypoint.z - mBaseArea),
                                        Mathf::Min(_positionSphereDepth, mBaseWaypoint.z + mBaseArea));
    _posBuffer = {x, y, z};
    // The random delays spread the turns over up to _forcedRandomDelay seconds. Destroyed members
    // can still be listed, hence the test.
    if (_forceChildWaypoints)
        for (SchoolChild* member : _roamers)
            if (eng::IsAlive(member)) member->Wander(Random::value() * _forcedRandomDelay);
}

// Books itself again even when it moves nothing, so _autoRandomPosition can be switched on later.
// Every spawn request books a call too; cancelling first lets the one that fires clear the others,
// leaving a single timer.
void SchoolController::AutoRandomWaypointPosition() {
    if (_autoRandomPosition && _activeChildren > 0) SetRandomWaypointPosition();
    CancelInvoke(kAutoRandomWaypointPosition);
    Invoke(kAutoRandomWaypointPosition, RandomWaypointTime());
}

// Trims one member per frame: lowering _childAmount to three below the list size takes three
// frames. A negative amount turns trimming off.
void SchoolController::UpdateFishAmount() {
    if (_childAmount >= 0 && _childAmount < int(_roamers.size())) RemoveFish(1);
}

// Takes the newest entries first. An entry whose member is already destroyed is dropped and still
// counts toward the amount.
void SchoolController::RemoveFish(int amount) {
    for (int i = 0; i < amount && !_roamers.empty(); ++i) {
        SchoolChild* last = _roamers.back();
        _roamers.pop_back();
        if (eng::IsAlive(last)) eng::Destroy(last->gameObject());
    }
}

void SchoolController::InstantiateGroup() {
    // The first container is kept and serves all later spawns.
    if (_groupTransform) return;
    eng::GameObject* group =
        eng::GameObject::Create(_groupName.empty() ? gameObject()->name() + " Fish Container" : _groupName);
    group->transform()->set_position(transform()->position());
    _groupTransform = group;
}

// The school wins when both flags are set; with neither, the member keeps the parent it has.
void SchoolController::AddChildToParent(eng::Transform* child) {
    if (_groupChildToSchool)
        child->SetParent(transform());
    else if (_groupChildToNewTransform && _groupTransform)
        child->SetParent(_groupTransform->transform());
}

void SchoolController::SettingFishType() {
    if (m_GenerationType != GenerationType::SettingFish) return;
    // The first template decides the kind for the whole school, whatever the others are.
    mFishType =
        _childPrefab.empty() ? FishManager::FishType::SmallFish : FishTemplates::KindOf(_childPrefab[0]);
}

void SchoolController::SchoolControllerOffset() {
    if (m_GenerationType != GenerationType::SettingFish) return;
    const int flipX = Random::Range(0, 2);
    const int flipZ = Random::Range(0, 2);
    float x = Random::Range(0.0f, m_OffsetSchoolController.x);
    float z = Random::Range(0.0f, m_OffsetSchoolController.z);
    // Each later offset is at most as large as the one before.
    m_OffsetSchoolController.x = x;
    // The draws are stored without their sign: with an x of 4 and a draw of 3, the school moves 3
    // to either side and the next draw lies between 0 and 3.
    m_OffsetSchoolController.z = z;
    if (flipX == 0) x = -x;
    if (flipZ == 0) z = -z;
    // Shifts add up over requests, as each starts from the current place. The height set here is
    // replaced by FishAdjustmentAxisY.
    transform()->set_position(transform()->position() + Vector3(x, m_OffsetSchoolController.y, z));
}

// The first matching band wins, so 30, which is in the last two rows, gives 8. Above 100 the
// result is 9.
int SchoolController::TemperatureBand(int temperature) {
    if (temperature < TemperatureArrangementTable[0][0]) return 0;
    for (int band = 0; band < 10; ++band)
        if (TemperatureArrangementTable[band][0] <= temperature &&
            temperature <= TemperatureArrangementTable[band][1])
            return band;
    return 9;
}

// Chooses a depth class, turns it into a height and keeps that clear of the ground.
void SchoolController::FishAdjustmentAxisY() {
    if (m_GenerationType != GenerationType::SettingFish) return;
    GameManager* gm = GameManager::Instance();
    const int temperature = StageFlow::Instance()->getWaterTemperature();
    const int band = TemperatureBand(temperature);
    const int b = Utility::Random(0, 100);
    int type = int(PositionType::Bottom);
    int sum = 0;
    // Adds up the chances until they pass the roll: at 17 degrees the row is 35, 30, 25, 10, and a
    // roll of 70 passes at 90, giving Deep. A roll that passes no sum keeps Bottom.
    for (int p = 0; p < 4; ++p) {
        sum += PlacementProbability[band][p];
        if (sum > b) {
            type = p;
            break;
        }
    }
    const GameManager::GameStatusNum mode = FishGameState::Mode();
    using Lure = GameManager::LureConditionType;
    // A lure restriction overrides the roll with Shallow; a valid debug value, read last,
    // overrides both.
    if (mode == GameManager::GameStatusNum::Tournament && gm->GetTournamentData().lureCondition != Lure::ALL)
        type = int(PositionType::Shallow);
    if (mode == GameManager::GameStatusNum::Mission &&
        gm->GetMissionInformation().lureTypeRestriction != Lure::ALL)
        type = int(PositionType::Shallow);
    if (const DebugParams* debug = FishGameState::Debug())
        if (debug->debugPositionType >= 0 && debug->debugPositionType < int(PositionType::Num))
            type = debug->debugPositionType;
    mPositionType = PositionType(type);
    gm->PositionType(type);

    float d = Tarn3Define::averageMaxDepth[type];
    mLayerMask = GroundMask;
    const Vector3 p = transform()->position();
    eng::RaycastHit hit;
    mIsUnderGround =
        eng::Physics::Raycast({p.x, 0.0f, p.z}, Vector3::down(), hit, Mathf::Infinity, mLayerMask);
    // The ray starts at height 0, so h is the water depth and d + h the clearance. At a depth of
    // 2, a d of -3 becomes -1, and -1.9 is raised to -1.6.
    if (mIsUnderGround) {
        const float h = hit.distance;
        if (d < -h)
            d = -h / 2.0f;  // under the ground: half the water depth
        else if (d + h < 0.3f)
            d += 0.3f;
    } else {
        d = Tarn3Define::FishPointInitDephtRate[0][0];
    }
    Vector3 local = transform()->localPosition();
    local.y = d;
    transform()->set_localPosition(local);

    // In the tutorial a listed height replaces the depth found above. The index moves on even when
    // the list has no entry for it, so each request uses up one place.
    if (mode == GameManager::GameStatusNum::Tutorial) {
        const int n = gm->TutorialFishPointNum;
        const TutorialInitTbl* init = gm->TutorialInit();
        const std::vector<float> heights = init ? init->getTutorialInit().FishPointY : std::vector<float>{};
        if (n >= 0 && n < int(heights.size())) {
            Vector3 world = transform()->position();
            world.y = heights[size_t(n)];
            transform()->set_position(world);
        }
        gm->TutorialFishPointNum = n + 1;
    }
}

}  // namespace tarn
