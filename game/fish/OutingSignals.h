// The outing's typed signals: how the fish and the angler tell the screens above them to react,
// without naming them. The scene builders subscribe the HUD and the mode boards; handlers run at
// once, in subscription order, at the point of the raise, so a frame's effects keep their order.
#pragma once

#include <string>

#include "game/core/Signal.h"
#include "game/core/types/StageCameraType.h"

namespace tarn {

class Fish;

struct OutingSignals {
    // The aim's cast point is placed: the target mode of the target-camera item may begin.
    Signal<> AimStarted;
    // The cast is held: the target mode ends.
    Signal<> CastHeld;
    // The targeted fish left the lure's range box or the range, or swam within reach of the boat:
    // the target lock is released.
    Signal<> FishTargetLost;
    // The target camera's aim, for the HUD's target mode and icon. Nothing of the water around the
    // locked view is seen any more:
    Signal<> TargetViewLost;
    // The stick swings the locked view away from its fish, which stands this far from the view:
    Signal<float> TargetLockSwung;
    // The stick is let go and the item still on: the view locks on its fish again.
    Signal<> TargetLockRegained;
    // The icon's distances: from the view to the fish now (TargetDist), and where the swing began
    // (TargetDistMax); the icon shrinks by their ratio.
    Signal<float> TargetDistanceMeasured;
    Signal<> TargetDistancesReset;
    // The marked fish or its place in the view may have changed: the icon follows.
    Signal<> TargetMarkMoved;
    // The lure splashed down: the line meter shows.
    Signal<> LureSplashedDown;
    // The retrieve begins, shortly after the splash-down: its panel and the camera pad show.
    Signal<> RetrieveBegun;
    // The lure was taken (first, or again in a retry after a hook-off): the fight's panels take over.
    Signal<> FishHooked;
    // The hooked fish's size is settled and the fight opens: the goal displays make way for it.
    Signal<> FightOpened;
    // The first bite of a fish is set: "fish on".
    Signal<> FishOn;
    // Every frame while the hooked fish waits to start its fight.
    Signal<> FightWaiting;
    // The fish shook the hook.
    Signal<> HookedOff;
    // The hook-off view has turned half way: the retry offer may be shown.
    Signal<> RetryOfferDue;
    // The fight ends without a catch: the clock ran out (timeUp), or the hooked fish was lost.
    Signal<bool> FightEnded;
    // A reel tap or a jump was graded: "perfect", "great", "good", "bad" or "miss".
    Signal<const std::string&> Judged;
    // The pull-in is over and the landing begins: the clock has stopped.
    Signal<> LandingStarted;
    // The fish is landed and its result is to be shown (before the landing view is set up).
    Signal<Fish*> Landed;
    // The landing view is set up: the fight's HUD gives way to the landing panel.
    Signal<> LandingShown;
    // The landing is closed and the angler aims again.
    Signal<> LandingClosed;
    // The fight's buttons take touches (a fight begins) or stop taking them (landing, time-up).
    Signal<bool> FightButtonsActive;

    // The fish or the angler wants this camera on (the jump's, the fight's, the landing's...).
    Signal<StageCameraType> CameraWanted;

    // Held by the running engine: one run's subscribers never hear the next run's raises.
    static OutingSignals& Current();
};

}  // namespace tarn
