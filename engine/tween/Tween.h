// Value tweening in the shape of the classic library the game was written for: moves, rotations,
// scales, colours and plain values that run over a time from a start to an end along an ease curve,
// with a delay, loops, callbacks by method name and control per object or for the whole scene.
//
// Every operation is one call: the object, the target, and a TweenArgs written with designated
// initialisers (fields in the order declared below; all optional):
//
//     Tween::MoveTo(go, Vector3(0, 2, 0), {.time = 0.5f, .easeType = EaseType::linear,
//                                          .onComplete = "MoveCompleteHandler"});
//     Tween::MoveTo(go, Axes{.x = 3.0f, .y = 4.0f}, {.time = 0.5f});          // z left as it is
//     Tween::RotateAdd(go, Vector3(0, 90, 0), {.time = 0.05f, .onComplete = "StarRotationEnd00",
//                                              .onCompleteTarget = board});
//     Tween::ValueTo(go, 0.0f, 0.8f, {.time = 0, .ignoreTimeScale = true, .onUpdate = "UpdateFade"});
//     Tween::ValueTo(go, 1.0f, 0.0f, {.time = 0.25f}, [&](float a) { group->alpha = a; });
//
// Rules the game relies on:
// - The default ease is easeOutExpo, v = s + (e - s)(1 - 2^(-10 t / T)); every tween lands exactly on
//   its end value when its time is over, and onUpdate of that last step comes before onComplete, in
//   the same frame.
// - A tween's start values are taken when it starts, after its delay. It starts (onStart) in the
//   first tween phase at or after the call and moves from the next frame on; a time of 0 finishes at
//   that start, so its end value and callbacks arrive at once.
// - Loops: loop jumps back to the start, pingPong runs back and forth; onComplete runs at the end of
//   every cycle, and the delay and onStart come again before each cycle.
// - Callbacks by name go to the given target object (the tweened object when none is given) through
//   the method tables: every component of it that lists the name runs it; a target without it is an
//   engine error line. onCompleteParams / onStartParams / onUpdateParams are passed as the method's
//   one argument. A value tween's onUpdate by name receives the float value.
// - Tweens of one object: any number of value tweens, and of move, rotate, scale and colour tweens
//   those of different operations (MoveTo and MoveBy, a move and a rotation) all run. When a tween
//   starts and one of the same operation already runs on the object, an identical one (same target
//   and arguments; std::function callbacks compare by presence) leaves the running one alone and is
//   dropped; a different one replaces it.
// - A tween holds (delay included) while its object is hidden, and goes on when it is shown again.
//   A tween whose object is destroyed ends silently. Stop ends tweens without their onComplete.
// - Scaled time by default (held by a time scale of 0); ignoreTimeScale runs on real time.
// - RotateTo turns each Euler angle the short way; RotateAdd adds degrees; RotateBy adds whole turns
//   (1 = 360 degrees), as in the classic library. MoveBy and MoveAdd translate, RotateBy and RotateAdd
//   turn, step by step in `space` (the object's own axes by default), so they add to what else moves
//   the object. ScaleBy multiplies the scale, ScaleAdd adds to it.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "engine/math/Vector3.h"
#include "engine/tween/Ease.h"

namespace eng {

class GameObject;

// Single axes of a target; the axes left out keep the object's own values.
struct Axes {
    std::optional<float> x{}, y{}, z{};
    friend bool operator==(const Axes&, const Axes&) = default;
};

enum class Space { World, Self };

struct TweenArgs {
    std::string name{};  // for StopByName
    float time = 1.0f;   // seconds
    float speed = 0.0f;  // when above 0: units (metres, degrees, value) per second instead of time
    float delay = 0.0f;
    EaseType easeType = EaseType::easeOutExpo;
    LoopType loopType = LoopType::none;
    bool isLocal = false;       // MoveTo / RotateTo in the parent's space
    Space space = Space::Self;  // MoveBy / MoveAdd / RotateBy / RotateAdd
    bool ignoreTimeScale = false;
    bool includeChildren = true;  // ColorTo / FadeTo also colour the children

    std::string onStart{};
    Ref<GameObject> onStartTarget{};
    std::string onStartParams{};
    std::string onUpdate{};
    Ref<GameObject> onUpdateTarget{};
    std::string onUpdateParams{};
    std::string onComplete{};
    Ref<GameObject> onCompleteTarget{};
    std::string onCompleteParams{};

    std::function<void()> onStartAction{};
    std::function<void()> onCompleteAction{};
};

enum class TweenKind { Move, Rotate, Scale, Color, Value };

// Identifies a launched tween; 0 is none.
using TweenId = uint64_t;

class Tween {
  public:
    static TweenId MoveTo(GameObject* go, const Vector3& position, const TweenArgs& args = {});
    static TweenId MoveTo(GameObject* go, const Axes& position, const TweenArgs& args = {});
    static TweenId MoveBy(GameObject* go, const Vector3& amount, const TweenArgs& args = {});
    static TweenId MoveAdd(GameObject* go, const Vector3& amount, const TweenArgs& args = {});

    static TweenId RotateTo(GameObject* go, const Vector3& eulerAngles, const TweenArgs& args = {});
    static TweenId RotateTo(GameObject* go, const Axes& eulerAngles, const TweenArgs& args = {});
    static TweenId RotateBy(GameObject* go, const Vector3& turns, const TweenArgs& args = {});
    static TweenId RotateAdd(GameObject* go, const Vector3& degrees, const TweenArgs& args = {});

    static TweenId ScaleTo(GameObject* go, const Vector3& scale, const TweenArgs& args = {});
    static TweenId ScaleTo(GameObject* go, const Axes& scale, const TweenArgs& args = {});
    static TweenId ScaleBy(GameObject* go, const Vector3& factor, const TweenArgs& args = {});
    static TweenId ScaleAdd(GameObject* go, const Vector3& amount, const TweenArgs& args = {});

    // The colour of every IColorTarget component of the object (and, with includeChildren, of its
    // children, shown or hidden); FadeTo changes only the alpha.
    static TweenId ColorTo(GameObject* go, const Color& color, const TweenArgs& args = {});
    static TweenId FadeTo(GameObject* go, float alpha, const TweenArgs& args = {});

    // A value from `from` to `to`, reported each step to onUpdate (and to args.onUpdate by name for
    // a float).
    static TweenId ValueTo(GameObject* go, float from, float to, const TweenArgs& args,
                           std::function<void(float)> onUpdate = {});
    static TweenId ValueTo(GameObject* go, const Vector3& from, const Vector3& to, const TweenArgs& args,
                           std::function<void(const Vector3&)> onUpdate);
    static TweenId ValueTo(GameObject* go, const Color& from, const Color& to, const TweenArgs& args,
                           std::function<void(const Color&)> onUpdate);

    // Ending tweens (no onComplete): of one object (optionally with its children), of one kind on an
    // object, by name, by id, of one kind everywhere, or all in the scene.
    static void Stop(GameObject* go, bool includeChildren = false);
    static void Stop(GameObject* go, TweenKind kind);
    static void StopByName(const std::string& name);
    static void Stop(TweenId id);
    static void Stop(TweenKind kind);
    static void Stop();

    // Pausing holds a tween where it is, delay included, until resumed.
    static void Pause();
    static void Resume();
    static void Pause(GameObject* go, bool includeChildren = false);
    static void Resume(GameObject* go, bool includeChildren = false);

    // Tweens not yet ended (waiting, running or paused).
    static int Count();
    static int Count(GameObject* go);
    static int Count(GameObject* go, TweenKind kind);
    static bool IsRunning(TweenId id);

    // Engine side: one pass of the tween phase.
    static void Run();
};

}  // namespace eng
