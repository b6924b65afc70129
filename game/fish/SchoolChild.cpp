/*
 * Update moves the member: it tests for arrival, lets Avoidance steer, turns toward the waypoint
 * if that did not, limits the pitch, swims forward and lets Push shift the result. StartStep has
 * to come first, since Update does nothing until _instantiated is set. Arrival calls Wander, which
 * draws a new target speed and schedules SetRandomWaypoint by name. Settings, time step and slot
 * counter are read from the school, and in return the member keeps the school's _activeChildren in
 * step with its own enabling and disabling.
 */
#include "game/fish/SchoolChild.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/math/Mathf.h"
#include "engine/math/Quaternion.h"
#include "engine/physics/Physics.h"
#include "game/fish/FishManager.h"
#include "game/fish/SchoolBubbles.h"
#include "game/fish/SchoolController.h"

namespace tarn {

using eng::Mathf;
using eng::Quaternion;
using eng::Random;
using eng::Vector3;

namespace {

// Names of the scheduled calls, made once: arrivals schedule a waypoint change many times a second.
const std::string kSetRandomWaypoint = "SetRandomWaypoint";
const std::string kEmitBubbles = "EmitBubbles";

// The frame-slot counter shared by every member of every school; each run starts from 0.
struct UpdateSlots {
    int _updateNextSeed = 0;
};

float ClampAngle(float angle, float min, float max) {
    if (angle < -360.0f) angle += 360.0f;
    if (angle > 360.0f) angle -= 360.0f;
    return Mathf::Clamp(angle, min, max);
}

}  // namespace

// A school with isStart set has already run the start step at spawn; a second run would count the
// member twice.
void SchoolChild::Start() {
    if (!_instantiated) StartStep();
}

// Without a school the member switches itself off before _instantiated is set, so the OnDisable
// that follows takes nothing off a count.
void SchoolChild::StartStep() {
    eng::GameObject* summary = FishManager::Instance()->Summary();
    if (!summary) summary = eng::GameObject::Find("Summary");
    // Where a summary object exists, it replaces the parent that AddChildToParent gave at spawn.
    if (summary) transform()->SetParent(summary->transform());
    if (!_cacheTransform) _cacheTransform = transform();
    if (!_spawner) {
        set_enabled(false);
        eng::Log::Info(gameObject()->name() + " found no school to swim in: " + "SchoolChild" +
                       " disabled... Standalone fish not supported, please use the SchoolController");
        return;
    }
    SchoolController& school = *_spawner.Get();
    // Only schools of kind SettingNone draw a random scale here; members of the others keep the
    // scale they were made with.
    if (school.m_GenerationType == SchoolController::GenerationType::SettingNone) {
        const float s = Random::Range(school._minScale, school._maxScale);
        _cacheTransform->set_localScale({s, s, s});
    }
    if (!_model) _model = transform()->Find("Model");
    if (!_scanner) {
        eng::GameObject* scanner = eng::GameObject::Create("Scanner", transform());
        _scanner = scanner->transform();
        _scanner->set_localPosition(Vector3::zero());
        _scanner->set_localRotation(Quaternion::identity());
    }
    _speed = Random::Range(school._minSpeed, school._maxSpeed);
    Wander(0.0f);
    tParam = 0.0f;
    _wayPoint = NewWaypoint();
    ScheduleBubbles();
    _instantiated = true;
    // Starting 0.1 off the waypoint on each axis leaves a direction to turn toward. The local
    // height is replaced a few lines below.
    _cacheTransform->set_position(_wayPoint - Vector3(0.1f, 0.1f, 0.1f));
    // Spreads members over the frame slots. With a divisor of 3 and the counter at 0, members in
    // turn get slots 1, 2, 1, 2, which the school's counter, running 0 to 2, reaches once every
    // three frames.
    if (school._updateDivisor > 1) {
        int& _updateNextSeed = eng::Engine::CurrentRunState<UpdateSlots>()._updateNextSeed;
        ++_updateNextSeed;
        _updateSeed = _updateNextSeed;
        _updateNextSeed = _updateNextSeed % (school._updateDivisor - 1);
    }
    Vector3 local = _cacheTransform->localPosition();
    local.y = school.transform()->position().y;
    _cacheTransform->set_localPosition(local);
    // The school's Update stands still while this count is 0, so the first member to get here sets
    // its clock going.
    ++school._activeChildren;
}

// The first enabling comes before the start step and is skipped here, because StartStep does that
// counting itself. Later ones restore what OnDisable took away.
void SchoolChild::OnEnable() {
    SchoolController* school = _spawner.Get();
    if (!_instantiated || !school) return;
    ScheduleBubbles();
    ++school->_activeChildren;
}

// Drops the bubble timer and also a waypoint change still waiting, so after re-enabling the member
// heads for its old waypoint first.
void SchoolChild::OnDisable() {
    CancelInvoke();
    SchoolController* school = _spawner.Get();
    if (_instantiated && school) --school->_activeChildren;
}

void SchoolChild::ScheduleBubbles() {
    SchoolController* school = _spawner.Get();
    if (!school || !school->_bubbles) return;
    const float every = school->_bubbles->_emitEverySecond;
    // The random part shifts each member's rhythm within one interval, so that a school does not
    // emit in unison. With an interval of 0.01 the first call comes 1 to 1.01 seconds from now.
    InvokeRepeating(kEmitBubbles, every * Random::value() + 1.0f, every);
}

void SchoolChild::EmitBubbles() {
    SchoolController* school = _spawner.Get();
    if (school && school->_bubbles) school->_bubbles->EmitBubbles(transform()->position(), _speed);
}

// Draws the turning rate and target speed at once, but the waypoint changes only when the
// scheduled call runs, after the delay.
void SchoolChild::Wander(float delay) {
    const SchoolController* spawner = _spawner.Get();
    if (!spawner) return;
    const SchoolController& school = *spawner;
    _damping = Random::Range(school._minDamping, school._maxDamping);
    const float speed = Random::Range(school._minSpeed, school._maxSpeed);
    const float curve = school._speedCurveMultiplier.Evaluate(Random::value());
    _targetSpeed = speed * curve * school._schoolSpeed;
    Invoke(kSetRandomWaypoint, delay);
}

void SchoolChild::SetRandomWaypoint() {
    // Restarts the speed blend; left at 1 or more, Update would skip it and the new target speed
    // would have no effect.
    tParam = 0.0f;
    _wayPoint = NewWaypoint();
}

Vector3 SchoolChild::NewWaypoint() const {
    const SchoolController* spawner = _spawner.Get();
    if (!spawner) return _wayPoint;
    const SchoolController& school = *spawner;
    eng::Transform* parent = school.transform()->parent();
    const Vector3 p = parent ? parent->position() : Vector3::zero();
    const float area = school.mBaseArea;
    // The range is the overlap of the spawn box and the square around basePos. With a box of 3, a
    // base x of 2 and an area of 1.5, the offset lies between 0.5 and 3.
    const float x = p.x + Random::Range(Mathf::Max(-school._spawnSphere, basePos.x - area),
                                        Mathf::Min(school._spawnSphere, basePos.x + area));
    const float z = p.z + Random::Range(Mathf::Max(-school._spawnSphereDepth, basePos.z - area),
                                        Mathf::Min(school._spawnSphereDepth, basePos.z + area));
    const float y =
        school._posBuffer.y + Random::Range(-school._spawnSphereHeight, school._spawnSphereHeight);
    // The roaming box reaches metres above a shallow school: a fish never swims out of the water.
    return {x, Mathf::Min(y, MaxWaypointHeight), z};
}

void SchoolChild::Update() {
    SchoolController* spawner = _spawner.Get();
    if (!spawner || !_instantiated) return;
    SchoolController& school = *spawner;
    eng::Transform* t = _cacheTransform;
    // With a divisor of 3, a member moves every third frame, and _newDelta is three times the
    // frame time, so its pace over time stays the same.
    if (school._updateDivisor < 2 || school._updateCounter == _updateSeed) {
        const float ts = school._newDelta;
        // Arrival: a member that cannot reach its waypoint gets a growing arrival radius.
        const Vector3 pos = t->position();
        // The radius grows by a quarter of _waypointDistance per second: from 1 it reaches 2 after
        // four seconds, so a blocked member in the end gives up its waypoint.
        if (Vector3::Distance(pos, _wayPoint) < school._waypointDistance + _stuckCounter) {
            Wander(0.0f);
            _stuckCounter = 0.0f;
            if (school._childTriggerPos) school.SetRandomWaypointPosition();
        } else {
            _stuckCounter += ts * school._waypointDistance * 0.25f;
        }
        // Turning toward the waypoint, unless avoidance steered; the pitch stays within ±50°.
        const Vector3 to = _wayPoint - pos;
        // Avoidance is tested first because it must run each step for its own turning and slowing.
        // The length test keeps a zero vector out of LookRotation.
        if (!Avoidance(ts) && to.sqrMagnitude() > 0.0f) {
            const Quaternion look = Quaternion::LookRotation(to);
            t->set_rotation(Quaternion::Slerp(t->rotation(), look, ts * _damping));
        }
        // Euler angles may be reported as 0 to 360, so 300 is read as -60 and then limited to -50.
        Vector3 e = t->localEulerAngles();
        const float x = e.x > 180.0f ? e.x - 360.0f : e.x;
        e.x = ClampAngle(x, -50.0f, 50.0f);
        if (e.x != x) t->set_localEulerAngles(e);  // within the limits the rotation stays as it is
        // Forward, blending the speed toward the target.
        t->set_position(t->position() + t->forward() * (_speed * ts));
        // Each step blends from the speed already reached, so the gap closes faster than in a
        // straight ramp.
        if (tParam < 1.0f) {
            tParam += _speed > _targetSpeed ? ts * school._acceleration : ts * school._brake;
            _speed = Mathf::Lerp(_speed, _targetSpeed, tParam);
        }
        if (school._push) Push(ts);
    }
    // On screen: members are shown larger while the angler aims.
    if (!mIsInitScale) {
        // Taken at the first Update after the start step, so a scale drawn there is included. From
        // then on this value sets the scale every frame, and a scale set elsewhere during swimming
        // is overwritten.
        mInitScale = t->localScale();
        mIsInitScale = true;
    }
    t->set_localScale(school.CastingCameraActive() ? mInitScale * CastingPreparationRate : mInitScale);
}

// Probes one direction per step and pushes the member away from what it finds. Update has checked
// _spawner, which is used here without a test.
void SchoolChild::Push(float ts) {
    const SchoolController& school = *_spawner.Get();
    // While nothing but fellow members is met, the probe looks in random directions. After an
    // obstacle it sweeps at 150 degrees per second from where it pointed, until a ray finds
    // nothing.
    if (_scan) {
        _scanner->set_rotation(Quaternion::Euler(Random::Range(0.0f, 360.0f), Random::Range(0.0f, 360.0f),
                                                 Random::Range(0.0f, 360.0f)));
    } else {
        _scanner->set_localRotation(_scanner->localRotation() * Quaternion::Euler(150.0f * ts, 0.0f, 0.0f));
    }
    eng::RaycastHit hit;
    const Vector3 dir = _scanner->forward();
    eng::Transform* t = _cacheTransform;
    if (school._pushDistance > 0.0f &&
        eng::Physics::Raycast(t->position(), dir, hit, school._pushDistance, school._avoidanceMask)) {
        // Grows from 0 at full reach to 1 at contact: a reach of 2 and a hit at 0.5 give 0.75. The
        // test for a positive reach also protects this division.
        const float k = (school._pushDistance - hit.distance) / school._pushDistance;
        eng::GameObject* other = hit.gameObject();
        const SchoolChild* member = other ? other->GetComponent<SchoolChild>() : nullptr;
        if (member && member != this) {
            t->set_position(t->position() - dir * (ts * k * school._pushForce));
        } else {
            _speed = Mathf::Max(_speed - 0.01f * ts, 0.1f);
            t->set_position(t->position() - dir * (ts * k * school._pushForce * 2.0f));
            _scan = false;
        }
    } else {
        _scan = true;
    }
}

// Returns true when a front or side ray steered, which makes Update leave out the turn toward the
// waypoint for this step. Like Push, it relies on Update's check of _spawner.
bool SchoolChild::Avoidance(float ts) {
    const SchoolController& school = *_spawner.Get();
    if (!school._avoidance) return false;
    eng::Transform* t = _cacheTransform;
    const Vector3 pos = t->position();
    const Vector3 f = t->forward();
    const Vector3 rt = t->right();
    eng::RaycastHit hit;
    const int mask = school._avoidanceMask;
    auto near = [](float length, float distance) { return (length - distance) / length; };
    // The rays all start from the pose read above, so each turn only adds to the angles, and the
    // fish takes them once, at the end. Most frames no ray hits: the angles are read at the first.
    Vector3 e;
    bool turned = false;
    auto angles = [&]() -> Vector3& {
        if (!turned) e = t->eulerAngles();
        turned = true;
        return e;
    };
    auto turn = [&](bool steered) {
        if (turned) t->set_eulerAngles(e);
        return steered;
    };

    const float L = school._avoidDistance;
    // Ground below lifts the nose and a ceiling lowers it. Neither ends the method, so if nothing
    // else is hit, the turn toward the waypoint still follows.
    if (eng::Physics::Raycast(pos, -Vector3::up() + f * 0.1f, hit, L, mask)) {
        angles().x -= near(L, hit.distance) * school._avoidSpeed * ts * (_speed + 1.0f);
    }
    if (eng::Physics::Raycast(pos, Vector3::up() + f * 0.1f, hit, L, mask)) {
        angles().x += near(L, hit.distance) * school._avoidSpeed * ts * (_speed + 1.0f);
    }
    const float S = school._stopDistance;
    const Vector3 front = f + rt * Random::Range(-0.1f, 0.1f);
    if (eng::Physics::Raycast(pos, front, hit, S, mask)) {
        const float k = near(S, hit.distance);
        // Uses the target speed plus 3 rather than the current speed, so a fish that has nearly
        // stopped can still turn away.
        angles().y -= k * school._avoidSpeed * ts * (_targetSpeed + 3.0f);
        // The floor of 0.01 keeps the fish from stopping dead or swimming backwards.
        _speed = Mathf::Max(_speed - k * ts * school._stopSpeedMultiplier * _speed, 0.01f);
        return turn(true);
    }
    // Each hit in a row widens this ray by 0.1 and strengthens the turn, up to a counter of 1.5:
    // from an angle of 0.35 the next rays use 0.45, 0.55 and so on. A hit on the other side, or a
    // step with no front or side hit, starts it over.
    if (eng::Physics::Raycast(pos, f + rt * (school._avoidAngle + _rotateCounterL), hit, L, mask)) {
        _rotateCounterL += 0.1f;
        angles().y -= near(L, hit.distance) * school._avoidSpeed * ts * _rotateCounterL * (_speed + 1.0f);
        _rotateCounterL = Mathf::Min(_rotateCounterL, 1.5f);
        _rotateCounterR = 0.0f;
        return turn(true);
    }
    if (eng::Physics::Raycast(pos, f - rt * (school._avoidAngle + _rotateCounterR), hit, L, mask)) {
        const float amount = near(L, hit.distance) * school._avoidSpeed * ts * (_speed + 1.0f);
        if (hit.point.y < pos.y)
            angles().y -= amount;
        else
            angles().x += amount;
        _rotateCounterR += 0.1f;
        angles().y += near(L, hit.distance) * school._avoidSpeed * ts * _rotateCounterR * (_speed + 1.0f);
        _rotateCounterR = Mathf::Min(_rotateCounterR, 1.5f);
        _rotateCounterL = 0.0f;
        return turn(true);
    }
    _rotateCounterL = 0.0f;
    _rotateCounterR = 0.0f;
    return turn(false);
}

}  // namespace tarn
