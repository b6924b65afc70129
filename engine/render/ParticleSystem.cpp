/*
 * Advances particle systems through a registry that constructors join and destructors leave.
 * StepAll walks it and calls Simulate, which ages and moves the live particles, then turns the
 * emission rate into whole particles. Emit caps their number and EmitOne fills in each one. Play
 * and Stop mostly set flags that Simulate acts on, and playing outlasts emitting so that remaining
 * particles can finish.
 */
#include "engine/render/ParticleSystem.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/render/RenderSystem.h"

namespace eng {

namespace {
std::vector<ParticleSystem*>& Registry() {
    // Built on first use, so it is ready for the first system whenever that is constructed.
    static std::vector<ParticleSystem*> all;
    return all;
}
constexpr float kGravity = -9.81f;
}  // namespace

// Its own generator: effects must not shift the draws of the game's shared one.
ParticleSystem::ParticleSystem() : m_Random(int32_t(Registry().size() + 1)) {
    Registry().push_back(this);
    RenderSystem::EnsureHooked();
}

ParticleSystem::~ParticleSystem() {
    auto& all = Registry();
    all.erase(std::remove(all.begin(), all.end(), this), all.end());
}

const std::vector<ParticleSystem*>& ParticleSystem::All() {
    return Registry();
}

void ParticleSystem::Awake() {
    if (m_Main.playOnAwake) Play(false);
}

template <typename F>
void ParticleSystem::ForSelfAndChildren(bool withChildren, F f) {
    if (!withChildren) {
        f(*this);
        return;
    }
    for (ParticleSystem* ps : gameObject()->GetComponentsInChildren<ParticleSystem>(true)) f(*ps);
}

void ParticleSystem::Play(bool withChildren) {
    ForSelfAndChildren(withChildren, [](ParticleSystem& ps) {
        // Resuming keeps the time, the emission carry and the particles. The return leaves only
        // this system's turn; the others are still handled.
        if (ps.m_Paused) {
            ps.m_Paused = false;
            return;
        }
        if (ps.m_Playing && ps.m_Emitting) return;
        ps.m_Playing = true;
        ps.m_Emitting = true;
        ps.m_Time = 0.0f;
        ps.m_EmitCarry = 0.0f;
    });
}

void ParticleSystem::Stop(bool withChildren, ParticleSystemStopBehavior behavior) {
    ForSelfAndChildren(withChildren, [behavior](ParticleSystem& ps) {
        ps.m_Emitting = false;
        ps.m_Paused = false;
        if (behavior == ParticleSystemStopBehavior::StopEmittingAndClear) ps.m_Particles.clear();
        // With particles left the system stays playing, so Simulate goes on ageing them and clears
        // the flag after the last one.
        if (ps.m_Particles.empty()) ps.m_Playing = false;
    });
}

void ParticleSystem::Pause(bool withChildren) {
    ForSelfAndChildren(withChildren, [](ParticleSystem& ps) { ps.m_Paused = true; });
}

void ParticleSystem::Clear(bool withChildren) {
    ForSelfAndChildren(withChildren, [](ParticleSystem& ps) { ps.m_Particles.clear(); });
}

bool ParticleSystem::IsAlive(bool withChildren) const {
    if (!m_Particles.empty() || (m_Playing && m_Emitting)) return true;
    if (!withChildren || !gameObject()) return false;
    for (ParticleSystem* ps : gameObject()->GetComponentsInChildren<ParticleSystem>(true))
        if (ps != this && ps->IsAlive(false)) return true;
    return false;
}

float ParticleSystem::Draw(const MinMaxCurve& c) {
    // Equal bounds take nothing from the generator, so a fixed value does not shift later draws.
    return c.constantMin == c.constantMax ? c.constantMax : m_Random.RangeFloat(c.constantMin, c.constantMax);
}

void ParticleSystem::EmitOne(const EmitParams* p) {
    Particle q;
    if (p && p->applyPosition) {
        q.position = p->position;
    } else {
        q.position = m_Main.simulationSpace == ParticleSystemSimulationSpace::World ? transform()->position()
                                                                                    : Vector3::zero();
    }
    if (p && p->applyVelocity) {
        q.velocity = p->velocity;
    } else {
        // A direction spread evenly over the sphere.
        const float z = m_Random.RangeFloat(-1.0f, 1.0f), a = m_Random.RangeFloat(0.0f, 2.0f * Mathf::PI);
        // An even z with an even angle covers the sphere evenly; z = 0.6 gives a ring of radius
        // 0.8. The max keeps rounding from putting a negative number under the root.
        const float r = std::sqrt(std::max(0.0f, 1.0f - z * z));
        q.velocity = Vector3(r * std::cos(a), r * std::sin(a), z) * Draw(m_Main.startSpeed);
    }
    q.startLifetime = p && p->applyStartLifetime ? p->startLifetime : Draw(m_Main.startLifetime);
    q.remainingLifetime = q.startLifetime;
    q.startSize = p && p->applyStartSize ? p->startSize : Draw(m_Main.startSize);
    q.startColor = p && p->applyStartColor ? p->startColor : m_Main.startColor;
    // A lifetime of zero or less adds no particle.
    if (q.remainingLifetime > 0.0f) m_Particles.push_back(q);
}

void ParticleSystem::Emit(int count) {
    Emit(EmitParams(), count);
}

void ParticleSystem::Emit(const EmitParams& params, int count) {
    // With a maximum of 1000 and 990 alive, a request for 25 makes 10. If the maximum was lowered
    // below the live count, room is 0, not negative.
    const int room = std::max(0, m_Main.maxParticles - particleCount());
    count = std::min(count, room);
    for (int i = 0; i < count; ++i) EmitOne(&params);
    // Emitted particles keep a stopped system playing until they are gone.
    if (!m_Particles.empty()) m_Playing = true;
}

void ParticleSystem::Simulate(float seconds) {
    // Written as a negated comparison so that NaN is turned away along with zero and negative
    // steps.
    if (m_Paused || !m_Playing || !(seconds > 0.0f)) return;
    const float dt = seconds * std::max(0.0f, m_Main.simulationSpeed);

    // Age and move what is there, dropping the spent.
    const Vector3 gravity(0.0f, kGravity * m_Main.gravityModifier * dt, 0.0f);
    // Survivors are packed to the front in their old order; the write position never passes the
    // read position.
    size_t keep = 0;
    for (Particle& q : m_Particles) {
        q.remainingLifetime -= dt;
        if (q.remainingLifetime <= 0.0f) continue;
        // Velocity changes before position: from rest, with a gravity modifier of 1 and dt 0.1,
        // velocity becomes -0.981 and the particle falls 0.0981.
        q.velocity += gravity;
        q.position += q.velocity * dt;
        m_Particles[keep++] = q;
    }
    m_Particles.resize(keep);

    if (m_Emitting) {
        float emitTime = dt;
        m_Time += dt;
        if (m_Time >= m_Main.duration) {
            if (m_Main.loop && m_Main.duration > 0.0f) {
                m_Time = std::fmod(m_Time, m_Main.duration);
            } else {
                // Only the part of the step before the end emits: at time 4.9 of 5, a step of 0.3
                // emits for 0.1 seconds. A looping system would wrap to 0.2 and emit for the whole
                // step.
                emitTime -= m_Time - m_Main.duration;
                m_Time = m_Main.duration;
                m_Emitting = false;
            }
        }
        if (m_Emission.enabled) {
            // The fraction is carried between steps: at rate 10 and dt 0.016 each step adds 0.16,
            // so the seventh reaches 1.12, emits one and keeps 0.12.
            m_EmitCarry += std::max(0.0f, Draw(m_Emission.rateOverTime)) * std::max(0.0f, emitTime);
            const int whole = int(m_EmitCarry);
            m_EmitCarry -= float(whole);
            Emit(whole);
        }
    }
    if (!m_Emitting && m_Particles.empty()) m_Playing = false;
}

void ParticleSystem::StepAll(float scaledDelta) {
    auto& all = Registry();
    for (size_t i = 0; i < all.size(); ++i) {
        ParticleSystem* ps = all[i];
        // The qualified call asks whether the component still exists; the class's own IsAlive asks
        // about particles.
        if (ps->Object::IsAlive() && ps->gameObject() && ps->gameObject()->activeInHierarchy())
            ps->Simulate(scaledDelta);
    }
}

}  // namespace eng
