/*
 * Plays a controller's states on an object. Each frame Evaluate advances the clocks, fires the
 * events they cross, then either continues a running fade or looks for one transition, and finally
 * writes the pose and runs the IK callbacks. Clock times count passes of the clip, so 2.25 is a
 * quarter into the third pass. Event handlers can re-enter this class, so m_Serial is raised at
 * each switch of state and compared after a handler returns. Parameters, states and resolved clips
 * are parallel arrays addressed by the controller's indices.
 */
#include "engine/anim/Animator.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <exception>

#include "engine/anim/AnimationSystem.h"
#include "engine/core/ColorTarget.h"
#include "engine/core/Format.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"

namespace eng {

namespace {

using ParamType = AnimatorControllerParameterType;
using Mode = AnimatorCondition::Mode;

const char* ParamTypeName(ParamType t) {
    switch (t) {
        case ParamType::Float:
            return "float";
        case ParamType::Int:
            return "int";
        case ParamType::Bool:
            return "bool";
        case ParamType::Trigger:
            return "trigger";
    }
    return "?";
}

constexpr const char* kLayerPrefix = "Base Layer.";
// A looping clip crossed this many times in one frame is a runaway speed, not a hitch.
constexpr int kMaxPassesPerFrame = 1000;

}  // namespace

bool AnimatorStateInfo::IsName(const std::string& n) const {
    // An invalid info matches no name, not even an empty one. A valid one answers to "Run" and to
    // "Base Layer.Run".
    if (!valid) return false;
    return n == name ||
           (n.size() == std::strlen(kLayerPrefix) + name.size() && n.rfind(kLayerPrefix, 0) == 0 &&
            n.compare(std::strlen(kLayerPrefix), std::string::npos, name) == 0);
}

Animator::Animator() {
    AnimationSystem::Register(this);
}

int Animator::StringToHash(const std::string& name) {
    uint32_t h = 2166136261u;  // FNV-1a
    for (unsigned char c : name) {
        h ^= c;
        h *= 16777619u;
    }
    // Copies the bits unchanged, so a hash may be negative. InfoOf hashes its names with this same
    // function, which makes the results comparable.
    int out;
    std::memcpy(&out, &h, sizeof out);
    return out;
}

void Animator::set_runtimeAnimatorController(std::shared_ptr<const AnimatorController> controller) {
    // Root motion is measured only on request, so a pending measurement must be finished while the
    // old controller and its clips are still in place.
    SettleRootMotion();
    m_Controller = std::move(controller);
    m_Params.clear();
    m_Next = Clock{};
    m_Current = Clock{};
    // Tells a FireEvents or Evaluate further up the call stack that the state it was working on is
    // gone.
    ++m_Serial;
    // Comes before the null check so that removing the controller also drops the clip pointers.
    ResolveClips();
    if (!m_Controller) return;
    // One value per controller parameter in the same order, so an index from FindParam serves both
    // lists.
    for (const auto& p : m_Controller->parameters())
        m_Params.push_back({p.defaultBool, p.defaultInt, p.defaultFloat});
    if (m_Controller->defaultState() >= 0) Enter(m_Current, m_Controller->defaultState(), 0.0f);
}

// Parameters ------------------------------------------------------------------------------------

int Animator::FindParam(const std::string& name, ParamType type, const char* op) const {
    // Without a controller this fails silently. An unknown name or a wrong type is logged, and on
    // any -1 the setters do nothing while the getters return false or 0.
    if (!m_Controller) return -1;
    const int index = m_Controller->FindParameter(name);
    if (index < 0) {
        Log::Warning(Format("Animator.{0}: parameter \"{1}\" does not exist ({2})", op, name,
                            gameObject() ? gameObject()->name() : std::string()));
        return -1;
    }
    const ParamType actual = m_Controller->parameters()[size_t(index)].type;
    if (actual != type) {
        Log::Warning(Format("Animator.{0}: parameter \"{1}\" is a {2}, not a {3}", op, name,
                            ParamTypeName(actual), ParamTypeName(type)));
        return -1;
    }
    return index;
}

void Animator::SetBool(const std::string& name, bool value) {
    if (int i = FindParam(name, ParamType::Bool, "SetBool"); i >= 0) m_Params[size_t(i)].b = value;
}
bool Animator::GetBool(const std::string& name) const {
    const int i = FindParam(name, ParamType::Bool, "GetBool");
    return i >= 0 && m_Params[size_t(i)].b;
}
void Animator::SetInteger(const std::string& name, int value) {
    if (int i = FindParam(name, ParamType::Int, "SetInteger"); i >= 0) m_Params[size_t(i)].i = value;
}
int Animator::GetInteger(const std::string& name) const {
    const int i = FindParam(name, ParamType::Int, "GetInteger");
    return i >= 0 ? m_Params[size_t(i)].i : 0;
}
void Animator::SetFloat(const std::string& name, float value) {
    if (int i = FindParam(name, ParamType::Float, "SetFloat"); i >= 0) m_Params[size_t(i)].f = value;
}
float Animator::GetFloat(const std::string& name) const {
    const int i = FindParam(name, ParamType::Float, "GetFloat");
    return i >= 0 ? m_Params[size_t(i)].f : 0.0f;
}
void Animator::SetTrigger(const std::string& name) {
    // A trigger shares the bool slot. It stays set until a transition with a condition on it is
    // taken, or until ResetTrigger.
    if (int i = FindParam(name, ParamType::Trigger, "SetTrigger"); i >= 0) m_Params[size_t(i)].b = true;
}
void Animator::ResetTrigger(const std::string& name) {
    if (int i = FindParam(name, ParamType::Trigger, "ResetTrigger"); i >= 0) m_Params[size_t(i)].b = false;
}

// States ----------------------------------------------------------------------------------------

void Animator::Enter(Clock& clock, int state, float normalizedTime) {
    clock.state = state;
    // Infinity or NaN would spoil all later clock arithmetic, so such a time starts the state at
    // 0.
    clock.time = std::isfinite(normalizedTime) ? normalizedTime : 0.0f;
    // Lets the first Advance include an event lying exactly at the entry time.
    clock.fresh = true;
}

void Animator::Play(const std::string& stateName, int layer, float normalizedTime) {
    const std::string who = gameObject() ? gameObject()->name() : std::string();
    if (!m_Controller) {
        Log::Warning(Format("Animator.Play(\"{0}\"): no controller ({1})", stateName, who));
        return;
    }
    if (layer != -1 && layer != 0) {
        Log::Warning(Format("Animator.Play(\"{0}\"): layer {1} does not exist ({2})", stateName, layer, who));
        return;
    }
    std::string shortName = stateName;
    if (shortName.rfind(kLayerPrefix, 0) == 0) shortName.erase(0, std::strlen(kLayerPrefix));
    const int state = m_Controller->FindState(shortName);
    if (state < 0) {
        Log::Warning(Format("Animator.Play: state \"{0}\" could not be found ({1})", stateName, who));
        return;
    }
    // Negative infinity asks to keep the time. If the state is already current its clock runs on
    // untouched, while another state starts at 0.
    const bool keepTime = std::isinf(normalizedTime) && normalizedTime < 0;
    // A running fade is dropped even when the current state is kept.
    m_Next = Clock{};
    if (keepTime && state == m_Current.state) return;
    Enter(m_Current, state, keepTime ? 0.0f : normalizedTime);
    ++m_Serial;
}

AnimatorStateInfo Animator::InfoOf(const Clock& clock) const {
    AnimatorStateInfo info;
    if (!m_Controller || clock.state < 0) return info;
    const AnimatorState& s = m_Controller->states()[size_t(clock.state)];
    info.valid = true;
    info.name = s.name;
    info.tagName = s.tag;
    info.normalizedTime = clock.time;
    info.speed = s.speed;
    const float length = LengthOf(clock.state);
    // The reported length is the playing time: a clip of 2 s at speed 0.5 reports 4 s. Speed 0
    // reports the plain length instead of dividing by zero.
    info.length = s.speed != 0 ? length / std::fabs(s.speed) : length;
    info.loop = s.loop;
    info.shortNameHash = StringToHash(s.name);
    info.fullPathHash = StringToHash(kLayerPrefix + s.name);
    info.tagHash = StringToHash(s.tag);
    return info;
}

AnimatorStateInfo Animator::GetCurrentAnimatorStateInfo(int layerIndex) const {
    // Layer 0 is the only layer, and any other index gives an invalid info.
    return layerIndex == 0 ? InfoOf(m_Current) : AnimatorStateInfo{};
}
AnimatorStateInfo Animator::GetNextAnimatorStateInfo(int layerIndex) const {
    return layerIndex == 0 ? InfoOf(m_Next) : AnimatorStateInfo{};
}
bool Animator::IsInTransition(int layerIndex) const {
    return layerIndex == 0 && m_Next.state >= 0;
}

// One frame -------------------------------------------------------------------------------------

bool Animator::FireEvents(const Clock& clock, float from, bool includeFrom, float to) {
    // Fires the events between `from` and `to`, both in passes, and returns false once a handler
    // has destroyed the object or switched the state. After false the caller must not go on with
    // this clock.
    const AnimatorState& s = m_Controller->states()[size_t(clock.state)];
    // A clock that runs backwards fires nothing. One that stands still fires only on its first
    // step, for events exactly at the entry time.
    if (s.events.empty() || to < from || (to == from && !includeFrom)) return true;
    // Every pass of the clip crossed this frame gets its events, so a long frame loses none.
    int firstPass = 0;
    int lastPass = 0;
    if (s.loop) {
        // From 1.8 to 3.2 the passes are 1 to 3. An event halfway through the clip is tested at
        // 1.5, 2.5 and 3.5, and only 2.5 fires.
        firstPass = int(std::floor(from));
        lastPass = int(std::floor(to));
        if (lastPass - firstPass > kMaxPassesPerFrame) {
            Log::Warning(
                Format("Animator: state \"{0}\" ran {1} passes in one frame; events of the first {2} fire",
                       s.name, lastPass - firstPass, kMaxPassesPerFrame));
            lastPass = firstPass + kMaxPassesPerFrame;
        }
    }
    // `s` and its events are references into the controller, so this shared pointer keeps the
    // loops below valid.
    const std::shared_ptr<const AnimatorController> keep = m_Controller;  // a handler may swap it
    const uint64_t serial = m_Serial;
    for (int pass = firstPass; pass <= lastPass; ++pass) {
        for (const AnimationEvent& e : s.events) {
            // The event's seconds become passes: 0.5 s into a 2 s clip, on pass 3, is 3.25.
            const float at = float(pass) + e.time / LengthOf(clock.state);
            if (at > to) break;  // events are sorted by time
            // The start is excluded because the previous step ended there and has already fired
            // it.
            if (at < from || (at == from && !includeFrom)) continue;
            // A handler that throws is logged, and the events after it still fire.
            try {
                gameObject()->SendMessage(e.function, e.argument);
            } catch (const std::exception& ex) {
                Log::Error(Format("Animation event {0} on {1} threw: {2}", e.function, gameObject()->name(),
                                  ex.what()));
            }
            // The handler may have destroyed us or switched the state: the rest of this clip is over.
            if (!IsAlive() || !gameObject()->IsAlive() || m_Serial != serial) return false;
        }
    }
    return true;
}

// Moves one clock and fires what it crossed. `before` receives the old time, which the exit time
// check and root motion need. The result is that of FireEvents.
bool Animator::Advance(Clock& clock, float deltaTime, float& before) {
    const AnimatorState& s = m_Controller->states()[size_t(clock.state)];
    before = clock.time;
    // Read and cleared before any handler runs, because a handler that calls Play marks the clock
    // fresh again and that mark must survive.
    const bool includeFrom = clock.fresh;
    clock.fresh = false;
    // Seconds become passes: 0.5 s at speed 2 on a 4 s clip adds 0.25. The time of a looping state
    // is not wrapped here, so its whole part keeps counting passes.
    clock.time += deltaTime * s.speed / LengthOf(clock.state);
    return FireEvents(clock, before, includeFrom, clock.time);
}

// All conditions must hold. An empty list holds at once.
bool Animator::ConditionsHold(const AnimatorTransition& t) const {
    for (const AnimatorCondition& c : t.conditions) {
        const ParamValue& v = m_Params[size_t(c.parameter)];
        // Bools and triggers are read from `b`, numbers from `i` or `f`. An int is converted to
        // float to compare it with the threshold.
        const bool isInt = m_Controller->parameters()[size_t(c.parameter)].type == ParamType::Int;
        const float number = isInt ? float(v.i) : v.f;
        bool ok = false;
        switch (c.mode) {
            case Mode::If:
                ok = v.b;
                break;
            case Mode::IfNot:
                ok = !v.b;
                break;
            case Mode::Greater:
                ok = number > c.threshold;
                break;
            case Mode::Less:
                ok = number < c.threshold;
                break;
            case Mode::Equals:
                ok = number == c.threshold;
                break;
            case Mode::NotEqual:
                ok = number != c.threshold;
                break;
        }
        if (!ok) return false;
    }
    return true;
}

// Tells whether the step from `before` to `now` reached the exit time. In a looping state with an
// exit time below 1 this is true only for the step that crosses it, so if the conditions fail
// then, the transition waits for another pass.
bool Animator::ExitTimeReached(const AnimatorTransition& t, float before, bool includeBefore,
                               float now) const {
    const AnimatorState& s = m_Controller->states()[size_t(m_Current.state)];
    const float exit = t.exitTime;
    // Here the exit time is a plain threshold that stays reached in later frames.
    if (!s.loop || exit >= 1.0f) return now >= exit;
    // A looping state offers an exit time below 1 once in every pass: at pass + exitTime.
    float pass = std::max(0.0f, std::ceil(before - exit));
    // An exit moment equal to `before` was already offered in the previous step, unless the state
    // has just been entered.
    if (pass + exit == before && !includeBefore) pass += 1.0f;
    // With exit time 0.75, a step from 1.5 to 1.8 looks for 1.75 and reaches it. A step from 1.8
    // to 2.2 looks for 2.75 and does not.
    return pass + exit <= now;
}

void Animator::TakeTransition(const AnimatorTransition& t) {
    // Only the transition that is taken uses up its triggers. One that was tested and rejected
    // leaves them set.
    for (const AnimatorCondition& c : t.conditions) {
        if (m_Controller->parameters()[size_t(c.parameter)].type == ParamType::Trigger)
            m_Params[size_t(c.parameter)].b = false;
    }
    // Without a duration the current state is replaced at once, which counts as a switch. A fade
    // leaves m_Serial alone, because the current state goes on playing beside the next one until
    // the fade ends.
    if (t.duration <= 0) {
        Enter(m_Current, t.destination, 0.0f);
        ++m_Serial;
    } else {
        Enter(m_Next, t.destination, 0.0f);
        m_FadeElapsed = 0.0f;
        m_FadeDuration = t.duration;
    }
}

void Animator::Evaluate(float deltaTime) {
    if (!m_Controller || m_Current.state < 0) return;
    const float dt = deltaTime * m_Speed;
    const uint64_t serial = m_Serial;
    // Must be read before Advance clears it, since ExitTimeReached needs it further down.
    const bool wasFresh = m_Current.fresh;
    float before = 0.0f;
    m_RootMotionSpan = RootMotionSpan{};  // none, should the machine stop on the way
    m_RootMotionDelta = Vector3();
    m_RootMotionKnown = false;
    const int stateBefore = m_Current.state;
    // False with the object still alive means a handler switched the state. Transitions are then
    // skipped for this frame, but the pose of the new state is still written below.
    if (!Advance(m_Current, dt, before)) {
        if (!IsAlive() || !gameObject()->IsAlive()) return;
    } else if (m_Next.state >= 0) {
        float nextBefore = 0.0f;
        if (Advance(m_Next, dt, nextBefore) && m_Serial == serial) {
            // The fade runs on the animator's speed and not on the speed of either state. No
            // transition is looked for until it ends.
            m_FadeElapsed += dt;
            if (m_FadeElapsed >= m_FadeDuration) {
                // The next state's clock moves over whole, so its clip continues where the fade
                // brought it instead of restarting.
                m_Current = m_Next;
                m_Next = Clock{};
                ++m_Serial;
            }
        } else if (!IsAlive() || !gameObject()->IsAlive()) {
            return;
        }
    } else {
        // One transition a frame: any-state transitions first, then the current state's in order.
        const AnimatorTransition* take = nullptr;
        // These are judged by their conditions alone; an exit time is not consulted.
        for (const AnimatorTransition& t : m_Controller->anyStateTransitions()) {
            if (t.destination == m_Current.state && !t.canTransitionToSelf) continue;
            if (ConditionsHold(t)) {
                take = &t;
                break;
            }
        }
        if (!take) {
            for (const AnimatorTransition& t : m_Controller->states()[size_t(m_Current.state)].transitions) {
                // The exit time is tested against the step just made, from `before` to the current
                // time.
                if (t.hasExitTime && !ExitTimeReached(t, before, wasFresh, m_Current.time)) continue;
                if (ConditionsHold(t)) {
                    take = &t;
                    break;
                }
            }
        }
        if (take) TakeTransition(*take);
    }
    // An event handler may have removed the controller.
    if (!m_Controller) return;
    // After a switch `before` belongs to the old state, so the span of the new one starts at 0.
    const bool sameState = m_Current.state == stateBefore && m_Serial == serial;
    m_RootMotionSpan = {m_Current.state, sameState ? before : 0.0f, m_Current.time};
    // Uses the frame time without m_Speed, so the animator's speed does not change how often poses
    // are written.
    m_SincePose += std::fabs(deltaTime);
    m_PoseWritten = PoseDue();
    // Only the writing of the pose is thinned out. Clocks, events and transitions have already run
    // for this frame.
    if (m_PoseWritten) {
        m_SincePose = 0.0f;
        m_PoseStale = false;
        ApplyCurves();
    } else if (std::isinf(m_PoseInterval)) {
        m_PoseStale = true;
    }
    // Runs after the pose step, and also in frames where no pose was written.
    if (m_Controller && m_Controller->ikPass() && IsAlive()) RunIKPass();
}

bool Animator::PoseDue() const {
    // An interval of zero or less writes the pose every frame, and an infinite one suspends
    // writing.
    if (m_PoseInterval <= 0.0f) return true;
    if (std::isinf(m_PoseInterval)) return false;
    // Back in sight: the pose of now, not at the interval's next tick. The small slack keeps a sum
    // of frame times that rounds just under the interval from costing a frame.
    return m_PoseStale || m_SincePose + 1e-4f >= m_PoseInterval;
}

// Curves ----------------------------------------------------------------------------------------

namespace {

using Property = AnimationBinding::Property;

// The first living component that implements the interface wins; null when there is none.
IColorTarget* ColorTargetOf(Transform* t) {
    for (Component* c : t->gameObject()->Components()) {
        if (auto* target = dynamic_cast<IColorTarget*>(c); target && c->IsAlive()) return target;
    }
    return nullptr;
}

float GetProperty(Transform* t, Property p) {
    // Relies on the order of the enum: position, scale and euler properties must each be an X, Y,
    // Z triple that starts at a multiple of three.
    const int axis = int(p) % 3;
    switch (p) {
        case Property::LocalPositionX:
        case Property::LocalPositionY:
        case Property::LocalPositionZ:
            return t->localPosition()[axis];
        case Property::LocalScaleX:
        case Property::LocalScaleY:
        case Property::LocalScaleZ:
            return t->localScale()[axis];
        case Property::LocalEulerX:
        case Property::LocalEulerY:
        case Property::LocalEulerZ:
            return t->localEulerAngles()[axis];
        default:
            break;
    }
    IColorTarget* target = ColorTargetOf(t);
    // An object without a color target reads as 0, and SetProperty ignores it.
    if (!target) return 0.0f;
    const Color c = target->GetColor();
    const float channels[] = {c.r, c.g, c.b, c.a};
    // Relies on the four color properties following each other as R, G, B, A.
    return channels[int(p) - int(Property::ColorR)];
}

void SetProperty(Transform* t, Property p, float v) {
    const int axis = int(p) % 3;
    switch (p) {
        case Property::LocalPositionX:
        case Property::LocalPositionY:
        case Property::LocalPositionZ: {
            // The whole vector is read, changed in one axis and written back, so the other two
            // axes keep their values.
            Vector3 q = t->localPosition();
            q[axis] = v;
            t->set_localPosition(q);
            return;
        }
        case Property::LocalScaleX:
        case Property::LocalScaleY:
        case Property::LocalScaleZ: {
            Vector3 q = t->localScale();
            q[axis] = v;
            t->set_localScale(q);
            return;
        }
        case Property::LocalEulerX:
        case Property::LocalEulerY:
        case Property::LocalEulerZ: {
            Vector3 e = t->localEulerAngles();
            e[axis] = v;
            t->set_localEulerAngles(e);
            return;
        }
        default:
            break;
    }
    IColorTarget* target = ColorTargetOf(t);
    if (!target) return;
    Color c = target->GetColor();
    float* channels[] = {&c.r, &c.g, &c.b, &c.a};
    *channels[int(p) - int(Property::ColorR)] = v;
    target->SetColor(c);
}

}  // namespace

// Writes one state's pose. A weight of 1 replaces the values, and a smaller one blends from what
// the object holds at that moment. The clip goes first, so a curve on the same property is applied
// on top of it.
void Animator::ApplyCurvesOf(const Clock& clock, float weight) {
    const AnimatorState& s = m_Controller->states()[size_t(clock.state)];
    const float seconds = ClipSeconds(clock.state, clock.time);
    if (const AnimationClip* clip = m_StateClips[size_t(clock.state)]) ApplyClip(*clip, seconds, weight);
    if (s.curves.empty()) return;
    for (const AnimationBinding& b : s.curves) {
        // An empty path means the animator's own object.
        Transform* t = b.path.empty() ? transform() : transform()->Find(b.path);
        if (!t) {
            // Each missing path is logged once, however many states, curves or clips name it.
            if (std::find(m_MissingPaths.begin(), m_MissingPaths.end(), b.path) == m_MissingPaths.end()) {
                m_MissingPaths.push_back(b.path);
                Log::Warning(Format("Animator: state \"{0}\" animates \"{1}\", which {2} does not have",
                                    s.name, b.path, gameObject()->name()));
            }
            continue;
        }
        const float value = b.curve.Evaluate(seconds);
        // If the object holds 2 and the curve gives 6, a weight of 0.25 writes 3.
        SetProperty(t, b.property,
                    weight >= 1.0f ? value : Mathf::Lerp(GetProperty(t, b.property), value, weight));
    }
}

void Animator::set_clips(std::vector<std::shared_ptr<const AnimationClip>> clips) {
    // Must precede the replacement: the pending measurement reads clips through raw pointers, and
    // m_Clips may be their last owner.
    SettleRootMotion();
    m_Clips = std::move(clips);
    // The cache is keyed by clip address, which a new clip could reuse.
    m_ClipTargets.clear();
    ResolveClips();
}

// Null entries are skipped, and of clips sharing a name the first is found.
const AnimationClip* Animator::FindClip(const std::string& name) const {
    for (const auto& c : m_Clips)
        if (c && c->name == name) return c.get();
    return nullptr;
}

const AnimationClip* Animator::currentClip() const {
    if (!m_Controller || m_Current.state < 0 || size_t(m_Current.state) >= m_StateClips.size())
        return nullptr;
    return m_StateClips[size_t(m_Current.state)];
}

void Animator::ResolveClips() {
    // Gets one entry per state, null where there is no clip, so state indices stay valid. The
    // pointers do not own the clips, so this must run again whenever m_Clips or m_Controller
    // changes.
    m_StateClips.clear();
    if (!m_Controller) return;
    for (const AnimatorState& s : m_Controller->states()) {
        const AnimationClip* clip = s.clip.empty() ? nullptr : FindClip(s.clip);
        // Clips come after the controller as often as before it: only a full set is checked.
        if (!s.clip.empty() && !clip && !m_Clips.empty())
            Log::Warning(Format("Animator: state \"{0}\" plays clip \"{1}\", which {2} does not have", s.name,
                                s.clip, gameObject() ? gameObject()->name() : std::string()));
        m_StateClips.push_back(clip);
    }
}

float Animator::LengthOf(int state) const {
    const AnimatorState& s = m_Controller->states()[size_t(state)];
    // A length given by the state wins over the clip's. A clip of length 0 is passed over in favor
    // of the state's own length.
    if (!s.lengthGiven && size_t(state) < m_StateClips.size() && m_StateClips[size_t(state)] &&
        m_StateClips[size_t(state)]->length > 0)
        return m_StateClips[size_t(state)]->length;
    return s.length;
}

float Animator::ClipSeconds(int state, float normalizedTime) const {
    const AnimatorState& s = m_Controller->states()[size_t(state)];
    float n = std::max(0.0f, normalizedTime);
    // On a 2 s clip a time of 2.25 becomes 0.5 s when looping and 2 s, the held end, when not. A
    // looping state at exactly 1 is back at 0 s.
    n = s.loop ? n - std::floor(n) : std::min(n, 1.0f);
    return n * LengthOf(state);
}

Vector3 Animator::RootPosition(const AnimationClip& clip, float seconds) const {
    Vector3 p;
    // If the clip does not move the node, `p` keeps its default value.
    clip.SamplePosition(m_RootMotionNode, seconds, p);
    return p;
}

const Vector3& Animator::rootMotionDelta() const {
    // Sampling the clip is put off until someone asks, and then done at most once for a span.
    SettleRootMotion();
    return m_RootMotionDelta;
}

void Animator::SettleRootMotion() const {
    if (m_RootMotionKnown) return;
    m_RootMotionKnown = true;
    // MeasureRootMotion can return without writing, so zero has to be in place first.
    m_RootMotionDelta = Vector3();
    MeasureRootMotion(m_RootMotionSpan.state, m_RootMotionSpan.before, m_RootMotionSpan.now);
}

void Animator::MeasureRootMotion(int state, float before, float now) const {
    if (state < 0 || size_t(state) >= m_StateClips.size() || !m_StateClips[size_t(state)]) return;
    const AnimationClip& clip = *m_StateClips[size_t(state)];
    if (!clip.Find(m_RootMotionNode, AnimationChannel::Target::Translation)) return;
    const AnimatorState& s = m_Controller->states()[size_t(state)];
    // Without a loop both times are clamped to the clip, so a state held at its end yields no more
    // motion.
    if (!s.loop) {
        m_RootMotionDelta =
            RootPosition(clip, ClipSeconds(state, now)) - RootPosition(clip, ClipSeconds(state, before));
        return;
    }
    // Each wrap jumps the node back to the start, and the clip's full travel makes up for it. On
    // an even path from 0 to 10, a step from 0.9 to 1.1 gives 1 - 9 + 10 = 2.
    const float passes = std::floor(std::max(0.0f, now)) - std::floor(std::max(0.0f, before));
    m_RootMotionDelta = RootPosition(clip, ClipSeconds(state, now)) -
                        RootPosition(clip, ClipSeconds(state, before)) +
                        (RootPosition(clip, LengthOf(state)) - RootPosition(clip, 0.0f)) * passes;
}

void Animator::ApplyClip(const AnimationClip& clip, float seconds, float weight) {
    // The nodes are remembered per clip, one per channel in the same order, which saves the search
    // by path in later frames.
    ClipTargets* cache = nullptr;
    for (ClipTargets& ct : m_ClipTargets)
        if (ct.clip == &clip) cache = &ct;
    if (!cache) {
        cache = &m_ClipTargets.emplace_back();
        cache->clip = &clip;
        cache->targets.resize(clip.channels.size());
    }
    for (size_t i = 0; i < clip.channels.size(); ++i) {
        const AnimationChannel& c = clip.channels[i];
        // A node that was never found, or has been destroyed since, reads as null and is searched
        // for again.
        Transform* t = cache->targets[i].Get();
        if (!t) {
            t = transform()->Find(c.path);
            cache->targets[i] = t;
        }
        if (!t) {
            if (std::find(m_MissingPaths.begin(), m_MissingPaths.end(), c.path) == m_MissingPaths.end()) {
                m_MissingPaths.push_back(c.path);
                Log::Warning(Format("Animator: clip \"{0}\" moves \"{1}\", which {2} does not have",
                                    clip.name, c.path, gameObject()->name()));
            }
            continue;
        }
        // Room for the widest channel, a rotation. The other targets fill only the first three.
        float v[4];
        AnimationClip::Sample(c, seconds, v);
        switch (c.target) {
            case AnimationChannel::Target::Translation: {
                const Vector3 p(v[0], v[1], v[2]);
                t->set_localPosition(weight >= 1.0f ? p : Vector3::Lerp(t->localPosition(), p, weight));
                break;
            }
            case AnimationChannel::Target::Rotation: {
                const Quaternion q(v[0], v[1], v[2], v[3]);
                t->set_localRotation(weight >= 1.0f ? q : Quaternion::Slerp(t->localRotation(), q, weight));
                break;
            }
            case AnimationChannel::Target::Scale: {
                const Vector3 p(v[0], v[1], v[2]);
                t->set_localScale(weight >= 1.0f ? p : Vector3::Lerp(t->localScale(), p, weight));
                break;
            }
        }
    }
}

void Animator::ApplyCurves() {
    if (m_Current.state < 0) return;
    // The current state is written in full and the next one blended over it, so the order matters.
    // What only the current state animates keeps its full value during the fade. With 0.1 s of a
    // 0.4 s fade elapsed, the next state's weight is 0.25.
    ApplyCurvesOf(m_Current, 1.0f);
    if (m_Next.state >= 0)
        ApplyCurvesOf(m_Next, m_FadeDuration > 0 ? Mathf::Clamp01(m_FadeElapsed / m_FadeDuration) : 1.0f);
}

// IK ----------------------------------------------------------------------------------------------

void Animator::SetIKPositionWeight(AvatarIKGoal goal, float weight) {
    Goal(goal).positionWeight = Mathf::Clamp01(weight);
}
void Animator::SetIKRotationWeight(AvatarIKGoal goal, float weight) {
    Goal(goal).rotationWeight = Mathf::Clamp01(weight);
}
void Animator::SetIKPosition(AvatarIKGoal goal, const Vector3& position) {
    Goal(goal).position = position;
}
void Animator::SetIKRotation(AvatarIKGoal goal, const Quaternion& rotation) {
    Goal(goal).rotation = rotation;
}

void Animator::SetLookAtWeight(float weight, float bodyWeight, float headWeight, float eyesWeight,
                               float clampWeight) {
    m_LookAt.weight = Mathf::Clamp01(weight);
    m_LookAt.bodyWeight = Mathf::Clamp01(bodyWeight);
    m_LookAt.headWeight = Mathf::Clamp01(headWeight);
    m_LookAt.eyesWeight = Mathf::Clamp01(eyesWeight);
    m_LookAt.clampWeight = Mathf::Clamp01(clampWeight);
}
void Animator::SetLookAtPosition(const Vector3& position) {
    m_LookAt.position = position;
}

void Animator::RunIKPass() {
    // Weights start from zero in every pass, so a goal counts only if a handler sets its weight
    // again. Goal positions and rotations are kept.
    for (IKGoal& g : m_Goals) g.positionWeight = g.rotationWeight = 0.0f;
    m_LookAt.weight = 0.0f;
    // Gathered before any call, because a handler may add or remove components and change the list
    // being walked.
    std::vector<Ref<Component>> receivers;
    for (Component* c : gameObject()->Components()) {
        if (dynamic_cast<IAnimatorIK*>(c)) receivers.emplace_back(c);
    }
    for (const Ref<Component>& ref : receivers) {
        Component* c = ref.Get();
        // Null for a receiver destroyed by an earlier handler, and for one that is not a
        // Behaviour. Both are skipped, as are disabled ones.
        auto* b = dynamic_cast<Behaviour*>(c);
        if (!b || !b->isActiveAndEnabled()) continue;
        try {
            dynamic_cast<IAnimatorIK*>(c)->OnAnimatorIK(0);
        } catch (const std::exception& ex) {
            Log::Error(Format("OnAnimatorIK on {0} threw: {1}", gameObject()->name(), ex.what()));
        }
        // A handler may have destroyed this animator or its object, so the remaining receivers are
        // not called.
        if (!IsAlive() || !gameObject()->IsAlive()) return;
    }
}

}  // namespace eng
