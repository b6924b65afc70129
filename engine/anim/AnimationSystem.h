// Runs every animator and simple animation once a frame, in creation order, in the engine's
// animation phase. Components register themselves when created; the system hooks itself into the
// current engine on the first registration and forgets everything when that engine goes away.
#pragma once

namespace eng {

class Animation;
class Animator;

class AnimationSystem {
  public:
    static void Register(Animator* animator);
    static void Register(Animation* animation);
    // One pass with this frame's scaled time (the engine's hook calls it).
    static void Run();
};

}  // namespace eng
