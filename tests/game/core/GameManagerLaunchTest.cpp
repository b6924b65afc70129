/*
 * Launches the game repeatedly over one temporary data folder and compares the save files and the
 * manager's state between launches. Each Launch owns an engine and loads a scene whose game
 * manager loads the saves, and writes them when they are new or the version changed. File contents
 * are read only after the writer thread has finished. The remaining cases cover version numbers, a
 * duplicate manager in a later scene, saving on application pause and resume, resetting the data,
 * and the time scale.
 */
#include <gtest/gtest.h>

#include <map>
#include <memory>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/host/DeviceInfo.h"
#include "engine/host/Host.h"
#include "engine/io/Storage.h"
#include "engine/io/StorageWriter.h"
#include "game/core/GameManager.h"
#include "game/core/save/SaveData_CommonSaveData.h"
#include "game/core/save/SaveData_PlayerData.h"
#include "game/sound/SoundManager.h"
#include "tests/support/TempDir.h"

namespace {

using tarn::GameManager;

// ReadAll looks for exactly these names and leaves out a missing file, so a map of nine entries
// means that each one was written.
const char* const kFiles[] = {"system.dat",       "player.dat",     "fish.dat",
                              "mission.dat",      "tournament.dat", "event.dat",
                              "corseRelease.dat", "cloudpack.dat",  "common.dat"};

// One launch of the game: an engine over the data folder and a scene holding the game manager.
class Launch {
  public:
    explicit Launch(const std::string& folder, const std::string& version = "1.4.2") {
        eng::EngineConfig config;
        config.dataFolder = folder;
        engine = std::make_unique<eng::Engine>(config);
        // The device carries the version, so it must be set before the scene below creates the
        // manager that stamps it into the save.
        eng::Host::SetDevice(std::make_unique<eng::DesktopDeviceInfo>("en", version));
        eng::SceneManager::RegisterScene("Title", [](eng::Scene&) {
            eng::GameObject::Create("GameManager")->AddComponent<GameManager>();
        });
        eng::SceneManager::LoadSceneImmediate("Title");
    }
    // Owned here, so the end of a Launch's scope shuts its engine down before the next launch
    // begins.
    std::unique_ptr<eng::Engine> engine;
};

// The files once every save handed to the writer thread has landed.
std::map<std::string, std::vector<uint8_t>> ReadAll(const tarn::test::TempDir& dir) {
    eng::StorageWriter::WaitAll();
    std::map<std::string, std::vector<uint8_t>> files;
    for (const char* name : kFiles) {
        if (auto bytes = eng::Storage::ReadAllBytes(dir.File(name))) files[name] = *bytes;
    }
    return files;
}

class GameManagerLaunch : public ::testing::Test {
  protected:
    tarn::test::TempDir dir;
};

TEST_F(GameManagerLaunch, FirstLaunchWritesAllNineFilesAndStampsTheVersion) {
    Launch launch(dir.Path());
    EXPECT_EQ(ReadAll(dir).size(), 9u);
    GameManager* gm = GameManager::Instance();
    // Version 1.4.2 becomes 1 x 100000 + 4 x 100 + 2 = 100402.
    EXPECT_EQ(gm->GetSaveData().commonSaveData->Version(), 100402);
    // The first-run volumes are 50 of 100.
    EXPECT_FLOAT_EQ(tarn::SoundManager::Instance()->BGMVolume(), 0.5f);
    EXPECT_FLOAT_EQ(tarn::SoundManager::Instance()->SEVolume(), 0.5f);
    EXPECT_EQ(eng::Time::timeScale(), 1.0f);
}

TEST_F(GameManagerLaunch, ASecondLaunchSavesNothingUnlessTheVersionChanged) {
    { Launch first(dir.Path()); }
    // Taken after the first launch has ended, as the state that the second must leave byte for
    // byte the same.
    const auto before = ReadAll(dir);
    { Launch second(dir.Path()); }
    EXPECT_EQ(ReadAll(dir), before) << "same version: nothing is written at launch";
    Launch third(dir.Path(), "1.5");
    EXPECT_NE(ReadAll(dir).at("common.dat"), before.at("common.dat"));
    EXPECT_EQ(GameManager::Instance()->GetSaveData().commonSaveData->Version(), 100500);
}

TEST_F(GameManagerLaunch, VersionNumbers) {
    struct Case {
        const char* text;
        int number;
    };
    const Case kCases[] = {{"1.2", 100200},   {"1.2.3", 100203}, {"1.2.3.4", 100203}, {"10.0.1", 1000001},
                           {"1.x.3", 100003}, {"", 0},           {"junk", 0}};
    for (const auto& c : kCases) EXPECT_EQ(GameManager::VersionNumber(c.text), c.number) << c.text;
}

TEST_F(GameManagerLaunch, ALaterCopyIsDestroyedWithoutLoadingOrSaving) {
    Launch launch(dir.Path());
    GameManager* first = GameManager::Instance();
    // Changed in memory only. If the later copy loaded, the 1234 would be lost; if it saved, the
    // files would differ from the snapshot below.
    first->GetSaveData().playerData->Money(1234);
    const auto before = ReadAll(dir);
    eng::SceneManager::RegisterScene(
        "MainMenu", [](eng::Scene&) { eng::GameObject::Create("GameManager")->AddComponent<GameManager>(); });
    eng::SceneManager::LoadScene("MainMenu");
    // The scene change and the removal of the second manager happen within frames, so they need
    // these to complete.
    launch.engine->RunFrames(2);
    EXPECT_EQ(eng::FindObjectsOfType<GameManager>().size(), 1u);
    EXPECT_EQ(GameManager::Instance(), first);
    EXPECT_EQ(first->GetSaveData().playerData->Money(), 1234) << "the kept store is untouched";
    EXPECT_EQ(ReadAll(dir), before);
}

TEST_F(GameManagerLaunch, PauseAndResumeSaveAndTakeoverStartsAfresh) {
    Launch launch(dir.Path());
    GameManager* gm = GameManager::Instance();
    gm->GetSaveData().playerData->Money(777);
    launch.engine->SendApplicationPause(true);
    {
        // A separate store loaded from the files, so its value shows what was saved and not what
        // the manager holds in memory.
        tarn::SaveData reread;
        reread.Load();
        EXPECT_EQ(reread.playerData->Money(), 777);
    }
    // A new amount, so that the resume has to save again for the files to show 778.
    gm->GetSaveData().playerData->Money(778);
    launch.engine->SendApplicationPause(false);
    {
        tarn::SaveData reread;
        reread.Load();
        EXPECT_EQ(reread.playerData->Money(), 778);
    }
    // Resets both the store in memory and the files, which the two checks below read separately.
    gm->DataTakeoverInitData();
    EXPECT_EQ(gm->GetSaveData().playerData->Money(), 0);
    tarn::SaveData reread;
    reread.Load();
    EXPECT_EQ(reread.playerData->Money(), 0);
}

TEST_F(GameManagerLaunch, PauseSetsTheTimeScale) {
    Launch launch(dir.Path());
    GameManager* gm = GameManager::Instance();
    gm->IsPause(true);
    EXPECT_EQ(eng::Time::timeScale(), 0.0f);
    gm->IsPause(false);
    EXPECT_EQ(eng::Time::timeScale(), 1.0f);
}

}  // namespace
