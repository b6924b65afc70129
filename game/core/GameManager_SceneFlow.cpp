// Scene changes: fade to black with the loading indicator, a background load held at 90 % for one
// more second, then the new scene; and the routes into and out of an outing.
#include "engine/core/Format.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/tween/Tween.h"
#include "game/core/GameManager.h"
#include "game/core/save/SaveData_NiftyCloudData.h"
#include "game/core/types/DebugLogHook.h"
#include "game/debug/DebugManager.h"
#include "game/online/NCMBEventManager.h"

namespace tarn {

namespace {
constexpr const char* kStageSelect = "StageSelect";
constexpr const char* kMainMenu = "MainMenu";

bool DebugModeOn() {
    const DebugParams* params = DebugManager::Instance()->DebugParams();
    return params && params->IsDebugMode();
}
}  // namespace

bool GameManager::IsMenuScene(const std::string& sceneName) {
    return sceneName == kMainMenu || sceneName == kStageSelect || sceneName == "Shop";
}

std::string GameManager::getCurrentScene() const {
    return eng::SceneManager::GetActiveScene().name();
}

bool GameManager::getCurrentMenuMainTitleScene() const {
    const std::string scene = getCurrentScene();
    return scene == kMainMenu || scene == "Title";
}

bool GameManager::RefuseSceneChange(const char* what) const {
    if (!mIsSceneChanging) return false;
    eng::Log::Warning(
        eng::Format("GameManager: {0} ignored, the change to \"{1}\" is under way", what, mNextSceneName));
    return true;
}

void GameManager::BeginSceneChange(const std::string& sceneName, const char* completion) {
    mIsSceneChanging = true;
    mNextSceneName = sceneName;
    SceneLeaving.Raise(SceneLeave{sceneName, gameObject(), completion});
}

void GameManager::LoadNextScene(const std::string& sceneName) {
    if (RefuseSceneChange("LoadNextScene")) return;
    if (!eng::SceneManager::HasScene(sceneName)) {
        // A scene the build does not hold would leave the screen black for good; after an outing or
        // a menu the way on is the main menu.
        eng::Log::Error(
            eng::Format("GameManager: there is no scene \"{0}\"; going to the main menu", sceneName));
        if (sceneName != kMainMenu && eng::SceneManager::HasScene(kMainMenu)) LoadGameToTitle();
        return;
    }
    DebugLogHook::Write("LoadNextScene " + sceneName);
    BeginSceneChange(sceneName, "CompleteFadeOut");
}

void GameManager::CompleteFadeOut() {
    if (mIsLoading) {
        eng::Log::Warning("GameManager: CompleteFadeOut ignored, a load is under way");
        return;
    }
    // The course preview calls this directly, after its own fade.
    mIsSceneChanging = true;
    mIsPause = false;
    eng::Time::set_timeScale(1);
    eng::Tween::Stop();
    StartLoadSequence();
    mIsInGameFlag = IsMenuScene(mNextSceneName);
    DebugLogHook::Write("LoadNextScene:" + mNextSceneName);
}

void GameManager::StartLoadSequence() {
    mIsLoading = true;
    StartCoroutine(LoadSceneSequence());
}

eng::Coroutine GameManager::LoadSceneSequence() {
    std::shared_ptr<eng::AsyncOperation> load = eng::SceneManager::LoadSceneAsync(mNextSceneName);
    mSceneLoad = load;
    if (!load) {
        eng::Log::Error(eng::Format("GameManager: the scene \"{0}\" cannot be loaded", mNextSceneName));
        mIsLoading = false;
        mIsSceneChanging = false;
        co_return;
    }
    load->allowSceneActivation = false;
    while (load->progress() < 0.9f && !load->isDone()) {
        if (DebugLogHook::IsEnabled()) DebugLogHook::Write(eng::detail::ToText(load->progress()));
        co_await eng::WaitForEndOfFrame{};
    }
    DebugLogHook::Write("Scene Loaded");
    co_await eng::WaitForSeconds{1.0f};
    load->allowSceneActivation = true;
    mIsInGameFlag = !IsMenuScene(mNextSceneName);
    // The scene activates at the end of this frame; its scene-loaded call ends the change.
    mIsLoading = false;
}

void GameManager::LoadDemoScene() {
    if (RefuseSceneChange("LoadDemoScene")) return;
    SetmissionInfo();
    mWeeklyFishDataUpdateFlag.fill(false);
    LoadNextScene("Demo");
}

void GameManager::LoadGameScene() {
    if (RefuseSceneChange("LoadGameScene")) return;
    if (m_GameStatus == GameStatusNum::Mission) {
        SetmissionInfo();
    } else if (m_GameStatus == GameStatusNum::FreeFishing) {
        KeeperSize(0);
    }
    ResetOutingCounters();
    IsTimeUpFlag = false;
    ClearStarNum = 0;
    mIsFishingSendProfileData = false;
    NCMBEventManager::Instance()->IsSendFlagInit();
    LoadNextScene("Game");
}

void GameManager::LoadGameToTitle() {
    if (RefuseSceneChange("LoadGameToTitle")) return;
    if (mIsGetNiftyTimeFlag || DebugModeOn()) NCMBEventManager::Instance()->GetNiftyTime();
    // Only an outing has screens that subscribe; leaving another scene makes none.
    OutingLeaving.Raise();
    InitRankArray();
    SendWeeklyFishData();
    if (mIsFishingSendProfileData) {
        NCMBEventManager::Instance()->SetProfileData(false);
        mIsFishingSendProfileData = false;
    }
    LoadNextScene(kMainMenu);
}

void GameManager::SendWeeklyFishData() {
    NCMBEventManager* backend = NCMBEventManager::Instance();
    if (NCMBEventManager::IsMissingId(_SaveData->m_NiftyCloud->ProfileId())) {
        // A fish record needs the profile it belongs to: the profile goes first.
        backend->SetProfileData(false);
        return;
    }
    // SmallFish (12) has no weekly leaderboard.
    for (int kind = 0; kind < NCMBEventManager::FishKindNum; ++kind) {
        if (mWeeklyFishDataUpdateFlag[size_t(kind)]) backend->SendFishData(kind);
    }
}

void GameManager::LoadGameTournamentScene() {
    if (RefuseSceneChange("LoadGameTournamentScene")) return;
    mWeeklyFishDataUpdateFlag.fill(false);
    LoadNextTournamentScene("Demo");
}

void GameManager::LoadNextTournamentScene(const std::string& sceneName) {
    if (RefuseSceneChange("LoadNextTournamentScene")) return;
    if (!eng::SceneManager::HasScene(sceneName)) {
        eng::Log::Error(eng::Format("GameManager: there is no scene \"{0}\"", sceneName));
        return;
    }
    DebugLogHook::Write("LoadNextScene " + sceneName);
    BeginSceneChange(sceneName, "CompleteLoadNpcDataFadeOut");
}

void GameManager::CompleteLoadNpcDataFadeOut() {
    mLoadNpcDataFadeOutFlag = true;
    // Nothing else would ever let the tournament in: wait for the rivals' replay records, but never
    // longer than a few seconds, so a missing network does not keep the screen black.
    StartCoroutine(WaitTournamentReplayData());
}

eng::Coroutine GameManager::WaitTournamentReplayData() {
    const double deadline = eng::Time::realtimeAsDouble() + TournamentReplayWaitSeconds;
    co_await eng::WaitUntil{[this, deadline] {
        return TournamentReplayDataNumNpc >= SelectReplayData || eng::Time::realtimeAsDouble() >= deadline;
    }};
    if (mLoadNpcDataFadeOutFlag) LoadTournamentScene();
}

void GameManager::LoadTournamentScene() {
    if (mIsLoading) {
        eng::Log::Warning("GameManager: LoadTournamentScene ignored, a load is under way");
        return;
    }
    mIsSceneChanging = true;
    mLoadNpcDataFadeOutFlag = false;
    mIsPause = false;
    eng::Time::set_timeScale(1);
    eng::Tween::Stop();
    StartLoadSequence();
}

}  // namespace tarn
