// The HUD manager in the "Game" scene: the covered start, the owed fade-in when the placement
// arrives, the boat panel, the preview's and the mission's fades, and the panel switches.
#include <gtest/gtest.h>

#include "engine/io/Resources.h"
#include "engine/tween/Tween.h"
#include "tests/support/OutingFixture.h"
#include "tests/support/TempDir.h"

namespace {

using tarn::test::OutingFixture;
using Status = tarn::GameManager::GameStatusNum;
using Weather = tarn::GameManager::Weather;
using CameraType = tarn::StageCameraManager::CameraType;

// Counts the calls in place of the base class's own opening and closing steps, so a test can see a
// close followed by a reopen, which leaves the same panel open as before.
class CountingPanel : public tarn::GUIBase {
  public:
    void OpenStart() override { ++opens; }
    void CloseStart() override { ++closes; }
    int opens = 0, closes = 0;
};

class InGameGUIManagerTest : public OutingFixture {
  protected:
    static float FilterAlpha() { return tarn::Fade::FilterAlpha(tarn::Fade::Instance()->filter.Get()); }
    static bool FilterShown() { return tarn::Fade::Instance()->filter->activeSelf(); }
    // With no panel open it gives an empty name, so a comparison fails cleanly and no null pointer
    // is followed.
    static std::string OpenName() {
        tarn::GUIBase* open = hud()->OpenGUI();
        return open ? open->gameObject()->name() : "";
    }
};

// The mode is recorded before Enter, because the scene reads it as it starts. When the placement
// arrives, the HUD takes the LoadFishPlacementEnd flag back to false and only then starts the
// fade-in it owes.
TEST_F(InGameGUIManagerTest, CoveredUntilThePlacementArrivesThenTheBoatPanel) {
    const Status kModes[] = {Status::FreeFishing, Status::Tutorial, Status::Event, Status::Tournament};
    for (Status mode : kModes) {
        SCOPED_TRACE(int(mode));
        Record(mode, 8, 0, Weather::Sunny);
        Enter();
        // The start step ran before the placement's frame: the screen is held covered.
        EXPECT_TRUE(hud()->IsNotEndLoading());
        EXPECT_TRUE(FilterShown());
        EXPECT_FLOAT_EQ(FilterAlpha(), 1.0f);
        EXPECT_EQ(OpenName(), "BoatMoveGUI");
        ASSERT_TRUE(RunUntil([] { return !hud()->IsNotEndLoading(); }, 1.0f));
        EXPECT_TRUE(tarn::FishManager::Instance()->Summary());
        EXPECT_FALSE(gm()->LoadFishPlacementEnd);
        EXPECT_EQ(OpenName(), "BoatMoveGUI");
        EXPECT_TRUE(cameras()->IsCameraActive(CameraType::BoatCamera));
        EXPECT_TRUE(cameras()->IsCameraActive(CameraType::AnotherWindowCamera));
        EXPECT_TRUE(RunUntil([] { return !FilterShown(); }, 1.0f)) << "the fade-in ran";
    }
}

// Loading has ended and a whole second has passed, yet the filter is still fully opaque: in this
// mode the HUD must not start the fade, and it starts the preview manager exactly once.
TEST_F(InGameGUIManagerTest, ThePreviewFadesInByItself) {
    Record(Status::Preview, 8, 0, Weather::Sunny);
    Enter();
    ASSERT_TRUE(RunUntil([] { return !hud()->IsNotEndLoading(); }, 1.0f));
    RunFor(1.0f);
    EXPECT_TRUE(FilterShown());
    EXPECT_FLOAT_EQ(FilterAlpha(), 1.0f);
    EXPECT_EQ(tarn::PreviewGameManager::Instance()->StartCount(), 1);
}

// The start filter shows as soon as loading ends, but the panel has to wait for the fade. One more
// Step is given after the fade's last frame for the panel to appear.
TEST_F(InGameGUIManagerTest, TheMissionStartPanelComesWithTheEndOfTheFade) {
    Record(Status::Mission, 8, 0, Weather::Sunny);
    Enter();
    ASSERT_TRUE(RunUntil([] { return !hud()->IsNotEndLoading(); }, 1.0f));
    EXPECT_TRUE(hud()->m_MissionStartFilter->activeSelf());
    EXPECT_FALSE(hud()->m_MissionStartGUI->activeSelf());
    ASSERT_TRUE(RunUntil([] { return !FilterShown(); }, 1.0f));
    Step();
    EXPECT_TRUE(hud()->m_MissionStartGUI->activeSelf());
}

TEST_F(InGameGUIManagerTest, AMissingPlacementIsNamedAndTheScreenStillFadesIn) {
    tarn::test::TempDir empty;
    Record(Status::FreeFishing, 8, 0, Weather::Sunny);
    eng::Resources::SetRoot(empty.Path());
    // A placement cached by an earlier test would still be found under the empty root, so the
    // cache is emptied as well.
    eng::Resources::ClearCache();
    Enter();
    const bool arrived = RunUntil([] { return !hud()->IsNotEndLoading(); }, 1.0f);
    // The root is put back before the assertion, because a failed ASSERT_TRUE returns at once and
    // would leave later tests with the empty folder.
    eng::Resources::SetRoot(TARN_DEFAULT_ASSET_DIR);
    ASSERT_TRUE(arrived);
    EXPECT_TRUE(log->Contains(eng::LogLevel::Error, "FishPlacement/ThunderLake"));
    EXPECT_TRUE(RunUntil([] { return !FilterShown(); }, 1.0f));
}

TEST_F(InGameGUIManagerTest, SwitchingToTheOpenPanelClosesAndReopensIt) {
    Record(Status::FreeFishing, 8, 0, Weather::Sunny);
    Enter();
    ASSERT_TRUE(RunUntil([] { return !hud()->IsNotEndLoading(); }, 1.0f));
    // The counting panel sits on the casting panel's own object, which is why the open panel's
    // name reads CastingGUI.
    auto* casting = hud()->guiArray[1]->gameObject()->AddComponent<CountingPanel>();
    casting->GUI = eng::GameObject::Create("CountingRoot", casting->transform());
    casting->GUI->SetActive(false);
    hud()->guiArray.push_back(casting);
    hud()->CnageGUI(casting);
    // The first call opens the panel. The second finds it open, closes it and opens it again,
    // giving two opens and one close; the switch to landing adds the second close.
    hud()->CnageGUI(casting);
    EXPECT_EQ(casting->opens, 2);
    EXPECT_EQ(casting->closes, 1);
    EXPECT_EQ(OpenName(), "CastingGUI");
    hud()->ChangeLandingGUI();
    EXPECT_EQ(casting->closes, 2);
    EXPECT_EQ(OpenName(), "LandingGUI");
    hud()->CloseGUI();
    EXPECT_EQ(hud()->OpenGUI(), nullptr);
}

// A panel missing from guiArray must not cost the player the open one: the switch leaves the boat
// panel alone but still shows the equipment window.
TEST_F(InGameGUIManagerTest, ASwitchWithoutItsPanelStillRunsItsExtras) {
    Record(Status::FreeFishing, 8, 0, Weather::Sunny);
    Enter();
    ASSERT_TRUE(RunUntil([] { return !hud()->IsNotEndLoading(); }, 1.0f));
    hud()->guiArray.erase(hud()->guiArray.begin() + 1);  // no casting panel
    hud()->ChangeCastingGUI();
    EXPECT_EQ(OpenName(), "BoatMoveGUI") << "the open panel stays";
    EXPECT_TRUE(hud()->m_EquipWindow->activeSelf());
}

}  // namespace
