/*
 * Brings up the game's persistent state and keeps it saved. Awake installs the save hooks, loads
 * the store, then stamps the version and sets the sound volumes from it; OnDestroy takes the hooks
 * down. DataTakeoverInitData replaces the store object, so references obtained through GetSaveData
 * do not outlive that call.
 */
#include "game/core/GameManager.h"

#include <cstdlib>
#include <sstream>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/host/Host.h"
#include "game/core/save/SaveDataLink.h"
#include "game/core/save/SaveData_CommonSaveData.h"
#include "game/core/save/SaveData_SystemData.h"
#include "game/sound/SoundManager.h"

namespace tarn {

GameManager::GameManager() : _SaveData(std::make_unique<SaveData>()) {}
GameManager::~GameManager() = default;

void GameManager::Awake() {
    if (!KeepPersistentInstance()) return;
    // The records reach the manager through these few calls; the scene set-up installs the others.
    SaveDataLink::Hooks hooks;
    hooks.save = [this] { Save(); };
    hooks.eventDataUpdated = [this] { IsEventDataUpdate = true; };
    hooks.tournamentNum = [this] { return GetTournamentNum; };
    // Reads the pointer at each call, so the hook follows a store that was replaced later.
    hooks.store = [this] { return _SaveData.get(); };
    SaveDataLink::Install(std::move(hooks));
    LoadEditorTables();
    eng::Time::set_timeScale(1);
    mWeeklyFishDataUpdateFlag.fill(false);
    // Must come before the version check and the volumes, which read the loaded records.
    _SaveData->Load();
    CheckVersion();
    SoundManager* sound = SoundManager::Instance();
    // The record holds a percentage: 70 becomes 0.7.
    sound->BGMVolume(float(_SaveData->systemData->BGMVolume()) / 100.0f);
    sound->SEVolume(float(_SaveData->systemData->SEVolume()) / 100.0f);
    FindGUICamera();
}

void GameManager::OnDestroy() {
    // The hooks capture this, so they must go before the object does.
    if (IsKnownInstance()) SaveDataLink::Reset();
    Singleton<GameManager>::OnDestroy();
}

void GameManager::Start() {
    mIsPause = false;
    eng::Time::set_timeScale(1);
    mMissionFishNumList.clear();
    mMissionFishWeightList.clear();
    mMissionFishLengthList.clear();
}

void GameManager::OnApplicationPause(bool /*paused*/) {
    Save();
}

void GameManager::OnSceneLoaded(eng::Scene& /*scene*/) {
    FindGUICamera();
    // A new scene ends any change that was under way; the next one may start.
    if (!mIsLoading) mIsSceneChanging = false;
}

void GameManager::Save() {
    _SaveData->Save();
}

void GameManager::DataTakeoverInitData() {
    _SaveData->DeleteData();
    _SaveData = std::make_unique<SaveData>();
    _SaveData->Load();
}

void GameManager::IsPause(bool pause) {
    mIsPause = pause;
    eng::Time::set_timeScale(pause ? 0.0f : 1.0f);
}

int GameManager::VersionNumber(const std::string& versionText) {
    std::vector<int> parts;
    std::stringstream in(versionText);
    std::string part;
    while (std::getline(in, part, '.')) {
        char* end = nullptr;
        long v = std::strtol(part.c_str(), &end, 10);
        // A part counts only if strtol consumes all of it and the value lies in 0 to 9999; in "3b"
        // it stops at the b, giving 0.
        parts.push_back(part.empty() || *end || v < 0 || v > 9999 ? 0 : int(v));
    }
    auto at = [&](size_t i) { return i < parts.size() ? parts[i] : 0; };
    // "2.13.4" gives 200000 + 1300 + 4 = 201304, and "2.13" gives 201300.
    return at(0) * 100000 + at(1) * 100 + at(2);
}

std::string GameManager::ApplicationVersion() {
    return eng::Host::Device().appVersion();
}

void GameManager::CheckVersion() {
    const int version = VersionNumber(ApplicationVersion());
    // An unchanged version costs no write; any difference, even a lower number, is stamped and
    // saved at once.
    if (_SaveData->commonSaveData->Version() == version) return;
    _SaveData->commonSaveData->Version(version);
    _SaveData->Save();
}

void GameManager::FindGUICamera() {
    m_GUICamera = eng::GameObject::Find("GUICamera");
}

}  // namespace tarn
