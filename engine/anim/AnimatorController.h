// An animator controller asset: the parameters, states, transitions and clip events of one model's
// state machine (one layer). Loaded from JSON by resource path, or made from JSON text in tests:
//
// {
//   "ikPass": false,                 // call OnAnimatorIK on the object's behaviours each frame
//   "parameters": [ {"name": "IsCast", "type": "bool", "default": false},   // bool, int, float, trigger
//                   {"name": "Hit", "type": "trigger"} ],
//   "defaultState": "Wait",          // the first state when left out
//   "states": [
//     { "name": "Wait", "length": 1.0, "loop": true, "speed": 1.0, "tag": "", "clip": "Wait",
//       "events": [ {"time": 0.4, "function": "callPlaySe", "arg": "seReel"} ],   // arg: text, int or float
//       "curves": [ {"path": "Root", "property": "localPosition.z", "keys": [[0, 0], [1, 0.4]]} ],
//       "transitions": [ {"to": "Cast", "conditions": [ {"parameter": "IsCast", "mode": "if"} ],
//                         "hasExitTime": false, "exitTime": 1.0, "duration": 0.1} ] } ],
//   "anyState": [ {"to": "Hit", "conditions": [ {"parameter": "Hit", "mode": "if"} ], "duration": 0,
//                  "canTransitionToSelf": false} ]
// }
//
// Condition modes: "if" / "ifNot" (bool, trigger), "greater" / "less" (int, float, with "threshold"),
// "equals" / "notEqual" (int). Event times and transition durations are in seconds; exit times are
// in normalised time of the state being left. Curve properties: localPosition, localScale and
// localEulerAngles with .x/.y/.z, and color.r/g/b/a; keys as AnimationCurve::FromJson reads them.
// "clip" names a clip of the animated model (Animator::set_clips): its node curves play with the
// state, and a state that names a clip and leaves out "length" lasts as long as the clip.
// Bad entries are dropped with a log line.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/anim/AnimationCurve.h"

namespace eng {

enum class AnimatorControllerParameterType { Float, Int, Bool, Trigger };

struct AnimatorControllerParameter {
    std::string name;
    AnimatorControllerParameterType type = AnimatorControllerParameterType::Bool;
    bool defaultBool = false;
    int defaultInt = 0;
    float defaultFloat = 0.0f;
};

struct AnimatorCondition {
    enum class Mode { If, IfNot, Greater, Less, Equals, NotEqual };
    int parameter = -1;  // index into the controller's parameters
    Mode mode = Mode::If;
    float threshold = 0.0f;
};

struct AnimatorTransition {
    int destination = -1;  // state index
    std::vector<AnimatorCondition> conditions;
    bool hasExitTime = false;
    float exitTime = 1.0f;
    float duration = 0.0f;             // seconds of cross-fade; 0 switches at once
    bool canTransitionToSelf = false;  // any-state transitions only
};

// An event of a state's clip: at `time` seconds into each pass of the clip it calls `function` by
// name on the components of the animated object, with the argument as text (empty when none).
struct AnimationEvent {
    float time = 0.0f;
    std::string function;
    std::string argument;
};

// A curve of a state's clip that drives one value of the animated object or of a child of it (the
// path of child names, "" for the object itself) at the clip's time in seconds.
struct AnimationBinding {
    enum class Property {
        LocalPositionX,
        LocalPositionY,
        LocalPositionZ,
        LocalScaleX,
        LocalScaleY,
        LocalScaleZ,
        LocalEulerX,
        LocalEulerY,
        LocalEulerZ,
        ColorR,
        ColorG,
        ColorB,
        ColorA,  // of an IColorTarget on that object
    };
    std::string path;
    Property property = Property::LocalPositionX;
    AnimationCurve curve;
};

struct AnimatorState {
    std::string name;
    std::string tag;
    float length = 1.0f;      // seconds of the clip at speed 1
    std::string clip;         // a model clip played with the state; "" for none
    bool lengthGiven = true;  // false: the named clip's length is used
    bool loop = false;
    float speed = 1.0f;
    std::vector<AnimationEvent> events;  // by time
    std::vector<AnimatorTransition> transitions;
    std::vector<AnimationBinding> curves;
};

class AnimatorController {
  public:
    // From a JSON asset under the asset root ("Anim/Fish" → assets/Anim/Fish.json); null with a log
    // line when it is missing or not a controller.
    static std::shared_ptr<const AnimatorController> LoadController(const std::string& path);
    // From JSON text or a parsed document; `source` names it in log lines.
    static std::shared_ptr<const AnimatorController> FromJson(const std::string& text,
                                                              const std::string& source = "controller");
    static std::shared_ptr<const AnimatorController> FromJson(const char* text,
                                                              const std::string& source = "controller") {
        return FromJson(std::string(text), source);
    }
    static std::shared_ptr<const AnimatorController> FromJson(const nlohmann::json& json,
                                                              const std::string& source = "controller");

    const std::string& name() const { return m_Name; }
    const std::vector<AnimatorControllerParameter>& parameters() const { return m_Parameters; }
    const std::vector<AnimatorState>& states() const { return m_States; }
    const std::vector<AnimatorTransition>& anyStateTransitions() const { return m_AnyState; }
    int defaultState() const { return m_DefaultState; }  // -1 when there are no states
    bool ikPass() const { return m_IkPass; }

    int FindState(const std::string& name) const;
    int FindParameter(const std::string& name) const;

  private:
    std::string m_Name;
    std::vector<AnimatorControllerParameter> m_Parameters;
    std::vector<AnimatorState> m_States;
    std::vector<AnimatorTransition> m_AnyState;
    int m_DefaultState = -1;
    bool m_IkPass = false;
};

}  // namespace eng
