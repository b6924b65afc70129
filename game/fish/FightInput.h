// The fight's input and the line meter as plain records: the rod panel, the stick and the meter of
// the HUD own and write them (and draw from them), the fish, the angler, the boat and the cameras
// read them here, so nothing below the HUD has to know its widgets. The outing clock's running flag
// travels the same way between the outing's flow and the fish and the angler.
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace tarn {

// The grades of a rod press, a jump press or a reel tap; the names are the texts shown.
enum class RodEvaluation { perfect = 0, great = 1, good = 2, bad = 3, miss = 4, Num = 5 };

// The rod panel's press, jump and grading state. The fish sets the grading fields when a jump
// begins (IsEvaluation, EmissionTimer) and ends (IsJumpInput, JumpTapRate).
struct RodButtonInfo {
    bool IsRightButtonPreesed = false, IsLeftButtonPressed = false;  // the side press in effect
    bool IsUpLeftButtonPress = false;                                // rod-up in effect
    bool IsLeftPressedEvent = false, IsRightPresseEvent = false;     // a side button is held
    bool IsDownLeftButtonPress = false, IsDownRightButtonPress = false;
    bool IsJanpButtonFlag = false;  // a jump button was pressed during this jump
    bool IsEvaluation = false, IsJumpInput = false;
    float EmissionTimer = 0.0f, JumpTapRate = 1.0f;
    float RodUpCollisionDelayTimer = 0.0f;  // seconds since the rod-up trigger last touched
    RodEvaluation RodButtonEvaluation = RodEvaluation::miss;
};

// The on-screen stick: two axes from -1 to 1, and whether a finger (or the keys) holds it.
struct StickInfo {
    float axisX = 0.0f, axisY = 0.0f;
    bool touch = false, keyHeld = false;
    bool isTouch() const { return touch || keyHeld; }
};

// The line meter's lengths: in the display unit (feet in English, else metres) and in metres.
struct LineMeterInfo {
    float FishDistance = 0.0f, FishDistanceMeter = 0.0f;
    // The unit forced by the meter's owner; otherwise the game's language decides.
    bool english = false, englishSet = false;
    bool IsEnglish(bool languageEnglish) const { return englishSet ? english : languageEnglish; }
};

// The tutorial's fight and aim steps: the HUD's lesson sets them, the fish, the reel, the aim and the
// boat read them, and the fish and the reel report back the steps the player has done.
struct TutorialFightInfo {
    bool IsTutorialFishing = false;  // the lesson has handed the fight to the player
    bool TutorialJump = false, TutorialJumpPause = false, TutorialJumpEnd = false;
    bool IsReelIn = false, IsFishOnMessageEnd = false, IsPerfect = false;
    bool FightEndTouchFlag = false;  // set at a hook-off and when the catch result is left
    bool TutorialCastingFlag = false;
    float TutorialAnalogKeyPositionX = 0.0f, TutorialAnalogKeyPositionY = 0.0f;  // the scripted stick
};

// Whether the outing's clock runs: the flow owns it; a hook-off and a landing stop it.
struct OutingClockInfo {
    bool running = true;
};

// A record owned by a widget: it reads null once the widget is gone, as a lookup of the widget would.
template <typename T>
class RecordLink {
  public:
    void Register(eng::Behaviour* owner, T* record) {
        mOwner = owner;
        mRecord = owner ? record : nullptr;
    }
    // As the scene's single widget: the first one stays registered while it lives.
    void RegisterFirst(eng::Behaviour* owner, T* record) {
        if (!Get()) Register(owner, record);
    }
    T* Get() const { return mOwner.Get() ? mRecord : nullptr; }
    bool Refers(const eng::Behaviour* owner) const { return mOwner.Refers(owner); }

  private:
    eng::Ref<eng::Behaviour> mOwner;
    T* mRecord = nullptr;
};

// The stick's, the meter's and the lesson's links, held by the running engine (one run's widgets
// never reach the next run); the rod panel registers with the fish manager instead.
struct FightInputLinks {
    RecordLink<StickInfo> stick;
    RecordLink<LineMeterInfo> lineMeter;
    RecordLink<TutorialFightInfo> tutorial;
    RecordLink<OutingClockInfo> clock;

    static FightInputLinks& Current();
    // The scene's records, or null without their widget.
    static const StickInfo* Stick() { return Current().stick.Get(); }
    static const LineMeterInfo* LineMeter() { return Current().lineMeter.Get(); }
    static TutorialFightInfo* Tutorial() { return Current().tutorial.Get(); }
    static OutingClockInfo* Clock() { return Current().clock.Get(); }
    // The clock runs, or there is no outing clock at all.
    static bool ClockRuns() {
        const OutingClockInfo* clock = Clock();
        return !clock || clock->running;
    }
};

}  // namespace tarn
