// A particle effect: particles are emitted (over time while playing, or on demand with Emit), move
// with their start velocity and gravity, and die when their lifetime is spent. It steps with scaled
// time once a frame; a paused or inactive system does not step. The look of the particles is the
// renderer's business: each keeps its position, size, colour and remaining life.
#pragma once

#include <memory>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Random.h"
#include "engine/math/Color.h"
#include "engine/math/Vector3.h"

namespace eng {

// A value drawn between two constants; equal constants give a fixed value.
struct MinMaxCurve {
    float constantMin = 0.0f;
    float constantMax = 0.0f;

    constexpr MinMaxCurve() = default;
    constexpr MinMaxCurve(float constant)
        : constantMin(constant), constantMax(constant) {}  // NOLINT: implicit
    constexpr MinMaxCurve(float mn, float mx) : constantMin(mn), constantMax(mx) {}
    constexpr float constant() const { return constantMax; }
    constexpr void set_constant(float v) { constantMin = constantMax = v; }
};

enum class ParticleSystemSimulationSpace { Local, World };
enum class ParticleSystemStopBehavior { StopEmittingAndClear, StopEmitting };

class ParticleSystem final : public Behaviour {
  public:
    struct MainModule {
        float duration = 5.0f;
        bool loop = true;
        MinMaxCurve startLifetime = 5.0f;
        MinMaxCurve startSpeed = 5.0f;
        MinMaxCurve startSize = 1.0f;
        Color startColor = Color::white();
        float gravityModifier = 0.0f;
        int maxParticles = 1000;
        bool playOnAwake = true;
        ParticleSystemSimulationSpace simulationSpace = ParticleSystemSimulationSpace::Local;
        float simulationSpeed = 1.0f;
    };
    struct EmissionModule {
        bool enabled = true;
        MinMaxCurve rateOverTime = 10.0f;  // particles per second while playing
    };
    // Overrides for one Emit call; unset fields take the main module's start values.
    struct EmitParams {
        bool applyPosition = false;
        Vector3 position;  // in the simulation space
        bool applyVelocity = false;
        Vector3 velocity;
        bool applyStartSize = false;
        float startSize = 0.0f;
        bool applyStartLifetime = false;
        float startLifetime = 0.0f;
        bool applyStartColor = false;
        Color startColor;
    };
    struct Particle {
        Vector3 position;  // in the simulation space
        Vector3 velocity;
        float startLifetime = 0.0f;
        float remainingLifetime = 0.0f;
        float startSize = 0.0f;
        Color startColor;
    };

    ParticleSystem();
    ~ParticleSystem() override;
    void Awake() override;

    MainModule& main() { return m_Main; }
    const MainModule& main() const { return m_Main; }
    EmissionModule& emission() { return m_Emission; }

    // With children, the same is done to every particle system below this one.
    void Play(bool withChildren = true);
    void Stop(bool withChildren = true,
              ParticleSystemStopBehavior behavior = ParticleSystemStopBehavior::StopEmitting);
    void Pause(bool withChildren = true);
    void Clear(bool withChildren = true);
    // Emits now, playing or not, at the system's origin (or where the params say). The count is cut
    // to what maxParticles leaves room for.
    void Emit(int count);
    void Emit(const EmitParams& params, int count);

    // Playing: emitting, or stopped emitting with particles still alive. Paused is not playing.
    bool isPlaying() const { return m_Playing && !m_Paused; }
    bool isPaused() const { return m_Paused; }
    bool isStopped() const { return !m_Playing && !m_Paused && m_Particles.empty(); }
    bool isEmitting() const { return m_Playing && m_Emitting && !m_Paused; }
    // Has live particles or will make more (with children: or any system below it does). Whether
    // the component itself still exists is Object::IsAlive().
    bool IsAlive(bool withChildren = true) const;
    int particleCount() const { return int(m_Particles.size()); }
    // Seconds into the current cycle of the duration.
    float time() const { return m_Time; }
    const std::vector<Particle>& particles() const { return m_Particles; }

    // Advances by this many scaled seconds (the frame pass calls it; tests may too).
    void Simulate(float seconds);
    // Steps every playing system on an active object: the frame pass.
    static void StepAll(float scaledDelta);
    static const std::vector<ParticleSystem*>& All();

  private:
    template <typename F>
    void ForSelfAndChildren(bool withChildren, F f);
    float Draw(const MinMaxCurve& c);
    void EmitOne(const EmitParams* params);

    MainModule m_Main;
    EmissionModule m_Emission;
    std::vector<Particle> m_Particles;
    XorShiftSource m_Random;
    float m_Time = 0.0f;
    float m_EmitCarry = 0.0f;
    bool m_Playing = false;
    bool m_Emitting = false;
    bool m_Paused = false;
};

}  // namespace eng
