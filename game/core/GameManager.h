// The one persistent manager of the game: it owns the save store for the whole run, starts the game
// (save files, version stamp, volumes, interface camera) and saves whenever the application is sent
// to the background or comes back.
#pragma once

#include <array>
#include <memory>
#include <string>

#include "engine/core/Ref.h"
#include "game/core/Singleton.h"
#include "game/core/save/SaveData.h"

namespace tarn {

class GameManager : public Singleton<GameManager> {
  public:
    enum class GameStatusNum {
        Title,
        MainMenu,
        FreeFishing,
        Mission,
        Event,
        Tournament,
        Ranking,
        Shop,
        Option,
        Tutorial,
        Preview
    };
    static constexpr int WeeklyFishKinds = 13;

    GameManager();
    ~GameManager() override;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;
    void OnApplicationPause(bool paused) override;
    void OnSceneLoaded(eng::Scene& scene) override;

    // Saves every file. Record writes through the manager do not save by themselves.
    void Save();
    // Before a migrated save is written in: every file goes, and a fresh store loads first-run values.
    void DataTakeoverInitData();

    SaveData& GetSaveData() { return *_SaveData; }
    eng::GameObject* GUICamera() const { return m_GUICamera.Get(); }
    bool IsPause() const { return mIsPause; }
    void IsPause(bool pause);
    GameStatusNum GameStatus() const { return m_GameStatus; }
    void GameStatus(GameStatusNum status) { m_GameStatus = status; }
    bool IsInGameFlag() const { return mIsInGameFlag; }

    // Editor-set: how far the debug overlays' texts are raised.
    float debugStringPosY = 0;

    // major × 100000 + minor × 100 + patch; a missing or unreadable part counts as 0.
    static int VersionNumber(const std::string& versionText);
    // The application's version text, from the host.
    static std::string ApplicationVersion();

  private:
    void FindGUICamera();
    void CheckVersion();

    std::unique_ptr<SaveData> _SaveData;
    eng::Ref<eng::GameObject> m_GUICamera;
    GameStatusNum m_GameStatus = GameStatusNum::Title;
    std::string mNextSceneName;
    bool mIsPause = false;
    bool mIsInGameFlag = false;
    bool mLoadNpcDataFadeOutFlag = false;
    std::array<bool, WeeklyFishKinds> mWeeklyFishDataUpdateFlag{};
    bool mIsFishingSendProfileData = false;
    bool mIsGetNiftyTimeFlag = false;
};

}  // namespace tarn
