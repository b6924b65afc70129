// The tournament lobby with its top three and own entry, and the end rank window of an outing,
// drawn for real in both languages; the frames are written beside the test binary
// (tournament_lobby_jp.png, tournament_lobby_en.png, tournament_end_rank_jp.png,
// tournament_end_rank_en.png) for a look by eye.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/core/SceneManager.h"
#include "engine/host/Host.h"
#include "game/core/GameManager.h"
#include "game/core/save/SaveData_PlayerData.h"
#include "game/language/LanguageManager.h"
#include "game/menus/GameGUIManager.h"
#include "game/modes/TournamentEndNowRankGUI.h"
#include "game/modes/tournaments/TournamentGUI.h"
#include "game/online/NCMBEventManager.h"
#include "game/scenes/GameScenes.h"
#include "tests/support/BackendSupport.h"
#include "tests/support/OnceADayWindows.h"
#include "tests/window/WindowFixture.h"

namespace {

// Draws two tournament screens in a real window, one test per screen and language. Both helpers
// first switch the device language, then install an in-memory backend and load a scene on top of
// it. The lobby gets its day from the backend's server time and its top three from seeded records,
// while the end rank window gets day, score and rank set directly on the game manager. Each run
// ends in a picture file, taken only once the window reports itself ready.
constexpr int64_t kViewCycle = 1000000000000;
// A score is the cycle times kViewCycle, plus a count times this, plus a remainder. The remainder
// must stay below 10000000 and the count below 100000, or one part carries into the next.
constexpr int64_t kViewField = 10000000;

// Builds one ranking row; a larger sort is a better score, for example 2 * kViewCycle + 14 *
// kViewField + 320000 = 2000140320000, which needs 64 bits.
eng::net::Record ViewEntry(const std::string& name, const std::string& id, int64_t sort, int face) {
    eng::net::Record r("TournamentData0");
    r.Set("PlayerName", name);
    r.Set("ProfileId", id);
    r.Set("avatarFace", int32_t(face));
    r.Set("avatarBody", int32_t(face + 1));
    r.Set("sort", sort);
    return r;
}

class TournamentLobbyView : public tarn::test::WindowFixture {
  protected:
    TournamentLobbyView() : WindowFixture(960, 540) {}
    // The device is replaced before the language manager is reset, so a language read from the
    // device after the reset is the new one.
    static void Language(const char* lang) {
        eng::Host::SetDevice(std::make_unique<eng::DesktopDeviceInfo>(lang));
        tarn::LanguageManager::Reset();
        tarn::RegisterGameScenes();
    }
    void LobbyView(const char* lang, const std::string& file) {
        Language(lang);
        // The backend and its clock are in place before the scene loads, so requests made while
        // loading already meet them. The second and third rows tie at 2000120250000, and the third
        // has an empty ProfileId.
        auto store = tarn::test::InstallMemoryBackend(
            {tarn::test::SettingsRecord(),
             ViewEntry("Ann", "a", 2 * kViewCycle + 14 * kViewField + 320000, 3),
             ViewEntry("Benjamin", "b", 2 * kViewCycle + 12 * kViewField + 250000, 7),
             ViewEntry("Mori", "", 2 * kViewCycle + 12 * kViewField + 250000, 12)});
        store->SetServerTime({tarn::test::ServerTimeOfDay(20)});
        eng::SceneManager::LoadSceneImmediate("MainMenu");
        Step(10);
        tarn::test::SettleBackend();
        Step(30);
        // Leaves one frame after each answer, so that a following window can come up and be
        // answered in its turn.
        for (int i = 0; i < 10; ++i) {
            tarn::test::AnswerOnceADayWindow();
            Step();
        }
        tarn::GameManager* gm = tarn::GameManager::Instance();
        // Day 20 is slot 0 (20 % 10) of cycle 2 (20 / 10), the same 2 that leads the score below.
        // That score, 2000090180000, lies under all three seeded rows.
        gm->PlayerData().setTournamentParticipationIndex(0, 2);
        gm->setTournamentJoinFlag(0, 1);
        gm->setTournamentRankingScoreIndex(0, 2 * kViewCycle + 9 * kViewField + 180000);
        tarn::TournamentGUI* lobby = tarn::GameGUIManager::Instance()->m_TournamentGUI.Get();
        lobby->openTournamentGUI(false);
        // An answer can lead to another request, so replies and frames alternate for up to ten
        // frames before loading must be over.
        for (int i = 0; i < 5; ++i) {
            tarn::test::SettleBackend();
            Step(2);
        }
        ASSERT_TRUE(lobby->IsOpen());
        ASSERT_FALSE(lobby->IsTopRankerLoading());
        tarn::test::PictureLit(file, 480, 270);
    }
    void EndRankView(const char* lang, const std::string& file) {
        Language(lang);
        tarn::test::InstallMemoryBackend();
        // Sets the day without asking a server; the start day, slot 0 and tournament data below
        // must agree with it before the scene loads.
        tarn::NCMBEventManager::SetEventCourseDay(20);
        tarn::GameManager* gm = tarn::GameManager::Instance();
        gm->GameStatus(tarn::GameManager::GameStatusNum::Tournament);
        gm->GetStartTournamentDayNum = 20;
        gm->TournamentIndex = 0;
        gm->GetTournamentNum = 0;
        gm->SetTournamentData(0, 20);
        eng::SceneManager::LoadSceneImmediate("Game");
        Step(40);
        gm->PlayerData().setTournamentParticipationIndex(0, 2);
        gm->setTournamentRankingScoreIndex(0, 2 * kViewCycle + 7 * kViewField + 150000);
        // The rank is given by hand, as no ranking rows are seeded here, and must be set before
        // the window opens.
        gm->TournamentPlayerRank = 12;
        tarn::TournamentEndNowRankGUI* window = tarn::TournamentEndNowRankGUI::Instance();
        window->OpenFilter();
        Step(3);
        ASSERT_TRUE(window->IsFilled());
        tarn::test::PictureLit(file, 480, 270);
    }
};

TEST_F(TournamentLobbyView, TheLobbyInJapanese) {
    if (IsSkipped()) return;
    LobbyView("ja", "tournament_lobby_jp.png");
}

TEST_F(TournamentLobbyView, TheLobbyInEnglish) {
    if (IsSkipped()) return;
    LobbyView("en", "tournament_lobby_en.png");
}

TEST_F(TournamentLobbyView, TheEndRankWindowInJapanese) {
    if (IsSkipped()) return;
    EndRankView("ja", "tournament_end_rank_jp.png");
}

TEST_F(TournamentLobbyView, TheEndRankWindowInEnglish) {
    if (IsSkipped()) return;
    EndRankView("en", "tournament_end_rank_en.png");
}

}  // namespace
