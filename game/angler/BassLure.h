// The lure's types and actions, the numbers by which every per-lure table is indexed. The lure
// itself grows here with the angler; for now the tables need only its two enumerations.
#pragma once

#include "engine/core/Behaviour.h"

namespace tarn {

class BassLure : public eng::Behaviour {
  public:
    // Types 0 and 1 are top-water lures.
    enum class LureType {
        PencilBait = 0,
        DoublesViviShah = 1,
        FloatingMinnow = 2,
        ShallowCrank = 3,
        SuspendMinnow = 4,
        SpinnerBait = 5,
        DeepCrank = 6,
        JiggingSpoon = 7,
        RubberJig = 8,
        CurlyTail = 9,
        Num = 10
    };
    static constexpr int LureTypeNum = int(LureType::Num);
    enum class ActionType {
        None = 0,
        LeeRingAndPause = 1,
        StopAndGo = 2,
        Slow = 3,
        Fast = 4,
        DogWalk = 5,
        Skating = 6,
        Twitch = 7,
        Jerk = 8,
        LiftAndFall = 9,
        BottomBumping = 10,
        Dancing = 11,
        Diving = 12,
        Hopping = 13,
        Search = 14,
        Wave = 15,
        Step = 16,
        Snake = 17,
        Slalom = 18,
        Flash = 19,
        Jigging = 20,
        Dive = 21,
        Tornado = 22,
        Num = 23
    };

    // Stand-in until the lure holder lands: the lure state machine starts the retrieve at splash-down.
    virtual void StartRitriave() {}
};

}  // namespace tarn
