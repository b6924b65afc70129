// The first outing's lesson in the real "Game" scene: the tutorial mode entered as the title does it,
// taps on the screen through the touch feed, and the events of the angler, lure and fish that the
// lesson waits for, played where the script says.
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/physics/Collider.h"
#include "engine/sprite/SpriteCamera.h"
#include "game/angler/LureAction.h"
#include "game/core/save/SaveData.h"
#include "game/core/save/SaveData_PlayerData.h"
#include "game/core/tables/TutorialInitTbl.h"
#include "game/online/NCMBEventManager.h"
#include "game/outing/Boat.h"
#include "game/outing/BoatManager.h"
#include "game/screen/PauseManager.h"
#include "tests/engine/ui/TouchFeed.h"
#include "tests/support/OutingFixture.h"

namespace tarn::test {

class TutorialFixture : public OutingFixture {
  protected:
    using Main = InGameGUIManager::TutorialMainState;

    void SetUp() override {
        OutingFixture::SetUp();
        feed = std::make_unique<TouchFeed>(engine());
    }
    void TearDown() override {
        eng::Input::Reset();
        OutingFixture::TearDown();
    }
    // Enters the lesson as the title (or the options) does.
    void EnterLesson(bool fromTitle = true, const TutorialInitTbl::TutorialInit* record = nullptr) {
        Record(Status::Tutorial, 9, 0, Weather::Sunny);
        if (record) {
            auto table = std::make_shared<TutorialInitTbl>();
            table->mTutorialInit = *record;
            gm()->mTutorialInitTbl = table;
        }
        gm()->IsTutorialStartFlag = true;
        gm()->StartPlaceTutorialFlag = fromTitle;
        gm()->PlayerData().FirstStart(false);
        Enter();
    }

    static int StepNow() { return hud()->getTutorialMainState(); }
    static bool Waiting(int step) {
        return StepNow() == step &&
               hud()->TutorialSubStateNum() == int(InGameGUIManager::TutorialSubState::TutorialSubUpdate);
    }
    // A frame, noting the window counter at the entry of each step.
    void Frame() {
        Step();
        if (!InGameGUIManager::IsCreateAlive()) return;
        const int step = StepNow();
        if (step != mLastStep) {
            mLastStep = step;
            if (step >= 0 && step < int(counterAtEntry.size()))
                counterAtEntry[size_t(step)] = hud()->TutorialStateNum();
        }
    }
    bool FramesUntil(const std::function<bool()>& done, float seconds) {
        const double end = Now() + seconds;
        while (Now() < end) {
            if (done()) return true;
            Frame();
        }
        return done();
    }
    bool ReachWaiting(int step, float seconds = 5.0f) {
        return FramesUntil([&] { return InGameGUIManager::IsCreateAlive() && Waiting(step); }, seconds);
    }

    // A touch down and up at a screen point; the screen's middle hits the filter (and an enlarged button).
    void TapAt(float x, float y) {
        // The storeless run's offline window is answered first, as a player would: its filter holds
        // every tap behind it.
        if (NCMBEventManager::IsCreateAlive() && NCMBEventManager::Instance()->ErrorLogCheckActive())
            NCMBEventManager::Instance()->ErrorWindow()->closeDialog();
        feed->Down(7, x, y);
        Frame();
        feed->Up(7);
        Frame();
    }
    void Tap() { TapAt(float(eng::Screen::width()) * 0.5f, float(eng::Screen::height()) * 0.5f); }
    void TapObject(eng::GameObject* go) {
        ASSERT_TRUE(go);
        const eng::Vector3 p = eng::SpriteCamera::Main()->WorldToScreenPoint(go->transform()->position());
        TapAt(p.x, p.y);
    }
    static bool Shown(const eng::Ref<eng::GameObject>& go) { return go && go->activeInHierarchy(); }

    // What the lesson waits for in the steps that are not a tap on the filter, as the angler, the
    // lure and the fish give it; `taps` taps in every step that waits for one.
    void PlayStep(int step, int taps) {
        InGameGUIManager* h = hud();
        switch (Main(step)) {
            case Main::TutorialMoveStart:
                // The boat drives itself; a tap changes nothing.
                Tap();
                break;
            case Main::TutorialTouchFishing:
                if (!Shown(h->mFishingButton)) Tap();  // the fishing button is not there yet
                ASSERT_TRUE(FramesUntil([&] { return Shown(h->mFishingButton); }, 3.0f));
                Tap();  // the enlarged fishing button: anywhere stands the angler up
                break;
            case Main::TutorialCastingStandby:
                Tap();  // not counted
                TapObject(h->mCastingButton.Get());
                FramesUntil([&] { return StepNow() != step; }, 6.0f);
                break;
            case Main::TutorialLureActionStandby:
                Tap();  // the enlarged action button
                break;
            case Main::TutorialLureActionStart:
                // The lure's state machine takes up the pressed action.
                if (auto* lure = PlayerManager::Instance()->SummaryLure())
                    if (auto* action = lure->GetComponent<LureAction>())
                        action->setCurrentLureAction(BassLure::ActionType::LeeRingAndPause);
                break;
            case Main::TutorialLureActionStart2:
                // The fish bites (the fight panel opens), its message ends and the reel holds it in
                // the target.
                if (!h->IsFightGUI()) h->ChangeFightGUI();
                h->IsFishOnMessageEnd = true;
                h->IsPerfect = true;
                break;
            case Main::TutorialTouchReelStandby:
                Tap();  // the enlarged reel button
                break;
            case Main::TutorialTouchReel:
                h->endScaleAnimation();
                break;
            case Main::TutorialJanp:
                h->TutorialJumpPause = true;
                break;
            case Main::TutorialFishingStandby:
                for (int i = 0; i < taps; ++i) Tap();  // the fish is still jumping
                h->TutorialJumpEnd = true;
                break;
            case Main::TutorialFishing:
                h->TutorialLanding = true;
                break;
            default:
                for (int i = 0; i < taps; ++i) Tap();
                break;
        }
    }
    // Plays the lesson from where it is to its end (or a limit of simulated time).
    bool PlayLesson(int taps, int upTo = int(Main::TutorialEnd)) {
        const double end = Now() + 240.0;
        while (Now() < end && InGameGUIManager::IsCreateAlive() && gm()->IsTutorialStartFlag) {
            const int step = StepNow();
            if (step > upTo) return true;
            if (!Waiting(step)) {
                Frame();
                continue;
            }
            if (onWaiting) {
                onWaiting(step);
                if (::testing::Test::HasFatalFailure()) return false;
                if (!Waiting(step)) continue;
            }
            PlayStep(step, taps);
            Frame();
            if (::testing::Test::HasFatalFailure()) return false;
        }
        return !gm()->IsTutorialStartFlag || (InGameGUIManager::IsCreateAlive() && StepNow() > upTo);
    }

    // The save files as a new launch reads them.
    static std::unique_ptr<SaveData> Reread() {
        auto save = std::make_unique<SaveData>();
        save->Load();
        return save;
    }

    std::unique_ptr<TouchFeed> feed;
    // Called at each step while it waits for the player, before the step is played.
    std::function<void(int)> onWaiting;
    std::vector<int> counterAtEntry = std::vector<int>(31, -100);
    int mLastStep = -1;
};

}  // namespace tarn::test
