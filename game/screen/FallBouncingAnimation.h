// Moves an element along a list of target points (ranking rows sliding, panels dropping in),
// scaled per axis for the screen, telling its target of every point reached. The start position is
// remembered at the first start, so every later start replays the same path from there.
#pragma once

#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/tween/Ease.h"

namespace tarn {

class FallBouncingAnimation : public eng::Behaviour {
  public:
    // Editor values.
    std::vector<eng::Vector2> targetPositions;  // world units before scaling
    std::vector<float> moveTimes;               // seconds, one per point
    eng::EaseType easeType = eng::EaseType::easeOutExpo;
    eng::Ref<eng::GameObject> targetObject;
    std::string methodName;
    eng::LoopType loopType = eng::LoopType::none;

    // One move to the first point at scale 1.
    void StartAnimation();
    // Through every point, scaled by `scale`.
    void StartAnimation(const eng::Vector2& scale);
    // The same after stopping the object's tweens, with a new loop mode.
    void StartAnimation(eng::LoopType type, const eng::Vector2& scale);
    // Through every point from where the element is, scaled as its AutoScaleSprite (or
    // AutoScaleSpriteXY) scaled it.
    void StartAnimationAutoScale();
    void StartAnimationAutoScaleXY();
    void StopTween();
    // Every tween of the scene, not only this element's.
    void PauseTween();
    void ResumeTween();

    void SetTargetPos(const eng::Vector2& val) { SetFirstPoint(val.x, val.y); }
    void SetTargetPos(const eng::Vector3& val) { SetFirstPoint(val.x, val.y); }
    void SetMoveTime(float val);
    void SetAnimCount(int val) { mAnimCount = val; }
    void StartPosition(const eng::Vector3& val) { startPosition = val; }
    void MethodName(const std::string& name) { methodName = name; }
    void TargetObject(eng::GameObject* target) { targetObject = target; }

    int AnimCount() const { return mAnimCount; }

    TARN_METHODS(FallBouncingAnimation, StopTween, PauseTween, ResumeTween);

  private:
    void CheckStarted();
    void SetFirstPoint(float x, float y);
    void MoveStep(bool chained);
    void OnChainedStepComplete();

    int mAnimCount = 0;
    eng::Vector2 mPositionScale = eng::Vector2(1, 1);
    bool started = false;
    eng::Vector3 startPosition;
};

}  // namespace tarn
