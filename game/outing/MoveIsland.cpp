/*
 * Runs a chain of tweens in which the end of one leg starts the next, with mIslandIndex marking
 * the current leg.
 */
#include "game/outing/MoveIsland.h"

#include "engine/core/GameObject.h"
#include "engine/tween/Tween.h"

namespace tarn {

void MoveIsland::Start() {
    mIslandIndex = 0;
    if (!moveTargets.empty()) MoveTo(0);
}

void MoveIsland::MoveTo(int index) {
    const MoveInfo& target = moveTargets[size_t(index)];
    eng::Transform* place = target.position.Get();
    if (!place) return;
    // The callback is given by name, so this string must match the method. Only the move carries
    // it; a second one on the turn would advance the index twice per leg.
    eng::Tween::MoveTo(gameObject(), place->position(),
                       {.time = target.time,
                        .delay = target.delay,
                        .easeType = target.easeType,
                        .loopType = target.loopType,
                        .onComplete = "MoveCompleteHandler"});
    eng::Tween::RotateTo(gameObject(), place->eulerAngles(),
                         {.time = target.time,
                          .delay = target.delay,
                          .easeType = target.easeType,
                          .loopType = target.loopType});
}

void MoveIsland::MoveCompleteHandler() {
    if (moveTargets.empty()) return;
    // A looping leg stays the current one.
    if (moveTargets[size_t(mIslandIndex)].loopType != eng::LoopType::none) return;
    // With three targets, index 2 wraps to 0.
    mIslandIndex = (mIslandIndex + 1) % int(moveTargets.size());
    MoveTo(mIslandIndex);
}

void MoveIsland::Stop() {
    eng::Tween::Stop(gameObject());
}

}  // namespace tarn
