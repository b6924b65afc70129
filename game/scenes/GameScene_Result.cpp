// The Game scene's end of every catch and of the outing: the landing panel's parts, the clock, the
// two end banners, the mission result signs, the catch list with its quit dialog and the tournament
// standings window; and the ways to stop in between: the pause and catch-log buttons, the in-game
// menu with its retry and retire questions, the outing's result panel, and the item icons.
#include <string>
#include <tuple>

#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/physics/Collider.h"
#include "engine/render/Light.h"
#include "engine/sprite/Sprite.h"
#include "engine/sprite/SpriteButton.h"
#include "engine/sprite/SpriteText.h"
#include "game/angler/PlayerManager.h"
#include "game/core/Utility.h"
#include "game/fish/FishInfoTbl.h"
#include "game/hud/CommonGUI.h"
#include "game/hud/FishLogGUI.h"
#include "game/hud/FishingEndGUI.h"
#include "game/hud/InGameGUIManager.h"
#include "game/hud/LandingGUI.h"
#include "game/hud/LevelUpGUI.h"
#include "game/hud/LogGUI.h"
#include "game/hud/PauseMenu.h"
#include "game/hud/TimeManage.h"
#include "game/hud/TimeUpAlphaAnime.h"
#include "game/language/AutoTextSetter.h"
#include "game/modes/TournamentEndNowRankGUI.h"
#include "game/outing/CastPointCamera.h"
#include "game/outing/OutingAssetPaths.h"
#include "game/outing/StageCameraManager.h"
#include "game/rivals/NPCManager.h"
#include "game/scenes/GameScene.h"
#include "game/scenes/GameScene_MissionEnd.h"
#include "game/scenes/GameScene_TournamentEnd.h"
#include "game/screen/NumberCounter.h"
#include "game/screen/ScaleBouncingAnimation.h"
#include "game/screen/SpriteAlphaBouncingAnimation.h"

namespace tarn {

namespace {
// The catch list and its question are drawn in front of the HUD and the result panel.
constexpr float kListZ = -3.0f;
// The in-game menu and the result panel, in front of the HUD and behind the list.
constexpr float kMenuZ = -2.5f;
// The questions' yes and no, below their text in the middle of the window.
constexpr float kQuestionButtonY = -80.0f;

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
    if (sprite) go->AddComponent<eng::Sprite>("Hud", sprite);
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

// A button of the panel: a completed press calls `method` on `target` by name.
eng::GameObject* Press(eng::GameObject* go, eng::GameObject* target, const char* method) {
    go->AddComponent<eng::SpriteButton>()->SetTarget(eng::SpriteButton::Event::Pressed, target, method);
    return go;
}

// The size badge bounces in at the landing: it sits at scale 1 in a holder that carries the
// screen's scale, so the landing's reset (1.5, alpha 0) and the bounce back to 1 read as authored.
eng::GameObject* SizeIcon(eng::Transform* root) {
    eng::GameObject* holder = Part("SizeIcon", root, true);
    Place(holder, 150, 150);
    const eng::Vector2 s = Utility::GetResolutionScale();
    holder->transform()->set_localScale({s.x, s.y, 1.0f});
    eng::GameObject* badge = Part("SizeSprite", holder->transform(), true);
    auto* sprite = badge->AddComponent<eng::Sprite>("Hud", "g_fishsize_middle");
    auto* bounce = badge->AddComponent<ScaleBouncingAnimation>();
    bounce->lastScale = {1.0f, 1.0f};
    bounce->scalingTime = LandingGUI::SizeIconBounceSeconds;
    bounce->easeType = eng::EaseType::easeOutBack;
    auto* fade = badge->AddComponent<SpriteAlphaBouncingAnimation>();
    fade->sprite = sprite;
    fade->lastAlpha = 1.0f;
    fade->scalingTime = LandingGUI::SizeIconBounceSeconds;
    return badge;
}

void BuildLanding(LandingGUI* landing) {
    eng::Transform* root = landing->GUI ? landing->GUI->transform() : landing->transform();
    eng::GameObject* self = landing->gameObject();
    // The panel pops open; the end of its animation hands the result on (startMissionClear). It
    // waits switched off until the panel opens.
    auto* animator = self->AddComponent<eng::Animator>();
    animator->set_runtimeAnimatorController(
        eng::AnimatorController::LoadController(OutingAssetPaths::ResultPanelController));
    animator->set_enabled(false);
    landing->mBackRectangle = Picture("BackRectangle", root, true, "g_landing_back", 0, 20);
    eng::GameObject* badge = SizeIcon(root);
    if (PlayerManager::IsCreateAlive())
        if (Player* player = PlayerManager::Instance()->Player()) player->m_SizeIcon = badge;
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
    landing->mNextButton =
        Press(Picture("NextButton", root, true, "button_next", 160, -120), self, "CastingReturn");
    landing->mShareButton =
        Press(Picture("ShareButton", root, false, "button_share", -160, -120), self, "TouchShareButton");
    landing->mShareLogo = Part("ShareLogo", root, false);
    landing->m_NewRecordIcon = Picture("NewRecordIcon", root, false, "g_new_record", 0, 210);
    for (int i = 0; i < 2; ++i) {
        landing->m_ReleaseFrame[size_t(i)] =
            Picture(i == 0 ? "ReleaseFrame0" : "ReleaseFrame1", root, false, "g_release_notice", 0, -190);
        landing->m_ReleaseText[size_t(i)] = Part(i == 0 ? "ReleaseText0" : "ReleaseText1", root, false);
    }
    // The level-up popup pops from its middle over the result; its OK closes it.
    eng::GameObject* levelUp = Part("LevelUpGUI", root, false);
    levelUp->transform()->set_localPosition({0.0f, 0.0f, -0.5f});
    Picture("LevelUpBack", levelUp->transform(), true, "g_levelup_back", 0, 20);
    Label("LevelText", levelUp->transform(), 0, -42, 32);
    eng::GameObject* ok =
        Press(Part("LevelUpOkButton", levelUp->transform(), true), self, "CloseLevelUpWindow");
    ok->AddComponent<eng::Sprite>("Common", "button_levelup_ok");
    Place(ok, 0, -95);
    ok->transform()->set_localScale({Utility::GetResolutionScale().x, Utility::GetResolutionScale().y, 1.0f});
    auto* popup = levelUp->AddComponent<LevelUpGUI>();
    auto* pop = levelUp->AddComponent<eng::Animator>();
    pop->set_runtimeAnimatorController(
        eng::AnimatorController::LoadController(OutingAssetPaths::LevelUpController));
    popup->mAnimator = pop;
    landing->mLevelUpGUI = levelUp;
    // The clock group of the common HUD, hidden while the catch is shared.
    if (CommonGUI* common = CommonGUI::Find()) landing->mTimeParent = common->m_TimeParent;
    auto* light = eng::GameObject::Create("LandingLight")->AddComponent<eng::Light>();
    light->set_type(eng::LightType::Directional);
    light->set_intensity(1.0f);
    light->set_enabled(false);
    landing->m_LightLanding = light;
    if (eng::GameObject* sun = eng::GameObject::Find("Directional Light"))
        landing->m_LightUnder = sun->GetComponent<eng::Light>();
    landing->m_FishInfoTbl = FishInfoTbl::Instance();
}
// A picture of the common set (the pause and result windows are drawn from their looks).
eng::GameObject* CommonPicture(const char* name, eng::Transform* parent, bool shown, const char* sprite,
                               float x, float y) {
    eng::GameObject* go = Picture(name, parent, shown, nullptr, x, y);
    go->AddComponent<eng::Sprite>("Common", sprite);
    return go;
}
// A button inside a scaled window: its design offset is scaled once, by the window.
eng::GameObject* WindowButton(const char* name, eng::Transform* window, const char* sprite, float x, float y,
                              eng::GameObject* target, const char* method, const char* set = "Common") {
    eng::GameObject* go = Press(Part(name, window, true), target, method);
    go->AddComponent<eng::Sprite>(set, sprite);
    go->transform()->set_localPosition({x, y, -0.1f});
    return go;
}

// The pause and catch-log buttons at the top of the boat and casting panels, the in-game menu with
// the pause menu's retry and retire windows, and the outing's result panel.
void BuildPauseMenu(InGameGUIManager* hud) {
    CommonGUI* common = CommonGUI::Find();
    if (eng::GameObject* group = hud->m_PauseButton.Get()) {
        Press(CommonPicture("PauseMenuButton", group->transform(), true, "button_pause", -235, 235),
              hud->gameObject(), "OpenPauseMenu");
        if (common)
            Press(CommonPicture("FishLogButton", group->transform(), true, "button_fishlog", -165, 235),
                  common->gameObject(), "OpenFishLog");
    }
    GameMenuGUI* menu = nullptr;
    ResultGUI* result = nullptr;
    for (const auto& panel : hud->guiArray) {
        if (GUIBase* p = panel.Get(); p && !menu) menu = p->gameObject()->GetComponent<GameMenuGUI>();
        if (GUIBase* p = panel.Get(); p && !result) result = p->gameObject()->GetComponent<ResultGUI>();
    }
    if (menu && menu->GUI) {
        eng::Transform* t = menu->GUI->transform();
        t->set_localPosition({0.0f, 0.0f, kMenuZ});
        eng::GameObject* board = CommonPicture("MainInfo", t, true, "g_pause_menu", 0, 0);
        eng::Transform* b = board->transform();
        auto* windows = board->AddComponent<PauseMenu>();
        hud->m_PauseMenu = windows;
        Part("Title", b, true)->AddComponent<eng::Sprite>("Common", "g_pause_title");
        b->Find("Title")->set_localPosition({0.0f, 130.0f, -0.1f});
        eng::GameObject* buttons = Part("MenuButtons", b, true);
        eng::Transform* bt = buttons->transform();
        WindowButton("ResumeButton", bt, "button_resume", 0, 55, hud->gameObject(), "ClosePauseMenu");
        hud->m_PauseRetryButton =
            WindowButton("RetryButton", bt, "button_retry", 0, -20, board, "OpenRetryWindow");
        WindowButton("RetireButton", bt, "button_retire", 0, -95, board, "OpenRetireWindow");
        menu->m_MenuButtons = buttons;
        menu->m_PauseMenu = windows;
        eng::GameObject* limit = Part("LimitInfo", b, true);
        limit->transform()->set_localPosition({0.0f, -145.0f, -0.1f});
        limit->AddComponent<eng::SpriteText>()->set_fontSize(22.0f);
        menu->mainInfo = board;
        menu->limitInfo = limit;
        // The windows' questions, each over the board with its yes and no.
        const auto window = [&](const char* name, const char* sprite, const char* yes, const char* no) {
            eng::GameObject* w = Part(name, b, false);
            w->transform()->set_localPosition({0.0f, 0.0f, -0.3f});
            w->AddComponent<eng::Sprite>("Common", sprite);
            WindowButton("YesButton", w->transform(), "button_yes", -100, kQuestionButtonY, hud->gameObject(),
                         yes, "Hud");
            WindowButton("NoButton", w->transform(), "button_no", 100, kQuestionButtonY, board, no, "Hud");
            return w;
        };
        windows->retryWindow = window("RetryWindow", "g_retry_confirm", "RetryOuting", "CloseRetryWindow");
        windows->retireWindow =
            window("RetireWindow", "g_retire_confirm", "RetireOuting", "CloseRetireWindow");
    }
    // While the menu is up the controls under it neither show nor take touches.
    if (common)
        hud->m_PauseHideGameObject.push_back(common->m_Button[int(CommonGUI::ButtonType::VirtualPad)]);
    if (StageCameraManager::IsCreateAlive())
        if (CastPointCamera* view = StageCameraManager::Instance()->getCastPointCamera())
            hud->m_PauseHideGameObject.push_back(view->gameObject());

    if (result && result->GUI) {
        eng::Transform* t = result->GUI->transform();
        t->set_localPosition({0.0f, 0.0f, kMenuZ});
        eng::GameObject* back = Picture("ResultBack", t, true, "g_landing_back", 0, 20);
        const auto counter = [&](const char* name, float x) {
            eng::GameObject* go = Part(name, back->transform(), true);
            go->transform()->set_localPosition({x, 40.0f, -0.1f});
            auto* c = go->AddComponent<NumberCounter>();
            c->baseSpriteName = "num_a_";
            for (int i = 0; i < 2; ++i) {
                eng::GameObject* digit = Part("Digit", go->transform(), true);
                digit->transform()->set_localPosition({float(28 * i), 0.0f, 0.0f});
                c->numbers.push_back(digit->AddComponent<eng::Sprite>("Common", "num_a_0"));
            }
            return c;
        };
        result->CoinNumber = counter("CoinNumber", -160);
        result->minutesNumber = counter("MinutesNumber", 20);
        result->seconsNumber = counter("SecondsNumber", 100);
        eng::GameObject* icon = Part("GuideIcon", back->transform(), true);
        icon->transform()->set_localPosition({-230.0f, 120.0f, -0.1f});
        result->guidIcon = icon->AddComponent<eng::Sprite>("Hud", "gude_veteran");
        result->guidIconName = {"gude_veteran", "gude_veteran"};
        WindowButton("NextButton", back->transform(), "button_next", 0, -120, result->gameObject(),
                     "NextScene", "Hud");
    }
}

}  // namespace

void GameScene::BuildResult(eng::Scene&) {
    InGameGUIManager* hud = InGameGUIManager::Instance();
    eng::Transform* root = hud->transform();
    LandingGUI* landing = eng::FindObjectOfType<LandingGUI>();
    if (landing) BuildLanding(landing);

    // The catch list and its quit question stand in front of the HUD and the result.
    eng::GameObject* list = Part("FishLogGUI", root, false);
    list->transform()->set_localPosition({0.0f, 0.0f, kListZ});
    auto* log = list->AddComponent<FishLogGUI>();
    log->m_BoatMoveGUI = eng::FindObjectOfType<BoatMoveGUI>();
    log->m_CastingGUI = eng::FindObjectOfType<CastingGUI>();
    if (StageCameraManager::IsCreateAlive())
        if (CastPointCamera* view = StageCameraManager::Instance()->getCastPointCamera())
            log->m_CastingCamera = view->gameObject();
    Picture("FishLogBack", list->transform(), true, "g_fishlog_back", 0, 0);
    // The rows sit 480 design pixels right of the content's left edge, from its top down.
    log->m_ScrollViewContent = Part("ScrollViewContent", list->transform(), true);
    Place(log->m_ScrollViewContent.Get(), -440, 190);
    eng::GameObject* quit = Part("LogGUI", root, true);
    quit->transform()->set_localPosition({0.0f, 0.0f, kListZ - 1.0f});
    auto* dialog = quit->AddComponent<LogGUI>();
    log->m_OkButton =
        Press(Picture("OkButton", list->transform(), false, "button_ok", 0, -190), list, "LoadMainMenu");
    log->m_QuitButton = Press(Picture("QuitButton", list->transform(), false, "button_quit", 160, -190), quit,
                              "OpenConfirmationDialog");
    log->m_BackButton = Press(Picture("BackButton", list->transform(), false, "button_back", -160, -190),
                              list, "CloseFishLog");
    for (int kind = 0; kind < 13; ++kind)
        log->m_FishIconImage.push_back("fish_icon_" + OutingAssetPaths::TwoDigits(kind));
    if (CommonGUI::IsCreateAlive()) {
        CommonGUI* common = CommonGUI::Instance();
        common->m_FishiLogGUI = log;
        // During play the list covers the pause buttons and the stick, which would still take touches.
        log->m_HideGameObject = {hud->m_PauseButton,
                                 common->m_Button[int(CommonGUI::ButtonType::VirtualPad)]};
    }
    // At the end of the outing the list covers the result and the fight's controls.
    for (const auto& panel : hud->guiArray)
        if (GUIBase* p = panel.Get(); p && !p->gameObject()->GetComponent<BoatMoveGUI>() &&
                                      !p->gameObject()->GetComponent<CastingGUI>())
            log->m_ResultHideGameObject.push_back(p->GUI);
    log->m_ResultHideGameObject.push_back(hud->mFightGUI);

    // The question over the list: yes leaves the outing (in a tournament through the weigh-in).
    eng::GameObject* question = Picture("ConfirmationDialog", quit->transform(), false, nullptr, 0, 0);
    question->AddComponent<eng::Sprite>("Common", "g_quit_confirm");
    dialog->m_ConfirmationDialog = question;
    for (const auto& [name, method, x] : {std::tuple{"YesButton", "MainMenuReturn", -100.0f},
                                          std::tuple{"NoButton", "CloseConfirmationDialog", 100.0f}}) {
        eng::GameObject* button = Press(Part(name, question->transform(), true), quit, method);
        button->AddComponent<eng::Sprite>("Hud", x < 0 ? "button_yes" : "button_no");
        // Inside the scaled question, so only the design offset is scaled again.
        button->transform()->set_localPosition({x, kQuestionButtonY, -0.1f});
        auto* box = button->AddComponent<eng::BoxCollider>();
        box->set_size({160.0f, 64.0f, 1.0f});
        dialog->m_QuitBoxCollider.push_back(box);
    }
    // The tournament's end rank window over the list.
    dialog->m_TournamentEndNowRankGUI = BuildTournamentEndRank(root, kListZ - 2.0f, log->gameObject());

    // The mission's result signs; each ends on the catch list, whose OK leaves the outing.
    const eng::Ref<FishLogGUI> logRef = log;
    const auto endLog = [logRef] {
        if (FishLogGUI* l = logRef.Get()) l->OpenFishLog(FishLogGUI::OpenType::LandingState);
    };
    const MissionEndScreens ends = BuildMissionEndScreens(root, kMenuZ, landing, endLog);
    eng::GameObject* clear = ends.clear;
    eng::GameObject* failed = ends.failed;
    if (landing) landing->mMissionClearGUI = clear;
    // The same sign when the cast limit or a rival's catch fails the mission.
    if (PlayerManager::IsCreateAlive())
        if (Player* player = PlayerManager::Instance()->Player()) player->mMissionFailed = failed;
    if (NPCManager::IsCreateAlive()) NPCManager::Instance()->mMissionFailed = failed;
    eng::GameObject* timeUp = Picture("TimeUpScreen", root, false, "g_time_up", 0, 60);
    auto* banner = timeUp->AddComponent<TimeUpAlphaAnime>();
    banner->mMissionClear = clear;
    banner->mMissionFailed = failed;
    banner->m_FishLogGUI = log;
    eng::GameObject* fishingEnd = Picture("FishingEndGUI", root, false, "g_fishing_end", 0, 60);
    fishingEnd->AddComponent<FishingEndGUI>()->m_FishLogGUI = log;

    BuildPauseMenu(hud);

    // The clock is the common HUD's; its time-up shows these banners.
    TimeManage* time = TimeManage::Find();
    if (!time) {
        eng::Log::Error("GameScene: the HUD has no clock; the outing cannot end by the time");
        return;
    }
    time->m_TimeUpScreen = timeUp;
    time->m_FishingEndGUI = fishingEnd;
}

}  // namespace tarn
