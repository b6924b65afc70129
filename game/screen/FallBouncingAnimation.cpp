/*
 * Moves an object through a list of points, one tween per point, each with its own time and with
 * its coordinates multiplied by a scale. The start methods pick the scale and reset the point
 * index, then MoveStep launches the first tween; in a chained run each completion launches the
 * next point until the list ends. The plain and explicit-scale starts first put the object back at
 * its remembered place, while the auto-scale starts set off from where it is.
 */
#include "game/screen/FallBouncingAnimation.h"

#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/tween/Tween.h"
#include "game/screen/AnimationEndMessage.h"
#include "game/screen/AutoScaleSprite.h"
#include "game/screen/AutoScaleSpriteXY.h"

namespace tarn {

void FallBouncingAnimation::CheckStarted() {
    // The first start records the place and later ones return to it, so a replay does not begin
    // where the last run ended.
    if (started) {
        transform()->set_position(startPosition);
        return;
    }
    // The path starts from the element's place on this screen, so it is scaled before it is kept.
    if (auto* xy = GetComponent<AutoScaleSpriteXY>()) xy->Scaling(false);
    startPosition = transform()->position();
    started = true;
}

void FallBouncingAnimation::StartAnimation() {
    CheckStarted();
    mAnimCount = 0;
    mPositionScale = eng::Vector2(1, 1);
    // Unchained: only the first point is played, and its completion sends the end message itself.
    MoveStep(false);
}

void FallBouncingAnimation::StartAnimation(const eng::Vector2& scale) {
    CheckStarted();
    mAnimCount = 0;
    mPositionScale = scale;
    MoveStep(true);
}

void FallBouncingAnimation::StartAnimation(eng::LoopType type, const eng::Vector2& scale) {
    CheckStarted();
    // The completion of a chained step reads loopType, so running tweens are stopped before it
    // changes.
    eng::Tween::Stop(gameObject());
    loopType = type;
    mAnimCount = 0;
    mPositionScale = scale;
    MoveStep(true);
}

void FallBouncingAnimation::StartAnimationAutoScale() {
    mAnimCount = 0;
    if (auto* scaler = GetComponent<AutoScaleSprite>()) {
        scaler->Scaling(false);
        mPositionScale = scaler->Scale();
    } else {
        eng::Log::Error("FallBouncingAnimation on " + gameObject()->name() +
                        ": no AutoScaleSprite; the path keeps its last scale");
    }
    MoveStep(true);
}

void FallBouncingAnimation::StartAnimationAutoScaleXY() {
    mAnimCount = 0;
    if (auto* scaler = GetComponent<AutoScaleSpriteXY>()) {
        scaler->Scaling(false);
        mPositionScale = scaler->Scale();
    } else {
        eng::Log::Error("FallBouncingAnimation on " + gameObject()->name() +
                        ": no AutoScaleSpriteXY; the path keeps its last scale");
    }
    MoveStep(true);
}

void FallBouncingAnimation::MoveStep(bool chained) {
    const int i = mAnimCount;
    // Both lists must hold the index. With three points but two times, the chain plays points 0
    // and 1, then logs the error at index 2 and launches nothing more.
    if (i < 0 || i >= int(targetPositions.size()) || i >= int(moveTimes.size())) {
        eng::Log::Error(eng::Format("FallBouncingAnimation on {0}: no point {1} ({2} points, {3} times)",
                                    gameObject()->name(), i, targetPositions.size(), moveTimes.size()));
        return;
    }
    // The completion keeps a handle, because this component can be gone by the time the tween
    // ends.
    const eng::Ref<FallBouncingAnimation> self(this);
    eng::TweenArgs args{.time = moveTimes[size_t(i)], .easeType = easeType, .loopType = loopType};
    if (chained) {
        args.onCompleteAction = [self] {
            if (auto* a = self.Get()) a->OnChainedStepComplete();
        };
    } else {
        args.onCompleteAction = [self] {
            if (auto* a = self.Get()) AnimationEndMessage::Send(a->targetObject, a->methodName, true);
        };
    }
    const eng::Vector2 p = targetPositions[size_t(i)];
    // A point of (2, 5) with a scale of (1.5, 0.8) gives a target of (3, 4). No z is passed.
    eng::Tween::MoveTo(gameObject(), eng::Axes{.x = p.x * mPositionScale.x, .y = p.y * mPositionScale.y},
                       args);
}

void FallBouncingAnimation::OnChainedStepComplete() {
    // A looping move repeats its point: only a one-way move goes on to the next.
    if (loopType == eng::LoopType::none) ++mAnimCount;
    // With three points and no looping, the index becomes 1, then 2, each launching a move, and at
    // 3 the chain ends. The message below follows every completed step, after the next move has
    // been launched.
    if (mAnimCount < int(targetPositions.size())) MoveStep(true);
    AnimationEndMessage::Send(targetObject, methodName, true);
}

void FallBouncingAnimation::StopTween() {
    if (eng::Tween::Count(gameObject()) > 0) eng::Tween::Stop(gameObject());
}

void FallBouncingAnimation::PauseTween() {
    eng::Tween::Pause();
}

void FallBouncingAnimation::ResumeTween() {
    eng::Tween::Resume();
}

void FallBouncingAnimation::SetFirstPoint(float x, float y) {
    if (targetPositions.empty()) {
        eng::Log::Error("FallBouncingAnimation on " + gameObject()->name() + ": no first point to set");
        return;
    }
    // Replaces an existing entry and never adds one, so the lists of points and times keep their
    // lengths.
    targetPositions[0] = eng::Vector2(x, y);
}

void FallBouncingAnimation::SetMoveTime(float val) {
    if (moveTimes.empty()) {
        eng::Log::Error("FallBouncingAnimation on " + gameObject()->name() + ": no first time to set");
        return;
    }
    // MoveStep reads this when it launches the first point, so it has to be set before the start
    // it is meant for.
    moveTimes[0] = val;
}

}  // namespace tarn
