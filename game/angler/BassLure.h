// The lure's kinds and actions. The lure's state machine grows here with the angler code; the fish
// only name these two enumerations.
#pragma once

namespace tarn {

class BassLure {
  public:
    // Types 0 and 1 are the top-water lures; the type indexes every per-lure table.
    static constexpr int LureTypeNum = 10;
    enum class ActionType {
        None = 0,
        LeeRingAndPause,
        StopAndGo,
        Slow,
        Fast,
        DogWalk,
        Skating,
        Twitch,
        Jerk,
        LiftAndFall,
        BottomBumping,
        Dancing,
        Diving,
        Hopping,
        Search,
        Wave,
        Step,
        Snake,
        Slalom,
        Flash,
        Jigging,
        Dive,
        Tornado,
        Num
    };
};

}  // namespace tarn
