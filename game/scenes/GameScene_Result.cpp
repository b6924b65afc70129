// The Game scene's end of every catch and of the outing: the landing panel's parts, the clock, the
// two end banners, the mission result panels, the catch list with its quit dialog and the
// tournament standings window.
#include <string>

#include "engine/core/GameObject.h"
#include "engine/render/Light.h"
#include "game/fish/FishInfoTbl.h"
#include "game/hud/FishLogGUI.h"
#include "game/hud/FishingEndGUI.h"
#include "game/hud/InGameGUIManager.h"
#include "game/hud/LandingGUI.h"
#include "game/hud/LevelUpGUI.h"
#include "game/hud/LogGUI.h"
#include "game/hud/TimeManage.h"
#include "game/hud/TimeUpAlphaAnime.h"
#include "game/modes/MissionClearAnime.h"
#include "game/modes/MissionFailedGUIMove.h"
#include "game/modes/TournamentEndNowRankGUI.h"
#include "game/scenes/GameScene.h"

namespace tarn {

namespace {
eng::GameObject* Part(const char* name, eng::Transform* parent, bool shown) {
    eng::GameObject* go = eng::GameObject::Create(name, parent);
    go->SetActive(shown);
    return go;
}

void BuildLanding(LandingGUI* landing, eng::Transform* hud) {
    eng::Transform* root = landing->GUI ? landing->GUI->transform() : landing->transform();
    landing->mBackRectangle = Part("BackRectangle", root, true);
    landing->mNextButton = Part("NextButton", root, true);
    landing->mShareButton = Part("ShareButton", root, false);
    landing->mShareLogo = Part("ShareLogo", root, false);
    landing->m_NewRecordIcon = Part("NewRecordIcon", root, false);
    for (int i = 0; i < 2; ++i) {
        landing->m_ReleaseFrame[size_t(i)] = Part(i == 0 ? "ReleaseFrame0" : "ReleaseFrame1", root, false);
        landing->m_ReleaseText[size_t(i)] = Part(i == 0 ? "ReleaseText0" : "ReleaseText1", root, false);
    }
    eng::GameObject* levelUp = Part("LevelUpGUI", root, false);
    levelUp->AddComponent<LevelUpGUI>();
    landing->mLevelUpGUI = levelUp;
    eng::GameObject* clear = Part("MissionClearGUI", hud, false);
    clear->AddComponent<MissionClearAnime>();
    landing->mMissionClearGUI = clear;
    landing->mTimeParent = Part("TimeParent", hud, true);
    auto* light = eng::GameObject::Create("LandingLight")->AddComponent<eng::Light>();
    light->set_type(eng::LightType::Directional);
    light->set_intensity(1.0f);
    light->set_enabled(false);
    landing->m_LightLanding = light;
    if (eng::GameObject* sun = eng::GameObject::Find("Directional Light"))
        landing->m_LightUnder = sun->GetComponent<eng::Light>();
    landing->m_FishInfoTbl = FishInfoTbl::Instance();
}
}  // namespace

void GameScene::BuildResult(eng::Scene&) {
    InGameGUIManager* hud = InGameGUIManager::Instance();
    eng::Transform* root = hud->transform();
    LandingGUI* landing = eng::FindObjectOfType<LandingGUI>();
    if (landing) BuildLanding(landing, root);

    eng::GameObject* list = Part("FishLogGUI", root, false);
    auto* log = list->AddComponent<FishLogGUI>();
    log->m_BoatMoveGUI = eng::FindObjectOfType<BoatMoveGUI>();
    log->m_CastingGUI = eng::FindObjectOfType<CastingGUI>();
    log->m_ScrollViewContent = Part("ScrollViewContent", list->transform(), true);
    log->m_OkButton = Part("OkButton", list->transform(), false);
    log->m_QuitButton = Part("QuitButton", list->transform(), false);
    log->m_BackButton = Part("BackButton", list->transform(), false);
    for (int kind = 0; kind < 13; ++kind)
        log->m_FishIconImage.push_back("fish_icon_" + std::string(kind < 10 ? "0" : "") +
                                       std::to_string(kind));

    eng::GameObject* quit = Part("LogGUI", root, true);
    auto* dialog = quit->AddComponent<LogGUI>();
    dialog->m_ConfirmationDialog = Part("ConfirmationDialog", quit->transform(), false);
    auto* standings = Part("TournamentEndNowRankGUI", root, true)->AddComponent<TournamentEndNowRankGUI>();
    dialog->m_TournamentEndNowRankGUI = standings;

    eng::GameObject* failed = Part("MissionFailedGUI", root, false);
    failed->AddComponent<MissionFailedGUIMove>();
    eng::GameObject* timeUp = Part("TimeUpScreen", root, false);
    auto* banner = timeUp->AddComponent<TimeUpAlphaAnime>();
    banner->mMissionClear = landing ? landing->mMissionClearGUI.Get() : nullptr;
    banner->mMissionFailed = failed;
    banner->m_FishLogGUI = log;
    eng::GameObject* fishingEnd = Part("FishingEndGUI", root, false);
    fishingEnd->AddComponent<FishingEndGUI>()->m_FishLogGUI = log;

    eng::GameObject* clock = Part("TimeManage", root, true);
    auto* time = clock->AddComponent<TimeManage>();
    time->m_TimeEndManager = Part("TimeEndManager", clock->transform(), true)->AddComponent<TimeEndManager>();
    time->m_TimeUpScreen = timeUp;
    time->m_FishingEndGUI = fishingEnd;
    time->m_ItemIcon = Part("ItemIcon", root, true);
}

}  // namespace tarn
