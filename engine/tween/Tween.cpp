/*
 * Runs the tweens of a game: each public call records a request, and Run, hooked into the engine's
 * Tween phase, starts, advances and ends them. A tween waits out its delay, captures its start
 * values, is applied at an eased share of the way in each pass, and at the end of a cycle either
 * dies or goes round again. All tweens sit in one list that belongs to the current engine run.
 * Stopping only marks a tween dead; Run removes the marked ones after its loop, so callbacks may
 * stop or launch tweens while the list is being walked.
 */
#include "engine/tween/Tween.h"

#include <cmath>
#include <cstdio>
#include <exception>
#include <memory>
#include <vector>

#include "engine/core/ColorTarget.h"
#include "engine/core/Engine.h"
#include "engine/core/Format.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"

namespace eng {

namespace {

// The order must match the name table in OpName, which is indexed by these values.
enum class Op {
    MoveTo,
    MoveBy,
    MoveAdd,
    RotateTo,
    RotateBy,
    RotateAdd,
    ScaleTo,
    ScaleBy,
    ScaleAdd,
    ColorTo,
    FadeTo,
    ValueFloat,
    ValueVector,
    ValueColor,
};

const char* OpName(Op op) {
    // One name per Op, in the same order. The three value operations share a name because they are
    // overloads of one public method.
    static const char* const kNames[] = {"MoveTo",    "MoveBy",  "MoveAdd", "RotateTo", "RotateBy",
                                         "RotateAdd", "ScaleTo", "ScaleBy", "ScaleAdd", "ColorTo",
                                         "FadeTo",    "ValueTo", "ValueTo", "ValueTo"};
    return kNames[int(op)];
}

// Groups operations for stopping and counting by kind; Start also uses it to exempt value tweens
// from replacing each other.
TweenKind KindOf(Op op) {
    switch (op) {
        case Op::MoveTo:
        case Op::MoveBy:
        case Op::MoveAdd:
            return TweenKind::Move;
        case Op::RotateTo:
        case Op::RotateBy:
        case Op::RotateAdd:
            return TweenKind::Rotate;
        case Op::ScaleTo:
        case Op::ScaleBy:
        case Op::ScaleAdd:
            return TweenKind::Scale;
        case Op::ColorTo:
        case Op::FadeTo:
            return TweenKind::Color;
        default:
            return TweenKind::Value;
    }
}

// Steps from the shared start values move by a share f; 1 and 0 land exactly on the ends.
float Lerp(float a, float b, float f) {
    // The ends are returned as they are because the sum can round away from b: from 1e8 to 1, b -
    // a rounds to -1e8 and the sum would give 0. An f outside 0..1 carries on past the ends, which
    // the overshooting curves need.
    return f == 1.0f ? b : (f == 0.0f ? a : a + (b - a) * f);
}
Vector3 Lerp(const Vector3& a, const Vector3& b, float f) {
    return {Lerp(a.x, b.x, f), Lerp(a.y, b.y, f), Lerp(a.z, b.z, f)};
}
Color Lerp(const Color& a, const Color& b, float f) {
    return {Lerp(a.r, b.r, f), Lerp(a.g, b.g, f), Lerp(a.b, b.b, f), Lerp(a.a, b.a, f)};
}

// The turn from angle a to angle b the short way, in -180..180.
float ShortestTurn(float a, float b) {
    // fmod keeps the sign of b - a, hence a correction on either side. From 350 to 10 the
    // difference is -340, which becomes a turn of +20.
    float d = std::fmod(b - a, 360.0f);
    if (d > 180.0f) d -= 360.0f;
    if (d < -180.0f) d += 360.0f;
    return d;
}

std::string FloatText(float v) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.9g", double(v));  // round-trips through the method's float parse
    return buf;
}

// One coloured component and its own start and end, so that a fade over several components keeps
// the colour of each.
struct ColorEntry {
    Ref<Component> target;
    Color from, to;
};

// One tween from launch to removal: the request as it was made, then the state that Run, Start,
// Capture, Apply and EndCycle share.
struct TweenState {
    TweenId id = 0;
    Op op = Op::MoveTo;
    Ref<GameObject> object;
    TweenArgs args;
    // What the call asked for.
    Vector3 vec;
    // Used in place of vec when useAxes is set; an axis left unset keeps the object's value at the
    // start.
    Axes axes;
    bool useAxes = false;
    Color color;
    float alpha = 0.0f;
    // The ends of a value tween come from the call, so Capture only measures them and never
    // changes them.
    float fromF = 0.0f, toF = 0.0f;
    Vector3 fromV, toV;
    Color fromC, toC;
    std::function<void(float)> updateFloat;
    std::function<void(const Vector3&)> updateVector;
    std::function<void(const Color&)> updateColor;
    // Callback targets named at the call; one destroyed since then receives nothing.
    bool startTargetGiven = false, updateTargetGiven = false, completeTargetGiven = false;

    // Run state.
    bool fresh = true;  // the first pass only starts it
    // True while a cycle runs. EndCycle clears it between cycles, which sends Run back through the
    // delay.
    bool started = false;
    bool looped = false;  // later cycles keep the start values
    bool paused = false;
    // Set to end the tween. The entry stays in the list until the end of a Run pass, so references
    // to it hold during callbacks.
    bool dead = false;
    // Set while a pingPong tween runs from its end back to its start.
    bool reverse = false;
    float delayLeft = 0.0f;
    float elapsed = 0.0f;
    float duration = 0.0f;
    // Lets Apply add just the difference since the last step; Capture sets it back to 0.
    float applied = 0.0f;  // share already added by the stepwise operations
    // For the By and Add forms of move and rotate, from is zero and to is the whole offset;
    // otherwise both are absolute values.
    Vector3 from, to;
    std::vector<ColorEntry> colors;
};

struct State {
    // Held by pointer so that a TweenState keeps its address when a callback launches a tween and
    // the vector grows.
    std::vector<std::unique_ptr<TweenState>> tweens;
    // Starts at 1 because Launch returns 0 when it fails.
    TweenId nextId = 1;
    State() = default;
    // A run's tweens go with its engine.
    explicit State(Engine& engine) {
        engine.AddHook(Engine::Phase::Tween, [] { Tween::Run(); });
    }
};

State& S() {
    return Engine::CurrentRunState<State>();
}

// Compares every setting that makes two calls the same request. Two std::function objects can't be
// compared, so for the actions only their presence counts. A new field in TweenArgs that matters
// to this needs a line here.
bool SameArgs(const TweenArgs& a, const TweenArgs& b) {
    return a.name == b.name && a.time == b.time && a.speed == b.speed && a.delay == b.delay &&
           a.easeType == b.easeType && a.loopType == b.loopType && a.isLocal == b.isLocal &&
           a.space == b.space && a.ignoreTimeScale == b.ignoreTimeScale &&
           a.includeChildren == b.includeChildren && a.onStart == b.onStart &&
           a.onStartTarget == b.onStartTarget && a.onStartParams == b.onStartParams &&
           a.onUpdate == b.onUpdate && a.onUpdateTarget == b.onUpdateTarget &&
           a.onUpdateParams == b.onUpdateParams && a.onComplete == b.onComplete &&
           a.onCompleteTarget == b.onCompleteTarget && a.onCompleteParams == b.onCompleteParams &&
           bool(a.onStartAction) == bool(b.onStartAction) &&
           bool(a.onCompleteAction) == bool(b.onCompleteAction);
}

// Leaves out the object, which Start has already matched, and the value ends, since value tweens
// never get here.
bool Identical(const TweenState& a, const TweenState& b) {
    return a.op == b.op && a.useAxes == b.useAxes && a.vec == b.vec && a.axes == b.axes &&
           a.color == b.color && a.alpha == b.alpha && SameArgs(a.args, b.args);
}

// Keeps a throwing callback from breaking off the Run pass and with it the other tweens. Only
// exceptions derived from std::exception are caught and logged.
void Guarded(const TweenState& t, const char* what, const std::function<void()>& f) {
    try {
        f();
    } catch (const std::exception& e) {
        Log::Error(Format("Tween {0} {1} threw: {2}", OpName(t.op), what, e.what()));
    }
}

// A callback by name: to the target given at the call, else to the tweened object.
void SendByName(TweenState& t, const std::string& method, const Ref<GameObject>& target, bool targetGiven,
                const std::string& arg, const char* what) {
    if (method.empty()) return;
    // The flag tells a target that was named but has since gone, which gets nothing, from one that
    // was never named, where the tweened object receives the message.
    GameObject* go = targetGiven ? target.Get() : t.object.Get();
    if (!go) return;
    Guarded(t, what, [&] { go->SendMessage(method, arg); });
}

void CallStart(TweenState& t) {
    SendByName(t, t.args.onStart, t.args.onStartTarget, t.startTargetGiven, t.args.onStartParams, "onStart");
    if (t.args.onStartAction) Guarded(t, "onStart", t.args.onStartAction);
}

void CallComplete(TweenState& t) {
    SendByName(t, t.args.onComplete, t.args.onCompleteTarget, t.completeTargetGiven, t.args.onCompleteParams,
               "onComplete");
    if (t.args.onCompleteAction) Guarded(t, "onComplete", t.args.onCompleteAction);
}

// Puts the object (or value) at share f of the way and reports the step.
void Apply(TweenState& t, float f) {
    // Value tweens need a living object too: without one nothing is reported.
    GameObject* go = t.object.Get();
    if (!go) return;
    Transform* tr = go->transform();
    const bool byName = !t.args.onUpdate.empty();
    std::string valueText;  // a float value tween reports its value by name
    switch (t.op) {
        case Op::MoveTo:
            if (t.args.isLocal)
                tr->set_localPosition(Lerp(t.from, t.to, f));
            else
                tr->set_position(Lerp(t.from, t.to, f));
            break;
        case Op::MoveBy:
        case Op::MoveAdd:
            // Adds only the step since the last call, so other movement of the object is kept.
            // With an offset of 10, going from share 0.3 to 0.5 moves it by 2. A smaller f gives a
            // negative step, which is how overshoot, loop and pingPong go back.
            tr->Translate(t.to * (f - t.applied), t.args.space == Space::Self);
            t.applied = f;
            break;
        case Op::RotateTo:
            if (t.args.isLocal)
                tr->set_localEulerAngles(Lerp(t.from, t.to, f));
            else
                tr->set_eulerAngles(Lerp(t.from, t.to, f));
            break;
        case Op::RotateBy:
        case Op::RotateAdd:
            tr->Rotate(t.to * (f - t.applied), t.args.space == Space::Self);
            t.applied = f;
            break;
        case Op::ScaleTo:
        case Op::ScaleBy:
        case Op::ScaleAdd:
            tr->set_localScale(Lerp(t.from, t.to, f));
            break;
        case Op::ColorTo:
        case Op::FadeTo:
            for (ColorEntry& c : t.colors) {
                // A component that is gone gives a null pointer, the cast stays null, and the
                // entry is passed over.
                if (auto* target = dynamic_cast<IColorTarget*>(c.target.Get()))
                    target->SetColor(Lerp(c.from, c.to, f));
            }
            break;
        case Op::ValueFloat: {
            const float v = Lerp(t.fromF, t.toF, f);
            if (byName) valueText = FloatText(v);
            if (t.updateFloat) Guarded(t, "onUpdate", [&] { t.updateFloat(v); });
            break;
        }
        case Op::ValueVector: {
            const Vector3 v = Lerp(t.fromV, t.toV, f);
            if (t.updateVector) Guarded(t, "onUpdate", [&] { t.updateVector(v); });
            break;
        }
        case Op::ValueColor: {
            const Color v = Lerp(t.fromC, t.toC, f);
            if (t.updateColor) Guarded(t, "onUpdate", [&] { t.updateColor(v); });
            break;
        }
    }
    // The update function called above may have stopped this tween, and then no message follows. A
    // float tween sends its value as the argument; the others send onUpdateParams.
    if (byName && !t.dead)
        SendByName(t, t.args.onUpdate, t.args.onUpdateTarget, t.updateTargetGiven,
                   t.op == Op::ValueFloat ? valueText : t.args.onUpdateParams, "onUpdate");
}

Vector3 WithAxes(Vector3 v, const Axes& a) {
    if (a.x) v.x = *a.x;
    if (a.y) v.y = *a.y;
    if (a.z) v.z = *a.z;
    return v;
}

// Takes the start values from the object as it is now, and the time from the speed if one is set.
void Capture(TweenState& t) {
    Transform* tr = t.object->transform();
    float distance = 0.0f;
    // A new capture means that nothing of the offset has been added yet.
    t.applied = 0.0f;
    switch (t.op) {
        case Op::MoveTo:
            t.from = t.args.isLocal ? tr->localPosition() : tr->position();
            // Axes that were not given take the start value, so the tween holds them where they
            // were at its start.
            t.to = t.useAxes ? WithAxes(t.from, t.axes) : t.vec;
            distance = (t.to - t.from).magnitude();
            break;
        case Op::MoveBy:
        case Op::MoveAdd:
        case Op::RotateAdd:
            t.from = Vector3::zero();
            t.to = t.vec;
            distance = t.vec.magnitude();
            break;
        case Op::RotateBy:
            t.from = Vector3::zero();
            // The vector counts whole turns: 0.25 becomes 90 degrees.
            t.to = t.vec * 360.0f;
            distance = t.to.magnitude();
            break;
        case Op::RotateTo: {
            t.from = t.args.isLocal ? tr->localEulerAngles() : tr->eulerAngles();
            const Vector3 target = t.useAxes ? WithAxes(t.from, t.axes) : t.vec;
            // The end is the start plus the short turn and may leave 0..360: from 350 to a target
            // of 10 the tween runs to 370, not back through 180.
            t.to = t.from + Vector3(ShortestTurn(t.from.x, target.x), ShortestTurn(t.from.y, target.y),
                                    ShortestTurn(t.from.z, target.z));
            distance = (t.to - t.from).magnitude();
            break;
        }
        case Op::ScaleTo:
        case Op::ScaleBy:
        case Op::ScaleAdd:
            t.from = tr->localScale();
            if (t.op == Op::ScaleTo)
                t.to = t.useAxes ? WithAxes(t.from, t.axes) : t.vec;
            else if (t.op == Op::ScaleBy)
                t.to = Vector3(t.from.x * t.vec.x, t.from.y * t.vec.y, t.from.z * t.vec.z);
            else
                t.to = t.from + t.vec;
            distance = (t.to - t.from).magnitude();
            break;
        case Op::ColorTo:
        case Op::FadeTo: {
            // Only components that implement IColorTarget are taken. If there are none, the list
            // stays empty and the distance 0.
            t.colors.clear();
            std::vector<Component*> found = t.args.includeChildren
                                                ? t.object->GetComponentsInChildren<Component>(true)
                                                : t.object->GetComponents<Component>();
            for (Component* c : found) {
                auto* target = dynamic_cast<IColorTarget*>(c);
                if (!target) continue;
                const Color from = target->GetColor();
                Color to = t.color;
                if (t.op == Op::FadeTo) {
                    // A fade keeps each component's own red, green and blue and changes only
                    // alpha.
                    to = from;
                    to.a = t.alpha;
                }
                t.colors.push_back({Ref<Component>(c), from, to});
                const Color d = to - from;
                // The largest distance sets the time, so with a speed the component that has
                // farthest to go moves at that speed and the others finish along with it.
                distance = std::max(distance, std::sqrt(d.r * d.r + d.g * d.g + d.b * d.b + d.a * d.a));
            }
            break;
        }
        case Op::ValueFloat:
            distance = std::fabs(t.toF - t.fromF);
            break;
        case Op::ValueVector:
            distance = (t.toV - t.fromV).magnitude();
            break;
        case Op::ValueColor: {
            const Color d = t.toC - t.fromC;
            distance = std::sqrt(d.r * d.r + d.g * d.g + d.b * d.b + d.a * d.a);
            break;
        }
    }
    // A speed above 0 overrides the time: a distance of 10 at speed 4 takes 2.5. A distance of 0
    // then gives a duration of 0, which Run ends in the pass that starts it.
    t.duration = t.args.speed > 0 ? distance / t.args.speed : t.args.time;
}

// Starts a cycle; false when the tween gave way to an identical one or ended in its onStart.
bool Start(TweenState& t) {
    State& s = S();
    // Only the first cycle looks for rivals and captures. Later cycles reuse the start values, or
    // a loop would begin from wherever the object had got to.
    if (!t.looped) {
        if (KindOf(t.op) != TweenKind::Value) {
            for (auto& other : s.tweens) {
                // Rivals must have started and have the same operation, so a MoveTo replaces a
                // MoveTo but runs beside a MoveBy.
                if (other.get() == &t || other->dead || !other->started || other->op != t.op) continue;
                if (other->object.Get() != t.object.Get()) continue;
                if (Identical(*other, t)) {
                    // Returning here skips onStart, and since the tween is dead it makes no other
                    // callback either.
                    t.dead = true;  // the running one goes on
                    return false;
                }
                other->dead = true;  // replaced
            }
        }
        // Comes before onStart, so a callback that moves the object doesn't change the captured
        // start.
        Capture(t);
    }
    t.started = true;
    t.elapsed = 0.0f;
    CallStart(t);
    // onStart may have stopped the tween or destroyed its object.
    return !t.dead && t.object;
}

// The end of a cycle, then the next cycle or done. A move, turn, scale or colour lands exactly on its
// end (or, running back, its start); a value tween reports the curve's own value at the end time, as
// its owners expect (ease-out-exponential stops 2^-10 short of the end value).
void EndCycle(TweenState& t) {
    // With easeOutExpo a value tween from 0 to 100 ends at about 99.902, while a move uses share 1
    // and lands on its target.
    const bool value = t.op == Op::ValueFloat || t.op == Op::ValueVector || t.op == Op::ValueColor;
    const float end = t.reverse ? 0.0f : 1.0f;
    Apply(t, value ? Ease::Evaluate(t.args.easeType, end) : end);
    // Callbacks run inside Apply, so the tween is checked again before it goes on.
    if (t.dead || !t.object) return;
    bool again = true;
    switch (t.args.loopType) {
        case LoopType::none:
            // Marked before onComplete runs, so the callback already sees this tween as finished,
            // and one it launches has no rival in it.
            t.dead = true;
            again = false;
            break;
        case LoopType::loop:
            // Goes back to the start in the same pass that showed the end; a value tween thus
            // reports both values.
            Apply(t, 0.0f);
            break;
        case LoopType::pingPong:
            t.reverse = !t.reverse;
            break;
    }
    // Called at the end of every cycle, not just the last, so a looping tween completes again and
    // again.
    CallComplete(t);
    if (!again || t.dead || !t.object) return;
    t.started = false;
    t.looped = true;
    // Time past the end is dropped: a cycle of 1.0 that ends at 1.02 does not hand 0.02 to the
    // next.
    t.elapsed = 0.0f;
    t.delayLeft = t.args.delay;
    // Without a delay the next cycle starts now, so the next pass already moves it. With one, Run
    // counts it down and starts the cycle.
    if (t.delayLeft <= 0) Start(t);
}

// Common path of every launch: checks the object and engine, cleans the times, lets fill add what
// is special to the operation, and queues the tween. Nothing moves yet; the start values are taken
// when Run starts it. Returns 0 if nothing was queued.
TweenId Launch(GameObject* go, Op op, TweenArgs args, const std::function<void(TweenState&)>& fill) {
    if (!IsAlive(go)) {
        Log::Error(Format("Tween.{0}: no object to tween", OpName(op)));
        return 0;
    }
    if (!Engine::Current()) {
        Log::Error(Format("Tween.{0}: no engine is running", OpName(op)));
        return 0;
    }
    auto fix = [&](float& v, const char* what) {
        // Negative, infinite and NaN values become 0. For speed that means the time is used
        // instead.
        if (std::isfinite(v) && v >= 0) return;
        Log::Warning(
            Format("Tween.{0} on {1}: {2} {3} is not a time; 0 is used", OpName(op), go->name(), what, v));
        v = 0.0f;
    };
    fix(args.time, "time");
    fix(args.delay, "delay");
    fix(args.speed, "speed");
    State& s = S();
    auto t = std::make_unique<TweenState>();
    t->id = s.nextId++;
    t->op = op;
    t->object = go;
    // The three flags must be read before args is moved from below.
    t->startTargetGiven = bool(args.onStartTarget);
    t->updateTargetGiven = bool(args.onUpdateTarget);
    t->completeTargetGiven = bool(args.onCompleteTarget);
    t->delayLeft = args.delay;
    t->args = std::move(args);
    fill(*t);
    // Read now because t is empty once it has been moved into the list.
    const TweenId id = t->id;
    s.tweens.push_back(std::move(t));
    return id;
}

TweenId LaunchVector(GameObject* go, Op op, const Vector3& v, const TweenArgs& args) {
    // The capture by reference lasts long enough because fill runs before Launch returns.
    return Launch(go, op, args, [&](TweenState& t) { t.vec = v; });
}

TweenId LaunchAxes(GameObject* go, Op op, const Axes& a, const TweenArgs& args) {
    return Launch(go, op, args, [&](TweenState& t) {
        t.axes = a;
        t.useAxes = true;
    });
}

// True for tweens on go itself and, if asked, on objects below it. A null go or a tween whose
// object is gone never matches.
bool Under(const TweenState& t, const GameObject* go, bool includeChildren) {
    const GameObject* o = t.object.Get();
    if (!o || !go) return false;
    if (o == go) return true;
    return includeChildren && o->transform()->IsChildOf(go->transform());
}

// Runs f on each tween not marked dead. It walks the vector by iterator, so f must not launch
// tweens; the callers here only set flags or count.
template <typename F>
void ForLive(F f) {
    for (auto& t : S().tweens) {
        if (!t->dead) f(*t);
    }
}

}  // namespace

TweenId Tween::MoveTo(GameObject* go, const Vector3& p, const TweenArgs& a) {
    return LaunchVector(go, Op::MoveTo, p, a);
}
TweenId Tween::MoveTo(GameObject* go, const Axes& p, const TweenArgs& a) {
    return LaunchAxes(go, Op::MoveTo, p, a);
}
TweenId Tween::MoveBy(GameObject* go, const Vector3& v, const TweenArgs& a) {
    return LaunchVector(go, Op::MoveBy, v, a);
}
// Handled like MoveBy in Capture and Apply, but as a separate operation neither replaces the
// other.
TweenId Tween::MoveAdd(GameObject* go, const Vector3& v, const TweenArgs& a) {
    return LaunchVector(go, Op::MoveAdd, v, a);
}
TweenId Tween::RotateTo(GameObject* go, const Vector3& e, const TweenArgs& a) {
    return LaunchVector(go, Op::RotateTo, e, a);
}
TweenId Tween::RotateTo(GameObject* go, const Axes& e, const TweenArgs& a) {
    return LaunchAxes(go, Op::RotateTo, e, a);
}
TweenId Tween::RotateBy(GameObject* go, const Vector3& v, const TweenArgs& a) {
    return LaunchVector(go, Op::RotateBy, v, a);
}
TweenId Tween::RotateAdd(GameObject* go, const Vector3& v, const TweenArgs& a) {
    return LaunchVector(go, Op::RotateAdd, v, a);
}
TweenId Tween::ScaleTo(GameObject* go, const Vector3& v, const TweenArgs& a) {
    return LaunchVector(go, Op::ScaleTo, v, a);
}
TweenId Tween::ScaleTo(GameObject* go, const Axes& v, const TweenArgs& a) {
    return LaunchAxes(go, Op::ScaleTo, v, a);
}
// Multiplies the scale axis by axis, where ScaleAdd adds to it: a scale of 2 with 3 given ends at
// 6 here and at 5 there.
TweenId Tween::ScaleBy(GameObject* go, const Vector3& v, const TweenArgs& a) {
    return LaunchVector(go, Op::ScaleBy, v, a);
}
TweenId Tween::ScaleAdd(GameObject* go, const Vector3& v, const TweenArgs& a) {
    return LaunchVector(go, Op::ScaleAdd, v, a);
}

TweenId Tween::ColorTo(GameObject* go, const Color& color, const TweenArgs& a) {
    return Launch(go, Op::ColorTo, a, [&](TweenState& t) { t.color = color; });
}
TweenId Tween::FadeTo(GameObject* go, float alpha, const TweenArgs& a) {
    return Launch(go, Op::FadeTo, a, [&](TweenState& t) { t.alpha = alpha; });
}

TweenId Tween::ValueTo(GameObject* go, float from, float to, const TweenArgs& a,
                       std::function<void(float)> onUpdate) {
    return Launch(go, Op::ValueFloat, a, [&](TweenState& t) {
        t.fromF = from;
        t.toF = to;
        t.updateFloat = std::move(onUpdate);
    });
}
TweenId Tween::ValueTo(GameObject* go, const Vector3& from, const Vector3& to, const TweenArgs& a,
                       std::function<void(const Vector3&)> onUpdate) {
    return Launch(go, Op::ValueVector, a, [&](TweenState& t) {
        t.fromV = from;
        t.toV = to;
        t.updateVector = std::move(onUpdate);
    });
}
TweenId Tween::ValueTo(GameObject* go, const Color& from, const Color& to, const TweenArgs& a,
                       std::function<void(const Color&)> onUpdate) {
    return Launch(go, Op::ValueColor, a, [&](TweenState& t) {
        t.fromC = from;
        t.toC = to;
        t.updateColor = std::move(onUpdate);
    });
}

// No form of Stop calls onComplete or puts the object back; it stays where the last step left it.
void Tween::Stop(GameObject* go, bool includeChildren) {
    ForLive([&](TweenState& t) {
        if (Under(t, go, includeChildren)) t.dead = true;
    });
}
void Tween::Stop(GameObject* go, TweenKind kind) {
    ForLive([&](TweenState& t) {
        if (Under(t, go, false) && KindOf(t.op) == kind) t.dead = true;
    });
}
void Tween::StopByName(const std::string& name) {
    ForLive([&](TweenState& t) {
        if (t.args.name == name) t.dead = true;
    });
}
// An id of 0, as returned by a failed launch, matches nothing.
void Tween::Stop(TweenId id) {
    ForLive([&](TweenState& t) {
        if (t.id == id) t.dead = true;
    });
}
void Tween::Stop(TweenKind kind) {
    ForLive([&](TweenState& t) {
        if (KindOf(t.op) == kind) t.dead = true;
    });
}
void Tween::Stop() {
    ForLive([](TweenState& t) { t.dead = true; });
}

// Holds only the tweens that exist now; one launched later runs. Run skips a paused tween
// altogether, so its delay stops counting as well.
void Tween::Pause() {
    ForLive([](TweenState& t) { t.paused = true; });
}
void Tween::Resume() {
    ForLive([](TweenState& t) { t.paused = false; });
}
void Tween::Pause(GameObject* go, bool includeChildren) {
    ForLive([&](TweenState& t) {
        if (Under(t, go, includeChildren)) t.paused = true;
    });
}
void Tween::Resume(GameObject* go, bool includeChildren) {
    ForLive([&](TweenState& t) {
        if (Under(t, go, includeChildren)) t.paused = false;
    });
}

// Tweens that are paused or waiting out a delay count too; those whose object is gone do not, even
// before Run has removed them.
int Tween::Count() {
    int n = 0;
    ForLive([&](TweenState& t) { n += t.object ? 1 : 0; });
    return n;
}
int Tween::Count(GameObject* go) {
    int n = 0;
    ForLive([&](TweenState& t) { n += Under(t, go, false) ? 1 : 0; });
    return n;
}
int Tween::Count(GameObject* go, TweenKind kind) {
    int n = 0;
    ForLive([&](TweenState& t) { n += Under(t, go, false) && KindOf(t.op) == kind ? 1 : 0; });
    return n;
}
// True from launch on, through delay and pause, until the tween is dead or its object gone.
bool Tween::IsRunning(TweenId id) {
    bool running = false;
    ForLive([&](TweenState& t) { running = running || (t.id == id && t.object); });
    return running;
}

void Tween::Run() {
    State& s = S();
    const float scaled = Time::deltaTime();
    const float real = Time::unscaledDeltaTime();
    // By index: callbacks launch tweens, which join this pass (and only start in it).
    for (size_t i = 0; i < s.tweens.size(); ++i) {
        TweenState& t = *s.tweens[i];
        if (t.dead) continue;
        if (!t.object) {
            t.dead = true;  // its object was destroyed: no callbacks
            continue;
        }
        // Like a component of its object, a tween holds while the object is hidden.
        if (t.paused || !t.object->activeInHierarchy()) continue;
        // The first pass counts no time, since this frame's delta covers a span before the tween
        // was running. The flag is cleared only past the pause check, so a tween launched on a
        // hidden object still gets its zero step once shown.
        const float dt = t.fresh ? 0.0f : (t.args.ignoreTimeScale ? real : scaled);
        t.fresh = false;
        if (!t.started) {
            if (t.delayLeft > 0) {
                // What the delay overshoots by is lost, since Start sets elapsed to 0.
                t.delayLeft -= dt;
                if (t.delayLeft > 0) continue;
            }
            const bool firstCycle = !t.looped;
            // A first cycle with no duration ends in the pass that starts it. Later cycles wait
            // for the next pass, so a loop of zero length runs once per pass.
            if (Start(t) && firstCycle && t.duration <= 0) EndCycle(t);
            continue;
        }
        t.elapsed += dt;
        if (t.elapsed >= t.duration) {
            EndCycle(t);
        } else {
            // The duration can't be 0 here, as elapsed is below it and never negative. Running
            // back mirrors the time before easing: x = 0.25 is evaluated at 0.75.
            const float x = t.elapsed / t.duration;
            Apply(t, Ease::Evaluate(t.args.easeType, t.reverse ? 1.0f - x : x));
        }
    }
    // Removal waits until the loop is over because the index and the reference t rely on entries
    // staying in place.
    std::erase_if(s.tweens, [](const std::unique_ptr<TweenState>& t) { return t->dead; });
}

}  // namespace eng
