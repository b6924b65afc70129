// Runs every animator and simple animation once a frame, in creation order, in the engine's
// animation phase. Components register themselves when created; the system hooks itself into the
// current engine on the first registration and forgets everything when that engine goes away.
#pragma once

#include <functional>

namespace eng {

class Animation;
class Animator;

class AnimationSystem {
  public:
    static void Register(Animator* animator);
    static void Register(Animation* animation);
    // One pass with this frame's scaled time (the engine's hook calls it).
    static void Run();
    // Work done at the start of every pass, before any animator runs, once the frame's Update and
    // coroutines have moved and switched the cameras (setting how often each pose is written, say).
    // The id removes it; a pass belongs to the current engine's run and goes with it.
    static int AddPrePass(std::function<void()> pass);
    static void RemovePrePass(int id);
};

}  // namespace eng
