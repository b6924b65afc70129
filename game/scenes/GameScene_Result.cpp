// The Game scene's end of every catch and of the outing: the landing panel's parts, the clock, the
// two end banners, the mission result panels, the catch list with its quit dialog and the
// tournament standings window.
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/render/Light.h"
#include "engine/sprite/Sprite.h"
#include "engine/sprite/SpriteText.h"
#include "game/core/Utility.h"
#include "game/fish/FishInfoTbl.h"
#include "game/hud/CommonGUI.h"
#include "game/hud/FishLogGUI.h"
#include "game/hud/FishingEndGUI.h"
#include "game/hud/InGameGUIManager.h"
#include "game/hud/LandingGUI.h"
#include "game/hud/LevelUpGUI.h"
#include "game/hud/LogGUI.h"
#include "game/hud/TimeManage.h"
#include "game/hud/TimeUpAlphaAnime.h"
#include "game/language/AutoTextSetter.h"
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

// The HUD is laid out on the 960 x 540 design screen from its middle and scaled to the screen.
void Place(eng::GameObject* go, float x, float y) {
    const eng::Vector2 s = Utility::GetResolutionScale();
    go->transform()->set_localPosition({x * s.x, y * s.y, 0.0f});
}
eng::GameObject* Picture(const char* name, eng::Transform* parent, bool shown, const char* sprite, float x,
                         float y) {
    eng::GameObject* go = Part(name, parent, shown);
    go->AddComponent<eng::Sprite>("Hud", sprite);
    Place(go, x, y);
    const eng::Vector2 s = Utility::GetResolutionScale();
    go->transform()->set_localScale({s.x, s.y, 1.0f});
    return go;
}
eng::GameObject* Label(const char* name, eng::Transform* parent, float x, float y, float size,
                       const eng::Color& colour = eng::Color::white()) {
    eng::GameObject* go = Part(name, parent, true);
    auto* text = go->AddComponent<eng::SpriteText>();
    text->set_fontSize(size * Utility::GetResolutionScale().y);
    text->set_color(colour);
    Place(go, x, y);
    return go;
}

void BuildLanding(LandingGUI* landing, eng::Transform* hud) {
    eng::Transform* root = landing->GUI ? landing->GUI->transform() : landing->transform();
    landing->mBackRectangle = Picture("BackRectangle", root, true, "g_landing_back", 0, 20);
    Picture("SizeSprite", root, true, "g_fishsize_middle", 150, 150);
    Label("FishName", root, -150, 150, 30)->AddComponent<AutoTextSetter>();
    Label("WeightNum", root, -40, 80, 48);
    Label("WeightUnit", root, 110, 80, 28);
    Label("Length", root, -40, 20, 40);
    Label("LengthUnit", root, 110, 20, 28);
    // The kind's picture beside the weight, the coin beside the reward.
    Picture("FishPicture", root, true, "fish_icon_00", -225, 50);
    Picture("CoinIcon", root, true, "icon_coin", -135, -40);
    Label("CoinNum", root, -60, -40, 32, eng::Color(1.0f, 0.85f, 0.2f, 1.0f));
    Label("Exp", root, 90, -40, 28, eng::Color(0.6f, 0.9f, 1.0f, 1.0f));
    landing->mNextButton = Picture("NextButton", root, true, "button_next", 160, -120);
    landing->mShareButton = Picture("ShareButton", root, false, "button_share", -160, -120);
    landing->mShareLogo = Part("ShareLogo", root, false);
    landing->m_NewRecordIcon = Picture("NewRecordIcon", root, false, "g_new_record", 0, 210);
    for (int i = 0; i < 2; ++i) {
        landing->m_ReleaseFrame[size_t(i)] =
            Picture(i == 0 ? "ReleaseFrame0" : "ReleaseFrame1", root, false, "g_release_notice", 0, -190);
        landing->m_ReleaseText[size_t(i)] = Part(i == 0 ? "ReleaseText0" : "ReleaseText1", root, false);
    }
    eng::GameObject* levelUp = Picture("LevelUpGUI", root, false, "g_levelup_back", 0, 20);
    levelUp->AddComponent<LevelUpGUI>();
    Label("LevelText", levelUp->transform(), 0, -40, 36);
    landing->mLevelUpGUI = levelUp;
    eng::GameObject* clear = Part("MissionClearGUI", hud, false);
    clear->AddComponent<MissionClearAnime>();
    landing->mMissionClearGUI = clear;
    // The clock group of the common HUD, hidden while the catch is shared.
    if (CommonGUI* common = eng::FindObjectOfType<CommonGUI>()) landing->mTimeParent = common->m_TimeParent;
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
    Picture("FishLogBack", list->transform(), true, "g_fishlog_back", 0, 0);
    // The rows sit 480 design pixels right of the content's left edge, from its top down.
    log->m_ScrollViewContent = Part("ScrollViewContent", list->transform(), true);
    Place(log->m_ScrollViewContent.Get(), -440, 190);
    log->m_OkButton = Picture("OkButton", list->transform(), false, "button_ok", 0, -190);
    log->m_QuitButton = Picture("QuitButton", list->transform(), false, "button_quit", 160, -190);
    log->m_BackButton = Picture("BackButton", list->transform(), false, "button_back", -160, -190);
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
    eng::GameObject* timeUp = Picture("TimeUpScreen", root, false, "g_time_up", 0, 60);
    auto* banner = timeUp->AddComponent<TimeUpAlphaAnime>();
    banner->mMissionClear = landing ? landing->mMissionClearGUI.Get() : nullptr;
    banner->mMissionFailed = failed;
    banner->m_FishLogGUI = log;
    eng::GameObject* fishingEnd = Picture("FishingEndGUI", root, false, "g_fishing_end", 0, 60);
    fishingEnd->AddComponent<FishingEndGUI>()->m_FishLogGUI = log;

    // The clock is the common HUD's; its time-up shows these banners.
    TimeManage* time = eng::FindObjectOfType<TimeManage>();
    if (!time) {
        eng::Log::Error("GameScene: the HUD has no clock; the outing cannot end by the time");
        return;
    }
    time->m_TimeUpScreen = timeUp;
    time->m_FishingEndGUI = fishingEnd;
    time->m_ItemIcon = Part("ItemIcon", root, true);
}

}  // namespace tarn
