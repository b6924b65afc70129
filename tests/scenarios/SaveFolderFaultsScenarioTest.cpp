// The game started over a data folder that a crash, a disk fault or a hand left odd: a named pipe
// under a save's name, a folder where the commit record goes with an interrupted save beside it, a
// link to a device under the preferences' name. The game boots to the title without a stall, says
// what it found once, keeps each odd thing as it is, and saves everything else.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include <sys/stat.h>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/host/Host.h"
#include "engine/io/PlayerPrefs.h"
#include "engine/io/Storage.h"
#include "engine/io/StorageWriter.h"
#include "game/core/GameManager.h"
#include "game/core/save/SaveData_PlayerData.h"
#include "game/scenes/GameScenes.h"
#include "tests/support/TempDir.h"

namespace {

namespace fs = std::filesystem;
using tarn::GameManager;

// Boots a fresh engine over `folder` and runs until the title is up; false when it never is.
bool BootToTitle(eng::Engine& engine) {
    eng::Host::Recorders host = eng::Host::InstallRecorders();
    host.device->lang = "en";
    tarn::RegisterGameScenes();
    eng::SceneManager::LoadSceneImmediate("Boot");
    return engine.RunUntil(
        [] {
            return eng::SceneManager::GetActiveScene().name() == "Title" && GameManager::IsAlive() &&
                   !GameManager::Instance()->IsSceneChanging();
        },
        10.0f);
}

std::unique_ptr<eng::Engine> EngineOver(const tarn::test::TempDir& data) {
    eng::EngineConfig config;
    config.seed = 3;
    config.dataFolder = data.Path();
    return std::make_unique<eng::Engine>(config);
}

TEST(SaveFolderFaults, OddFilesInTheDataFolderNeverStallTheGameAndAreLeftAsTheyAre) {
    tarn::test::TempDir data;
    {
        // A first run writes a whole set of files.
        auto engine = EngineOver(data);
        ASSERT_TRUE(BootToTitle(*engine));
        engine->SendApplicationPause(true);
        engine->Step();
    }
    eng::StorageWriter::WaitAll();
    ASSERT_TRUE(fs::exists(data.File("mission.dat")));
    fs::remove(data.File("mission.dat"));
    ASSERT_EQ(::mkfifo(data.File("mission.dat").c_str(), 0644), 0);
    fs::create_directory(data.File("save.commit"));
    ASSERT_TRUE(eng::Storage::WriteAllText(data.File("player.dat.new"), "a cut-short save's copy"));
    fs::remove(data.File("prefs.json"));
    fs::create_symlink("/dev/zero", data.File("prefs.json"));

    eng::LogCapture log;
    int money = 0;
    {
        auto engine = EngineOver(data);
        ASSERT_TRUE(BootToTitle(*engine)) << "the odd files stalled the boot";
        EXPECT_TRUE(log.Contains(eng::LogLevel::Error,
                                 "mission.dat cannot be read (not a regular file but a named pipe)"));
        EXPECT_TRUE(log.Contains(eng::LogLevel::Warning,
                                 "the commit record is not a regular file but a folder and was kept as "
                                 "save.commit.corrupt; the interrupted save was undone"));
        // Preferences are read and written as the game goes; the link stays a link.
        eng::PlayerPrefs::SetInt("probe", 1);
        EXPECT_EQ(eng::PlayerPrefs::GetInt("probe"), 1);
        GameManager* gm = GameManager::Instance();
        gm->AddPlayerMoney(123);
        money = gm->PlayerMoney();
        engine->SendApplicationPause(true);
        engine->Step();
        engine->SendApplicationPause(true);
        engine->Step();
    }
    eng::StorageWriter::WaitAll();
    EXPECT_EQ(log.Count("mission.dat"), 1u) << "said once";
    EXPECT_EQ(log.Count("prefs.json cannot be read"), 1u) << "said once";
    EXPECT_EQ(fs::symlink_status(data.File("mission.dat")).type(), fs::file_type::fifo);
    EXPECT_EQ(fs::symlink_status(data.File("save.commit.corrupt")).type(), fs::file_type::directory);
    EXPECT_EQ(fs::symlink_status(data.File("prefs.json")).type(), fs::file_type::symlink);
    EXPECT_FALSE(fs::exists(data.File("player.dat.new")));
    EXPECT_FALSE(fs::exists(data.File("save.commit")));

    // The next launch reads what the run saved around the odd files.
    fs::remove(data.File("mission.dat"));
    tarn::SaveData next;
    {
        auto engine = EngineOver(data);
        next.Load();
    }
    ASSERT_TRUE(next.playerData);
    EXPECT_EQ(next.playerData->Money(), money);
}

}  // namespace
