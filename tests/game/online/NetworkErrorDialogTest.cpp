// The network error dialog: the text and buttons of each window type and what each answer does.
#include <gtest/gtest.h>

#include "engine/core/SceneManager.h"
#include "engine/io/Resources.h"
#include "game/language/AutoTextSetter.h"
#include "game/online/NetworkErrorDialogLink.h"
#include "game/scenes/GameScenes.h"
#include "tests/game/online/OnlineFixture.h"

namespace {

using tarn::NCMBEventManager;
using tarn::NetworkErrorDialog;

// The dialog is fetched from the manager on each call, and the helpers read the active state of
// its objects, so a test sees what a player would see rather than the dialog's own idea of its
// type.
class ErrorDialog : public tarn::test::OnlineFixture {
  protected:
    NetworkErrorDialog* dialog() const { return backend->ErrorWindow(); }
    bool Shown() const { return dialog()->gameObject()->activeSelf(); }
    bool FilterShown() const { return dialog()->mFilter->activeSelf(); }
    // Joins the visible buttons in the fixed order OK, Yes, No. A result of "YesNo" therefore also
    // proves that OK is hidden, and an empty string means that no button shows.
    std::string Buttons() const {
        std::string b;
        if (dialog()->okButton->activeSelf()) b += "OK";
        if (dialog()->yesButton->activeSelf()) b += "Yes";
        if (dialog()->noButton->activeSelf()) b += "No";
        return b;
    }
};

// The windows open one after another without being closed, so each opening must also undo the last
// one's buttons: type 1 leaves OK up, and type 2 has to hide it to give "YesNo".
TEST_F(ErrorDialog, EachWindowTypeHasItsTextAndButtons) {
    struct Case {
        int type;
        const char* text;
        const char* buttons;
    };
    // A text does not identify a type: 5 and 6 share one and differ in their buttons, while 20 and
    // 24 agree in both and differ in what the answers do.
    const Case kCases[] = {
        {0, "connect/server_error", "OK"},
        {1, "connect/days_update", "OK"},
        {2, "connect/tour_end", "YesNo"},
        {4, "connect/commu_offline", "OK"},
        {5, "connect/commu_version", "YesNo"},
        {6, "connect/commu_version", "OK"},
        {8, "connect/connect_error", "YesNo"},
        {9, "connect/tour_end_finish", "OK"},
        {10, "connect/commu_maintenance", "OK"},
        {12, "connect/send_error", "YesNo"},
        {13, "connect/send_error_reconfirmation", "YesNo"},
        {14, "connect/event_end_finish", "OK"},
        {15, "connect/ranking_error", "OK"},
        {18, "connect/offline_network_error", "OK"},
        {19, "connect/absent_profile", "OK"},
        {20, "connect/receive_error", "YesNo"},
        {23, "connect/commu_endservice", "OK"},
        {24, "connect/receive_error", "YesNo"},
    };
    for (const Case& c : kCases) {
        backend->OpenErrorWindow(c.type);
        EXPECT_TRUE(Shown()) << c.type;
        EXPECT_TRUE(FilterShown()) << c.type;
        EXPECT_EQ(dialog()->TextName(), c.text) << c.type;
        EXPECT_EQ(Buttons(), c.buttons) << c.type;
        EXPECT_FALSE(dialog()->mWindow01->activeSelf());
    }
    // Every text of the table exists in both languages.
    for (const Case& c : kCases)
        for (const char* lang : {"jp", "en"})
            EXPECT_NE(eng::Resources::LoadText(std::string("Text/") + lang + "/" + c.text, false), nullptr)
                << lang << " " << c.text;
}

// Types 22 and 99 change the stored type but find no text or buttons of their own, so those of
// type 15 remain, even after the dialog has been closed in between.
TEST_F(ErrorDialog, TypesWithoutAWindowKeepTheOneShownBefore) {
    backend->OpenErrorWindow(15);
    backend->OpenErrorWindow(NCMBEventManager::RECEIVE_ERROR_TOURNAMENT_RANKING);
    EXPECT_EQ(dialog()->WindowType(), 22);
    EXPECT_EQ(dialog()->TextName(), "connect/ranking_error");
    EXPECT_EQ(Buttons(), "OK");
    dialog()->closeDialog();
    EXPECT_FALSE(Shown());
    EXPECT_FALSE(FilterShown());
    backend->OpenErrorWindow(99);
    EXPECT_EQ(dialog()->TextName(), "connect/ranking_error")
        << "an unknown type changes nothing but the type";
}

// No moves between the two send windows, 13 and then 12, without closing the dialog; Yes on the
// second of them closes it and sends the tournament data again.
TEST_F(ErrorDialog, TheSendErrorWindowsLeadIntoEachOther) {
    backend->AddSyncConnectingCount(3);
    // Raised before the window opens, so the check further down shows that it gets cleared on the
    // way.
    backend->IsConnectError(true);
    backend->OpenErrorWindow(NCMBEventManager::TOURNAMENT_SEND_RETRY);
    // The windows leave the count of the requests still out alone.
    EXPECT_EQ(backend->GetSyncConnectingCount(), 3);
    dialog()->closeNo();
    EXPECT_EQ(dialog()->WindowType(), 13);
    EXPECT_TRUE(Shown());
    dialog()->closeNo();
    EXPECT_EQ(dialog()->WindowType(), 12);
    EXPECT_TRUE(FilterShown());
    EXPECT_EQ(backend->GetSyncConnectingCount(), 3);
    EXPECT_FALSE(backend->IsConnectError());
    // Empties the log, so that the comparison below holds just what Yes sends.
    backend->ClearRequests();
    dialog()->closeYes();
    EXPECT_FALSE(Shown());
    EXPECT_FALSE(FilterShown()) << "the filter goes with the dialog";
    EXPECT_EQ(backend->Requests(), std::vector<std::string>{"SetTournamentData"});
}

TEST_F(ErrorDialog, YesOnTheReconfirmationLeavesTheOutingUnlessTheCatchListSent) {
    tarn::RegisterGameScenes();  // the way back needs the menu scene
    int hidden = 0;
    // The first callback hides the catch list and the second one reads data again. The second
    // stays empty here because this path has no use for it.
    tarn::NetworkErrorDialogLink::Install({[&] { ++hidden; }, {}});
    // With this flag set, Yes just closes the window: no hiding and no scene change. With it off,
    // the same answer hides the list and heads for the menu.
    backend->setIsFishLogFlag(true);
    backend->OpenErrorWindow(13);
    dialog()->closeYes();
    EXPECT_FALSE(Shown());
    EXPECT_EQ(hidden, 0);
    EXPECT_NE(gm->NextSceneName(), "MainMenu") << "the scene stays";
    backend->setIsFishLogFlag(false);
    backend->OpenErrorWindow(13);
    dialog()->closeYes();
    EXPECT_EQ(gm->NextSceneName(), "MainMenu");
    EXPECT_EQ(hidden, 1);
}

// The forced window stays up after its button and opens the store page on each press, hence two
// addresses for two presses. The optional one closes on either answer, and only Yes opens the
// page, which makes the third.
TEST_F(ErrorDialog, TheForcedUpdateWindowCannotBeLeft) {
    backend->OpenErrorWindow(NCMBEventManager::UPDATE2);
    dialog()->closeDialog();
    dialog()->closeDialog();
    EXPECT_TRUE(Shown());
    ASSERT_EQ(host.browser->urls.size(), 2u);
    EXPECT_EQ(host.browser->urls[0], dialog()->storePageUrl);
    // Needed beside the comparison above, which two empty strings would pass as well.
    EXPECT_FALSE(dialog()->storePageUrl.empty());
    backend->OpenErrorWindow(NCMBEventManager::UPDATE1);
    dialog()->closeYes();
    EXPECT_EQ(host.browser->urls.size(), 3u);
    EXPECT_FALSE(Shown());
    backend->OpenErrorWindow(NCMBEventManager::UPDATE1);
    dialog()->closeNo();
    EXPECT_EQ(host.browser->urls.size(), 3u);
    EXPECT_FALSE(FilterShown());
}

TEST_F(ErrorDialog, TheTournamentEndReturnsToTheMenuAfterHidingTheCatchList) {
    tarn::RegisterGameScenes();
    std::vector<std::string> order;
    // The callback records the next scene as it is at the moment of the call. A bare "hide " means
    // that no scene had been requested yet; had the way back started first, the entry would read
    // "hide MainMenu".
    tarn::NetworkErrorDialogLink::Install({[&] { order.push_back("hide " + gm->NextSceneName()); }, {}});
    backend->OpenErrorWindow(NCMBEventManager::TOURNAMENT_END_FINAL);
    dialog()->closeDialog();
    ASSERT_EQ(order.size(), 1u);
    EXPECT_EQ(order[0], "hide ") << "hidden before the way back starts";
    EXPECT_EQ(gm->NextSceneName(), "MainMenu");
}

TEST_F(ErrorDialog, TheReceiveWindowsSetTheReReadFlags) {
    int reread = 0;
    tarn::NetworkErrorDialogLink::Install({{}, [&] { ++reread; }});
    struct Case {
        int type;
        bool yes;
        bool tournament, event;
    };
    const Case kCases[] = {{20, true, true, false},
                           {20, false, false, false},
                           {24, true, false, true},
                           {24, false, false, false}};
    for (const Case& c : kCases) {
        // The flag that belongs to the window starts as the opposite of what is expected, so No
        // has to clear it and Yes has to set it; an answer that did nothing would fail. The other
        // window's flag starts false and must stay so, which catches an answer that sets the wrong
        // one.
        gm->IsReReceiveFlag = !c.tournament;
        gm->IsReReceiveEventDataFlag = !c.event;
        if (c.type == 20) gm->IsReReceiveEventDataFlag = false;
        if (c.type == 24) gm->IsReReceiveFlag = false;
        backend->OpenErrorWindow(c.type);
        if (c.yes)
            dialog()->closeYes();
        else
            dialog()->closeNo();
        EXPECT_EQ(gm->IsReReceiveFlag, c.tournament) << c.type << c.yes;
        EXPECT_EQ(gm->IsReReceiveEventDataFlag, c.event) << c.type << c.yes;
        EXPECT_FALSE(FilterShown());
    }
    // Of the four answers one runs the callback, so setting or clearing a flag does not by itself
    // start a new read.
    EXPECT_EQ(reread, 1);
}

}  // namespace
