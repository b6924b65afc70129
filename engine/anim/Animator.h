// Plays a model's state machine from an animator controller asset: parameters set by the game
// drive transitions between states, clip events call methods by name on the object's components,
// and an IK pass lets behaviours set hand and look-at goals for the renderer. Evaluated once a frame
// after Update and the coroutines, in scaled time. One layer (0).
//
// A state is its clock, its events, its goals, the curves it binds to values of the object and its
// children (a HUD sprite's position), and the model clip it names, whose node translation, rotation
// and scale curves move the model's parts (rigid parts; no skinning). The clip's root-motion node
// ("Root" unless set otherwise) tells how far it moved each frame.
#pragma once

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "engine/anim/AnimationClip.h"
#include "engine/anim/AnimatorController.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Mathf.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"

namespace eng {

enum class AvatarIKGoal { LeftFoot = 0, RightFoot = 1, LeftHand = 2, RightHand = 3 };

// Behaviours that set IK goals implement this; the animator on the same object calls it every
// frame (when its controller asks for an IK pass), after the states have advanced.
class IAnimatorIK {
  public:
    virtual ~IAnimatorIK() = default;
    virtual void OnAnimatorIK(int layerIndex) = 0;
};

// What GetCurrentAnimatorStateInfo reports about a state of layer 0.
struct AnimatorStateInfo {
    // The short name ("Wait") or the full path ("Base Layer.Wait").
    bool IsName(const std::string& name) const;
    bool IsTag(const std::string& tag) const { return valid && tag == tagName; }

    bool valid = false;  // false without a controller or a state
    std::string name;
    std::string tagName;
    // Passes of the clip so far: 0 at the start, 1 at the end of the first pass; it keeps growing
    // past 1, for states that loop and for states that do not.
    float normalizedTime = 0.0f;
    float length = 0.0f;  // seconds of one pass at the state's speed
    float speed = 1.0f;
    bool loop = false;
    int shortNameHash = 0;
    int fullPathHash = 0;
    int tagHash = 0;
};

class Animator : public Behaviour {
  public:
    Animator();

    // The controller: setting one (or another) restores its parameter defaults and enters its
    // default state from the start.
    const std::shared_ptr<const AnimatorController>& runtimeAnimatorController() const {
        return m_Controller;
    }
    void set_runtimeAnimatorController(std::shared_ptr<const AnimatorController> controller);

    // The model's clips that states name ("clip" in the controller); a model's Instantiate gives them.
    const std::vector<std::shared_ptr<const AnimationClip>>& clips() const { return m_Clips; }
    void set_clips(std::vector<std::shared_ptr<const AnimationClip>> clips);
    // The clip of that name, or null.
    const AnimationClip* FindClip(const std::string& name) const;
    // The clip the current state plays, or null.
    const AnimationClip* currentClip() const;

    // The node whose translation is the model's root motion, by its path below this object.
    const std::string& rootMotionNode() const { return m_RootMotionNode; }
    void set_rootMotionNode(const std::string& path) {
        SettleRootMotion();
        m_RootMotionNode = path;
    }
    // How far the current state's clip moved the root-motion node during the last frame (local to
    // the node's parent; each pass of a looping clip crossed in the frame adds its whole travel).
    // Worked out when asked: most animators never are.
    const Vector3& rootMotionDelta() const;

    // Playback rate of the whole machine (1 is normal; 0 holds it).
    float speed() const { return m_Speed; }
    void set_speed(float speed) { m_Speed = speed; }

    // How often the pose is written onto the model, in seconds of game time: 0 (the
    // default) every frame; more, at most once in that time, for a model seen small or in fog;
    // infinity, never, for a model no camera sees. The states, their clocks, the transitions, the
    // events and the root motion run every frame whatever it is, and the first frame after a pose
    // was held back writes the pose of that moment, so a model coming into view shows where its
    // clip has got to.
    float poseInterval() const { return m_PoseInterval; }
    void set_poseInterval(float seconds) { m_PoseInterval = seconds > 0.0f ? seconds : 0.0f; }
    // Whether the last frame wrote the pose.
    bool poseWritten() const { return m_PoseWritten; }

    // Parameters by name. An unknown name or a parameter of another type is a warning and changes
    // nothing; reads of it give false or 0.
    void SetBool(const std::string& name, bool value);
    bool GetBool(const std::string& name) const;
    void SetInteger(const std::string& name, int value);
    int GetInteger(const std::string& name) const;
    void SetFloat(const std::string& name, float value);
    float GetFloat(const std::string& name) const;
    // A trigger stays set until a transition that tests it fires (or it is reset).
    void SetTrigger(const std::string& name);
    void ResetTrigger(const std::string& name);

    // Switches to a state at once, dropping any cross-fade. normalizedTime places the clock; left at
    // -infinity the state starts from 0, or keeps its time when it is already the current state
    // (pass 0 to restart it). Layer -1 or 0.
    void Play(const std::string& stateName, int layer = -1, float normalizedTime = -Mathf::Infinity);

    AnimatorStateInfo GetCurrentAnimatorStateInfo(int layerIndex) const;
    // The state being faded into; not valid when no cross-fade runs.
    AnimatorStateInfo GetNextAnimatorStateInfo(int layerIndex) const;
    bool IsInTransition(int layerIndex) const;
    int layerCount() const { return m_Controller ? 1 : 0; }

    // IK goals, for the behaviours' OnAnimatorIK. Weights are held within 0..1 and return to 0 at
    // the start of each IK pass, so a goal holds only while a behaviour keeps setting it.
    struct IKGoal {
        float positionWeight = 0.0f;
        float rotationWeight = 0.0f;
        Vector3 position;
        Quaternion rotation = Quaternion::identity();
    };
    struct LookAt {
        float weight = 0.0f;
        float bodyWeight = 0.0f;
        float headWeight = 1.0f;
        float eyesWeight = 0.0f;
        float clampWeight = 0.5f;
        Vector3 position;
    };
    void SetIKPositionWeight(AvatarIKGoal goal, float weight);
    void SetIKRotationWeight(AvatarIKGoal goal, float weight);
    void SetIKPosition(AvatarIKGoal goal, const Vector3& position);
    void SetIKRotation(AvatarIKGoal goal, const Quaternion& rotation);
    float GetIKPositionWeight(AvatarIKGoal goal) const { return Goal(goal).positionWeight; }
    float GetIKRotationWeight(AvatarIKGoal goal) const { return Goal(goal).rotationWeight; }
    Vector3 GetIKPosition(AvatarIKGoal goal) const { return Goal(goal).position; }
    Quaternion GetIKRotation(AvatarIKGoal goal) const { return Goal(goal).rotation; }
    void SetLookAtWeight(float weight, float bodyWeight = 0.0f, float headWeight = 1.0f,
                         float eyesWeight = 0.0f, float clampWeight = 0.5f);
    void SetLookAtPosition(const Vector3& position);
    // What the last IK pass left, for the renderer.
    const IKGoal& ikGoal(AvatarIKGoal goal) const { return Goal(goal); }
    const LookAt& lookAt() const { return m_LookAt; }

    static int StringToHash(const std::string& name);

    // Engine side: one frame of scaled time.
    void Evaluate(float deltaTime);

  private:
    struct Clock {
        int state = -1;
        float time = 0.0f;  // normalised
        bool fresh = true;  // an event at the clock's time has not fired yet
    };
    struct ParamValue {
        bool b = false;
        int i = 0;
        float f = 0.0f;
    };

    const IKGoal& Goal(AvatarIKGoal goal) const { return m_Goals[size_t(goal) & 3u]; }
    IKGoal& Goal(AvatarIKGoal goal) { return m_Goals[size_t(goal) & 3u]; }
    int FindParam(const std::string& name, AnimatorControllerParameterType type, const char* op) const;
    void Enter(Clock& clock, int state, float normalizedTime);
    // Advances a clock; false when this animator or its object went away during an event.
    bool Advance(Clock& clock, float deltaTime, float& before);
    bool FireEvents(const Clock& clock, float from, bool includeFrom, float to);
    bool ConditionsHold(const AnimatorTransition& t) const;
    bool ExitTimeReached(const AnimatorTransition& t, float before, bool includeBefore, float now) const;
    void TakeTransition(const AnimatorTransition& t);
    AnimatorStateInfo InfoOf(const Clock& clock) const;
    void RunIKPass();
    // Puts the values of the current state's curves (blended toward the next state's during a
    // cross-fade) on the object and its children.
    void ApplyCurves();
    void ApplyCurvesOf(const Clock& clock, float weight);
    void ApplyClip(const AnimationClip& clip, float seconds, float weight);
    void ResolveClips();
    float LengthOf(int state) const;
    float ClipSeconds(int state, float normalizedTime) const;
    Vector3 RootPosition(const AnimationClip& clip, float seconds) const;
    void MeasureRootMotion(int state, float before, float now) const;
    // Works out the last frame's root motion now, before what it was measured on changes.
    void SettleRootMotion() const;
    // Whether this frame writes the pose, by the pose interval.
    bool PoseDue() const;

    std::shared_ptr<const AnimatorController> m_Controller;
    std::vector<ParamValue> m_Params;
    float m_Speed = 1.0f;
    Clock m_Current;
    Clock m_Next;  // valid while a cross-fade runs
    float m_FadeElapsed = 0.0f;
    float m_FadeDuration = 0.0f;
    uint64_t m_Serial = 0;  // changes whenever the current state is replaced
    std::array<IKGoal, 4> m_Goals{};
    std::vector<std::string> m_MissingPaths;  // reported once each
    std::vector<std::shared_ptr<const AnimationClip>> m_Clips;
    std::vector<const AnimationClip*> m_StateClips;  // per controller state, null when none
    // The objects a clip's channels move, found once per clip (by path) and again if one goes.
    struct ClipTargets {
        const AnimationClip* clip = nullptr;
        std::vector<Ref<Transform>> targets;  // per channel
    };
    std::vector<ClipTargets> m_ClipTargets;
    std::string m_RootMotionNode = "Root";
    // The last frame's span of the current state, and its root motion once worked out.
    struct RootMotionSpan {
        int state = -1;
        float before = 0.0f, now = 0.0f;
    };
    mutable RootMotionSpan m_RootMotionSpan;
    mutable bool m_RootMotionKnown = true;
    mutable Vector3 m_RootMotionDelta;
    LookAt m_LookAt;
    float m_PoseInterval = 0.0f;
    float m_SincePose = 0.0f;  // game time since the pose was last written
    bool m_PoseStale = true;   // no pose yet, or one held back while no camera saw the model
    bool m_PoseWritten = false;
};

}  // namespace eng
