// Installations that enter the same tournament one after the other: each runs on its own data
// folder (its own saves and store token), reads the server clock, sends its profile, plays a
// tournament outing in the "Game" scene, lands a fish through the landing panel and lets the
// time-up send its entry. The store they share is the test's choice.
#pragma once

#include <chrono>
#include <string>
#include <thread>

#include "engine/net/Backend.h"
#include "game/core/save/SaveData_NiftyCloudData.h"
#include "game/core/types/TournamentReplayData.h"
#include "tests/support/BackendSupport.h"
#include "tests/support/CatchFixture.h"

namespace tarn::test {

class TournamentRoundFixture : public CatchFixture {
  protected:
    void Configure(eng::EngineConfig& config) override {
        if (!m_Folder.empty()) config.dataFolder = m_Folder;
    }
    void TearDown() override {
        CatchFixture::TearDown();
        eng::net::Net::Install(nullptr);
    }
    // The store of the installation whose data folder is `folder`.
    virtual void InstallStore(const std::string& folder) = 0;

    // A new run of the game on `folder`, up to its title.
    void StartInstallation(const std::string& folder) {
        m_Folder = folder;
        RestartAt(30);
        InstallStore(folder);
    }
    bool Settle() { return SettleBackendInFrames(engine()); }

    // The outing of today's tournament (a fish-count one) with one largemouth of `grams` landed.
    // Returns the tournament number; the entry has been sent when it returns.
    int PlayTournament(const std::string& name, float grams, float centimetres) {
        backend()->GetNiftyTime();
        EXPECT_TRUE(Settle());
        const int day = NCMBEventManager::EventCourseDay();
        gm()->PlayerName(name);
        if (NCMBEventManager::IsMissingId(gm()->NiftyCloudData().ProfileId())) {
            backend()->SetProfileData(true);
            EXPECT_TRUE(Settle());
        }
        EXPECT_FALSE(NCMBEventManager::IsMissingId(gm()->NiftyCloudData().ProfileId())) << "no profile id";
        EnterMode(Status::Tournament, CourseType::ThunderLake, [] {
            gm()->m_TournamentConditionInfo.rows[0].endTimeHour = 9;
            gm()->m_TournamentConditionInfo.rows[0].endTimeMinute = 3;
            gm()->SetTournamentInfo(0, 0);
        });
        // As the lobby leaves them for today's tournament.
        const int n = day % 10;
        gm()->GetTournamentNum = n;
        gm()->GetStartTournamentDayNum = day;
        gm()->TournamentIndex = 0;
        RunGameMinutes(1.5f);  // a catch of the outing's second minute: a time of 0 would end the log
        Land(Landed(FishType::LargeMouthBass, Size::Big, grams, centimetres));
        landing()->CastingReturn();
        // Frames with real time between them: a server's answers take real time, headless frames none.
        bool sent = false;
        for (int frame = 0; frame < 4000 && !sent; ++frame) {
            Step();
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
            sent = !NCMBEventManager::IsMissingId(gm()->NiftyCloudData().TournamentDataId()[size_t(n)]) &&
                   backend()->GetSyncConnectingCount() == 0;
        }
        EXPECT_TRUE(sent) << "the time-up sent no entry";
        return n;
    }
    // The board of today's tournament and the replay rivals, as the lobby asks for them once it
    // knows the server day.
    void ReadBoardAndRivals() {
        backend()->GetNiftyTime();
        EXPECT_TRUE(Settle());
        const int day = NCMBEventManager::EventCourseDay();
        backend()->GetTournamentRankingData(day);
        backend()->GetTournamentReplayDataNpc();
        EXPECT_TRUE(Settle());
    }
    // Noa (1.8 kg) on folder `a`, then Ben (2.5 kg) on folder `b` enter today's tournament; Ben's
    // board and rivals are read. Returns the tournament number.
    int NoaThenBenEnter(const std::string& a, const std::string& b) {
        StartInstallation(a);
        const int n = PlayTournament("Noa", 1800.0f, 41.0f);
        StartInstallation(b);
        EXPECT_EQ(PlayTournament("Ben", 2500.0f, 48.0f), n) << "the same day, the same tournament";
        ReadBoardAndRivals();
        EXPECT_TRUE(OnBoard("Noa"));
        EXPECT_TRUE(OnBoard("Ben"));
        EXPECT_EQ(Rival("Ben"), nullptr) << "the player is no rival of its own";
        return n;
    }
    static bool OnBoard(const std::string& name) {
        for (int i = 0; i < gm()->TournamentRank; ++i)
            if (gm()->TournamentRanking[size_t(i)].mPlayerName == std::optional<std::string>(name))
                return true;
        return false;
    }
    static const TournamentReplayData* Rival(const std::string& name) {
        for (const auto& rival : gm()->TournamentReplayDataNpc())
            if (rival->PlayerName == name) return rival.get();
        return nullptr;
    }

  private:
    std::string m_Folder;
};

}  // namespace tarn::test
