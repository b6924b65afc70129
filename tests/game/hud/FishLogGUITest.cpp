// The catch list: rows newest first with their layout, texts and colours, the two ways it opens and
// the back button; the quit dialog, which in a tournament is the weigh-in; the simple sample list.
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/sprite/Sprite.h"
#include "game/core/Utility.h"
#include "game/hud/BoatMoveGUI.h"
#include "game/hud/FishingLogGUI.h"
#include "game/modes/TournamentEndNowRankGUI.h"
#include "tests/support/BackendSupport.h"
#include "tests/support/CatchFixture.h"
#include "tests/support/EngineFixture.h"

namespace {

using tarn::FishType;
using Size = tarn::SchoolChild::SizeType;
using tarn::FishLogGUI;

// Catches go through the real landing steps, and the list is then read back from the children of
// its scroll view. Child 0 is the top row.
class CatchList : public tarn::test::CatchFixture {
  protected:
    // CastingReturn has to end one landing before the next can begin. The second that follows
    // moves the game clock on, so that the catches are spread over time.
    void Book(FishType kind, float grams, float centimetres) {
        Land(Landed(kind, Size::Middle, grams, centimetres));
        landing()->CastingReturn();
        RunFor(1.0f);  // a third of a game minute between catches
    }
    // Gives null for an index past the last row, so a missing row does not become an out-of-range
    // GetChild.
    static eng::GameObject* Row(int i) {
        eng::Transform* content = fishLog()->m_ScrollViewContent->transform();
        return i < content->childCount() ? content->GetChild(i)->gameObject() : nullptr;
    }
    static int Rows() { return fishLog()->m_ScrollViewContent->transform()->childCount(); }
    static std::string Text(int row, const char* child) { return FishLogGUI::RowText(Row(row), child); }
    // Matches the whole request text anywhere in the record, so it tells that a request was made
    // at some time since the record was cleared, not that it was the last one.
    static bool Requested(const std::string& request) {
        const auto& r = backend()->Requests();
        return std::find(r.begin(), r.end(), request) != r.end();
    }
};

TEST_F(CatchList, AnEmptyLogIsAnEmptyListOfTheFixedHeight) {
    EnterMode(Status::FreeFishing);
    fishLog()->OpenFishLog(FishLogGUI::OpenType::PauseState);
    EXPECT_EQ(Rows(), 0);
    EXPECT_FLOAT_EQ(fishLog()->m_ContentSize.y, 300.0f);
}

// A row is 60 high and row i is centred at -(30 + 60 x i): row 0 at -30, row 5 at -330. Five rows
// fill the fixed height of 300, so the sixth makes it 360. All of these are multiplied by the
// resolution scale.
TEST_F(CatchList, SixCatchesGrowTheListByOneRowNewestFirst) {
    EnterMode(Status::FreeFishing);
    const FishType kinds[6] = {FishType::Carp,    FishType::BlueGill, FishType::Crappie,
                               FishType::Walleye, FishType::Pike,     FishType::LargeMouthBass};
    for (FishType kind : kinds) Book(kind, 500.0f, 25.0f);
    fishLog()->OpenFishLog(FishLogGUI::OpenType::PauseState);
    const eng::Vector2 s = tarn::Utility::GetResolutionScale();
    ASSERT_EQ(Rows(), 6);
    EXPECT_FLOAT_EQ(fishLog()->m_ContentSize.y, 300.0f * s.y + 60.0f * s.y);
    const eng::Vector3 sixth = Row(5)->transform()->localPosition();
    EXPECT_FLOAT_EQ(sixth.x, 480.0f * s.x);
    EXPECT_FLOAT_EQ(sixth.y, -330.0f * s.y);
    EXPECT_FLOAT_EQ(Row(0)->transform()->localPosition().y, -30.0f * s.y);
    EXPECT_EQ(Text(0, "FishType"), "ラージマウスバス") << "the last catch is on top";
    EXPECT_EQ(Text(5, "FishType"), "コイ");
    // The kind's icon is a sprite of the row, not a text.
    EXPECT_NE(Row(0)->transform()->Find("Image")->gameObject()->GetComponent<eng::Sprite>(), nullptr);
    EXPECT_EQ(Text(0, "Image"), "");
    EXPECT_EQ(Text(5, "Time"), "09:00");
    EXPECT_EQ(Text(0, "WeightUnit"), "g");
    EXPECT_EQ(Text(0, "LengthUnit"), "cm");
    // Hiding the list drops its rows.
    fishLog()->CloseFishLog();
    // The rows are counted after a frame, because their removal need not be finished when
    // CloseFishLog returns.
    Step();
    EXPECT_EQ(Rows(), 0);
}

// The weight is chosen so that the two ways differ: 2.209 lb is 2.20 when cut off and 2.21 when
// rounded. The length of 11.811 in gives 11.81 either way, so it checks the unit and not the
// rounding.
TEST_F(CatchList, TheListRoundsWhereTheResultScreenTruncates) {
    English();
    EnterMode(Status::FreeFishing);
    Book(FishType::LargeMouthBass, 1002.0f, 30.0f);  // 2.209 lb, 11.811 in
    EXPECT_EQ(landing()->m_WeightNumText, "2.20");
    fishLog()->OpenFishLog(FishLogGUI::OpenType::PauseState);
    EXPECT_EQ(Text(0, "Weight"), "2.21");
    EXPECT_EQ(Text(0, "Length"), "11.81");
    EXPECT_EQ(Text(0, "WeightUnit"), "lbs");
    EXPECT_EQ(Text(0, "LengthUnit"), "in");
}

// A catch counts when it is the wanted kind and long enough. The bass of 25 cm passes, the one of
// 15 cm fails on length, and the bluegill of 25 cm fails on kind though it is long enough. In free
// fishing even 5 cm stays white.
TEST_F(CatchList, CatchesThatDoNotCountArePaleBlueOutsideFreeFishing) {
    struct Case {
        Status mode;
        FishType kind;
        float centimetres;
        bool blue;
    };
    // The mission wants large-mouth bass of 20 cm.
    const Case kCases[] = {{Status::Mission, FishType::LargeMouthBass, 25.0f, false},
                           {Status::Mission, FishType::LargeMouthBass, 15.0f, true},
                           {Status::Mission, FishType::BlueGill, 25.0f, true},
                           {Status::FreeFishing, FishType::BlueGill, 5.0f, false}};
    for (const Case& c : kCases) {
        SCOPED_TRACE(testing::Message() << int(c.mode) << " " << int(c.kind) << " " << c.centimetres);
        // The mission is handed to EnterMode for free fishing too, so the last case shows that its
        // target is ignored there.
        EnterMode(c.mode, tarn::CourseType::ThunderLake, [] {
            Mission([](tarn::MissionInfoTbl::MissionInfo& m) {
                m.targetFishName = FishType::LargeMouthBass;
                m.KeeperSize_cm = 20.0f;
            });
        });
        Book(c.kind, 500.0f, c.centimetres);
        fishLog()->OpenFishLog(FishLogGUI::OpenType::PauseState);
        const eng::Color expected = c.blue ? FishLogGUI::BlueColor : eng::Color::white();
        // The whole row changes colour, units included, so each text child is checked.
        for (const char* child : {"Time", "Length", "Weight", "FishType", "WeightUnit", "LengthUnit"})
            EXPECT_EQ(FishLogGUI::RowColor(Row(0), child), expected) << child;
    }
}

// Numbers are written with two digits, so mission 3 ends in 03 and tournament 4 in 04. A mode
// without a description, such as Event, must give an empty text and not keep one from before.
TEST_F(CatchList, TheDescriptionNamesTheModesText) {
    struct Case {
        Status mode;
        const char* text;
    };
    const Case kCases[] = {{Status::Mission, "mission/la_mission_03"},
                           {Status::FreeFishing, "common/free_fishing"},
                           {Status::Tournament, "tournament/tournament_description_04"},
                           {Status::Event, ""}};
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.text);
        EnterMode(c.mode, tarn::CourseType::LakeAcer);
        // Course, mission number and tournament number are set in every pass, so the mode alone
        // decides which of them is used. They are set before OpenFishLog, which makes the text.
        gm()->setCourseType(tarn::CourseType::LakeAcer);
        gm()->MissionNum(3);
        gm()->GetTournamentNum = 4;
        fishLog()->OpenFishLog(FishLogGUI::OpenType::PauseState);
        EXPECT_EQ(fishLog()->m_DescriptionText, c.text);
    }
}

// Opening the list hides the boat panel and the HUD parts and remembers what was open. Closing it
// has to undo this and also start the clock, the rivals and the time scale, which the list itself
// did not stop here.
TEST_F(CatchList, BackRestoresTheBoatPanelClockAndRivalsAndKeepsTheBoatViewsHidden) {
    EnterMode(Status::FreeFishing);
    FishLogGUI* list = fishLog();
    std::vector<eng::GameObject*> hidden;
    // Five parts of the test's in place of the scene's own, so their places are known.
    list->m_HideGameObject.clear();
    for (int i = 0; i < 5; ++i) {
        hidden.push_back(eng::GameObject::Create("HudPart"));
        list->m_HideGameObject.push_back(hidden.back());
    }
    // The HUD stops the clock and the rivals before it opens the list.
    flow()->IsTimeTimer(false);
    // For this flag false is the stopped state, whatever its name suggests: after closing, the
    // rivals run again and it reads true.
    gm()->NpcPauseFlag(false);
    eng::Time::set_timeScale(0.0f);
    tarn::GUIBase* boat = list->m_BoatMoveGUI.Get();
    // The panel must be open beforehand, or there would be nothing to hide and nothing to restore.
    ASSERT_TRUE(boat && boat->IsOpen());
    list->OpenFishLog(FishLogGUI::OpenType::PauseState);
    EXPECT_FALSE(boat->GUI->activeSelf());
    // This flag is the list's memory that the panel was open; CloseFishLog relies on it to bring
    // the panel back.
    EXPECT_TRUE(list->mIsActiveBoatMoveGUI);
    EXPECT_FALSE(Shown(list->m_OkButton));
    EXPECT_TRUE(Shown(list->m_BackButton));
    EXPECT_TRUE(Shown(list->m_QuitButton));
    for (eng::GameObject* go : hidden) EXPECT_FALSE(go->activeSelf());

    list->CloseFishLog();
    EXPECT_FALSE(list->gameObject()->activeSelf());
    EXPECT_TRUE(boat->GUI->activeSelf());
    EXPECT_TRUE(flow()->IsTimeTimer());
    EXPECT_TRUE(gm()->NpcPauseFlag());
    EXPECT_EQ(eng::Time::timeScale(), 1.0f);
    ASSERT_TRUE(cameras()->IsCameraActive(tarn::StageCameraManager::CameraType::BoatCamera));
    // Places 2 and 4 of the hide list stay hidden when the boat camera is active, so the order of
    // m_HideGameObject carries meaning and its entries must not be rearranged.
    for (int i = 0; i < 5; ++i) EXPECT_EQ(hidden[size_t(i)]->activeSelf(), i != 2 && i != 4) << i;
}

// Closing the dialog only cancels. MainMenuReturn closes it as well, but outside a tournament it
// names the next scene in the same call, without waiting for any request.
TEST_F(CatchList, QuitOutsideATournamentLeavesAtOnce) {
    EnterMode(Status::FreeFishing);
    fishLog()->OpenFishLog(FishLogGUI::OpenType::PauseState);
    tarn::LogGUI* quit = quitDialog();
    quit->OpenConfirmationDialog();
    EXPECT_TRUE(Shown(quit->m_ConfirmationDialog));
    quit->CloseConfirmationDialog();
    EXPECT_FALSE(Shown(quit->m_ConfirmationDialog));
    quit->OpenConfirmationDialog();
    quit->MainMenuReturn();
    EXPECT_FALSE(Shown(quit->m_ConfirmationDialog));
    EXPECT_EQ(gm()->NextSceneName(), "MainMenu");
    EXPECT_EQ(gm()->m_MissionRanking()[0], -1) << "the standings are cleared";
}

// The weigh-in is a chain in which each step waits for the one before: the server clock, the
// profile check, a moment with no other request running, the entry itself, its answer, and no
// error window on screen. Only then do the standings open. The test holds each link back in turn
// to show that the chain really stops there.
TEST_F(CatchList, TheTournamentWeighInSendsOnceThenShowsTheStandings) {
    EnterMode(Status::Tournament);
    auto store = tarn::test::InstallMemoryBackend();
    // Without automatic delivery an answer arrives only through SettleBackend, so the frames in
    // between show the waiting state.
    store->SetAutoDeliver(false);  // the clock answers when the test says
    backend()->ClearRequests();
    fishLog()->OpenFishLog(FishLogGUI::OpenType::PauseState);
    Step();
    EXPECT_EQ(fishLog()->m_QuitButtonSprite, "button_weighin_jp");
    EXPECT_EQ(fishLog()->m_QuitButton->GetComponent<eng::Sprite>()->CurrentSpriteName().value_or(""),
              "button_weighin_jp")
        << "the quit button shows the weigh-in";
    tarn::LogGUI* quit = quitDialog();
    EXPECT_EQ(quit->m_ConfirmationDialogText, "tournament/tournament_weight_in 1");
    tarn::TournamentEndNowRankGUI* standings = tarn::TournamentEndNowRankGUI::Instance();
    quit->OpenConfirmationDialog();
    quit->MainMenuReturn();
    quit->MainMenuReturn();  // a second press starts nothing
    // Two presses must leave exactly one clock request; a second chain could send the entry twice.
    EXPECT_EQ(std::count(backend()->Requests().begin(), backend()->Requests().end(), "GetNiftyTime"), 1);
    EXPECT_NE(gm()->NextSceneName(), "MainMenu");
    Step(3);
    EXPECT_FALSE(Requested("CheckTournamentProfileIdSame")) << "waits for the server clock";
    store->SetServerTime({tarn::test::ServerTimeOfDay(20)});
    ASSERT_TRUE(tarn::test::SettleBackend());
    // Another request keeps the send waiting.
    backend()->AddSyncConnectingCount(1);
    // The profile check still goes out while another request is counted. Only the entry is held
    // until the count is back at 0.
    Step(3);
    EXPECT_TRUE(Requested("CheckTournamentProfileIdSame"));
    EXPECT_FALSE(Requested("SetTournamentData"));
    backend()->AddSyncConnectingCount(-1);
    // An error window holds the standings back until it is gone.
    backend()->OpenErrorWindow(tarn::NCMBEventManager::CONNECT);
    Step(3);
    EXPECT_TRUE(Requested("SetTournamentData"));
    EXPECT_FALSE(backend()->IsFishLogFlag());
    EXPECT_EQ(standings->OpenCount(), 0);
    backend()->ErrorWindow()->closeDialog();
    Step(2);
    // The error window is gone but the answer is not yet delivered, so this separates the two
    // conditions that hold the standings back.
    EXPECT_EQ(standings->OpenCount(), 0) << "the entry is still on its way";
    ASSERT_TRUE(tarn::test::SettleBackend());
    Step(2);
    EXPECT_EQ(standings->OpenCount(), 1);
    // The entry is off: the window has taken the flag and asks for the own place.
    EXPECT_FALSE(standings->SendTournamentDataFlag);
    EXPECT_TRUE(standings->GetPlayerRankFlag());
    EXPECT_EQ(standings->OkButtonMessage, "ReturnMenu");
    EXPECT_EQ(std::count(backend()->Requests().begin(), backend()->Requests().end(), "SetTournamentData"), 1);
    // More frames pass to show that the finished chain does not open the window again.
    Step(5);
    EXPECT_EQ(standings->OpenCount(), 1);
}

class SampleCatchList : public tarn::test::EngineFixture {};

// The page moves by three and wraps at the number of rows. Up from 6 gives 9 - 7 = 2 and up from 4
// gives 0; down from 1 gives -2 + 7 = 5. The row count has to be added when going down, because
// the C++ remainder of a negative number is negative. The page thus stays within 0 to 6.
TEST_F(SampleCatchList, OpeningFillsTheSampleRowsAndTheArrowsWrapThePage) {
    auto* panel = eng::GameObject::Create("FishingLogGUI")->AddComponent<tarn::FishingLogGUI>();
    for (int i = 0; i < 7; ++i)
        panel->fishData.push_back(eng::GameObject::Create("FishData")->AddComponent<tarn::FishData>());
    // The rows must be in fishData before this call, which writes the sample values into them.
    panel->OpenStart();
    const tarn::FishData* row = panel->fishData[3].Get();
    EXPECT_EQ(row->minutes, 10);
    EXPECT_EQ(row->seconds, 10);
    EXPECT_EQ(row->weight, 10.0f);
    EXPECT_EQ(row->length, 10.0f);
    EXPECT_EQ(row->targetName, "fish_name_common_00_en");
    struct Case {
        int from;
        bool up;
        int to;
    };
    // Seven rows, three a touch.
    const Case kCases[] = {{0, true, 3}, {3, true, 6},  {6, true, 2},
                           {4, true, 0}, {3, false, 0}, {1, false, 5}};
    for (const Case& c : kCases) {
        panel->nowPage = c.from;
        c.up ? panel->TouchArrowUp() : panel->TouchArrowDown();
        EXPECT_EQ(panel->nowPage, c.to) << c.from << (c.up ? " up" : " down");
    }
}

}  // namespace
