// The first outing's lesson layer: the two text windows, the touch filter over the whole screen, the
// title, the instruction banner, the pointing arrows and finger, the skip button and its question,
// and the HUD parts of the outing that the lesson's steps show and hide.
#include <string>

#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/core/GameObject.h"
#include "engine/sprite/Sprite.h"
#include "engine/sprite/SpriteButton.h"
#include "engine/sprite/SpriteText.h"
#include "game/core/GameManager.h"
#include "game/core/Utility.h"
#include "game/fish/FishManager.h"
#include "game/hud/CastingGUI.h"
#include "game/hud/CommonGUI.h"
#include "game/hud/GuideWindowGUI.h"
#include "game/hud/HudScaleAnimation.h"
#include "game/hud/InGameGUIManager.h"
#include "game/language/AutoTextSetter.h"
#include "game/language/LanguageManager.h"
#include "game/outing/OutingAssetPaths.h"
#include "game/outing/SonarManager.h"
#include "game/scenes/GameScene.h"

namespace tarn {

namespace {
// Laid out on the 960 x 540 design screen from its middle, scaled to the screen. A part inside a
// scaled one (a window's text, the question's buttons) undoes its parent's scale, so that it is
// scaled once, as the parts on the layer are.
eng::Vector3 TutorialParentScale(eng::Transform* parent) {
    const eng::Vector3 p = parent ? parent->lossyScale() : eng::Vector3{1.0f, 1.0f, 1.0f};
    return {p.x != 0.0f ? p.x : 1.0f, p.y != 0.0f ? p.y : 1.0f, 1.0f};
}
eng::GameObject* TutorialPart(const char* name, eng::Transform* parent, float x, float y, float z,
                              const char* sprite, bool shown) {
    eng::GameObject* go = eng::GameObject::Create(name, parent);
    const eng::Vector2 s = Utility::GetResolutionScale();
    const eng::Vector3 p = TutorialParentScale(parent);
    go->transform()->set_localPosition({x * s.x / p.x, y * s.y / p.y, z});
    if (sprite) {
        go->AddComponent<eng::Sprite>("Hud", sprite);
        go->transform()->set_localScale({s.x / p.x, s.y / p.y, 1.0f});
    }
    go->SetActive(shown);
    return go;
}
eng::SpriteButton* TutorialButton(eng::GameObject* go, InGameGUIManager* hud, const char* method) {
    auto* button = go->AddComponent<eng::SpriteButton>();
    button->SetTarget(eng::SpriteButton::Event::Pressed, hud->gameObject(), method);
    return button;
}
AutoTextSetter* TutorialText(const char* name, eng::Transform* parent, float size) {
    eng::GameObject* go = eng::GameObject::Create(name, parent);
    const eng::Vector3 p = TutorialParentScale(parent);
    // Right of the guide's picture.
    go->transform()->set_localPosition({40.0f * Utility::GetResolutionScale().x / p.x, 0.0f, -0.1f});
    go->transform()->set_localScale({1.0f / p.x, 1.0f / p.y, 1.0f});
    auto* text = go->AddComponent<eng::SpriteText>();
    text->set_fontSize(size);
    text->set_anchor(eng::TextAnchor::MiddleCenter);
    auto* setter = go->AddComponent<AutoTextSetter>();
    setter->textFileName = InGameGUIManager::TutorialTextPath;
    setter->pageNum = 24;
    setter->isNotUnderBar = true;
    setter->isDual = true;
    return setter;
}
// The text windows: 760 of the picture's 820 design pixels wide, a little left of the middle.
constexpr float kTutorialWindowX = -60.0f;
void TutorialNarrow(eng::GameObject* window) {
    eng::Vector3 scale = window->transform()->localScale();
    scale.x *= 760.0f / 820.0f;
    window->transform()->set_localScale(scale);
}
// Any object under the roots, shown or not: most of the HUD waits in hidden panels.
eng::GameObject* TutorialFind(eng::Transform* root, const std::string& name) {
    if (!root) return nullptr;
    if (root->gameObject()->name() == name) return root->gameObject();
    for (int i = 0; i < root->childCount(); ++i)
        if (eng::GameObject* found = TutorialFind(root->GetChild(i), name)) return found;
    return nullptr;
}
}  // namespace

void GameScene::BuildTutorial() {
    // The scene's guide manager, for the animation events and buttons that call it.
    eng::GameObject::Create("GuideManager")->AddComponent<GuideManager>();
    if (GameManager::Instance()->GameStatus() != GameManager::GameStatusNum::Tutorial) return;
    InGameGUIManager* hud = InGameGUIManager::Instance();
    eng::Transform* root = hud->transform();
    eng::GameObject* boatHud = eng::GameObject::Find("BoatHud");
    auto find = [&](const char* name) {
        eng::GameObject* go = TutorialFind(root, name);
        return go ? go : TutorialFind(boatHud ? boatHud->transform() : nullptr, name);
    };

    // The lesson's own layer, drawn in front of the HUD.
    eng::GameObject* layer = eng::GameObject::Create("TutorialGUI", root);
    layer->transform()->set_localPosition({0.0f, 0.0f, -5.0f});
    eng::Transform* t = layer->transform();
    // The filter catches every tap: it is a button as large as the screen.
    hud->mTouchFilter = TutorialPart("TouchFilter", t, 0, 0, 0.5f, "tu_filter", false);
    hud->mTouchFilter->transform()->set_localScale({20.0f, 12.0f, 1.0f});
    TutorialButton(hud->mTouchFilter.Get(), hud, "TouchFilter");
    const float textSize = 19.0f * Utility::GetResolutionScale().y;
    // The windows leave the right edge to the skip button, which stands beside the upper one.
    hud->mTextUpWindow = TutorialPart("TextUpWindow", t, kTutorialWindowX,
                                      InGameGUIManager::TutorialWindowHighY, 0, "tu_window", false);
    TutorialNarrow(hud->mTextUpWindow.Get());
    hud->mTutorialUpText = TutorialText("TutorialUpText", hud->mTextUpWindow->transform(), textSize);
    hud->mUpTextFishIcon =
        TutorialPart("UpTextFishIcon", hud->mTextUpWindow->transform(), -360, 0, -0.1f, "gude_veteran", true);
    hud->mTextUnderWindow = TutorialPart("TextUnderWindow", t, kTutorialWindowX,
                                         InGameGUIManager::TutorialWindowLowY, 0, "tu_window", false);
    TutorialNarrow(hud->mTextUnderWindow.Get());
    hud->mTutorialUnderText = TutorialText("TutorialUnderText", hud->mTextUnderWindow->transform(), textSize);
    hud->mUnderTextFishIcon = TutorialPart("UnderTextFishIcon", hud->mTextUnderWindow->transform(), -360, 0,
                                           -0.1f, "gude_veteran", true);
    // Right of the middle, between the fight's gauges in the upper left and the skip button, with
    // room beside the hook gauge for the arrow that points at it.
    hud->mTitleFream = TutorialPart("TitleFream", t, 162, 235, 0, nullptr, false);
    // The titles are pictures of the common set: the lesson's first part until a step names another.
    hud->mTitle = TutorialPart("Title", hud->mTitleFream->transform(), 0, 0, 0, nullptr, false);
    hud->mTitle->AddComponent<eng::Sprite>(
        "Common", LanguageManager::Instance().IsJapanese() ? "tu_title_01_jp" : "tu_title_01_en");
    // Smaller than drawn, to fit between them.
    hud->mTitle->transform()->set_localScale(
        {0.62f * Utility::GetResolutionScale().x, 0.62f * Utility::GetResolutionScale().y, 1.0f});
    hud->mTitleSprite = hud->mTitle->GetComponent<eng::Sprite>();
    // Below the title, which shows with it, and clear of the fight's gauges in the upper left.
    hud->mInstructionFream = TutorialPart("InstructionFream", t, 0, 135, 0, "tu_instruction_frame", false);
    hud->mInstructionText = TutorialText("InstructionText", hud->mInstructionFream->transform(), textSize);
    // The arrows' places are counted from the screen's lower-left corner.
    eng::GameObject* arrows = TutorialPart("ArrowRoot", t, -480, -270, -0.2f, nullptr, true);
    for (int i = 0; i < 2; ++i) {
        eng::GameObject* parent =
            TutorialPart(i ? "ArrowParent1" : "ArrowParent0", arrows->transform(), 0, 0, 0, nullptr, true);
        // The parent is placed at the step's point; its animator bounces the arrow ("Arrow") there.
        parent->AddComponent<eng::Animator>()->set_runtimeAnimatorController(
            eng::AnimatorController::LoadController(OutingAssetPaths::TutorialArrowController));
        eng::GameObject* arrow = TutorialPart("Arrow", parent->transform(), 0, 0, 0, "tu_arrow", false);
        (i ? hud->ArrowParent1 : hud->ArrowParent0) = parent;
        (i ? hud->mArrow1 : hud->mArrow0) = arrow;
    }
    hud->mFingerIcon = TutorialPart("FingerIcon", root, 0, 0, -5.3f, "tu_finger", false);
    hud->mSkipButton = TutorialPart("SkipButton", t, 400, 236, -0.3f, "button_skip", true);
    TutorialButton(hud->mSkipButton.Get(), hud, "SkipTutorial");
    hud->mSkipConfirmationGUI = TutorialPart("SkipConfirmationGUI", t, 0, 0, -0.6f, "tu_skip_confirm", false);
    TutorialButton(TutorialPart("YesButton", hud->mSkipConfirmationGUI->transform(), -100, -60, -0.1f,
                                "button_yes", true),
                   hud, "TouchYesButton");
    TutorialButton(
        TutorialPart("NoButton", hud->mSkipConfirmationGUI->transform(), 100, -60, -0.1f, "button_no", true),
        hud, "TouchNoButton");

    // The outing's HUD parts the steps switch.
    hud->mVirtualPad = find("VirtualPad");
    hud->mPauseButton = hud->m_PauseButton;
    hud->mFishingButton = find("StandUpButton");
    hud->mCastingButton = find("CastButton");
    hud->mMinMap = find("MiniMap");
    if (FishManager::IsAlive())
        if (auto* sonar = FishManager::Instance()->m_SonarGUI.Get()) hud->mSonar = sonar->gameObject();
    hud->mItemButton = find("ItemButton");
    hud->mCastingItemButton = find("CastingItemButton");
    hud->mBackBoatButton = find("SitDownButton");
    hud->mTime = find("TimeManage");
    hud->mBackCastingButton = find("BackCastingButton");
    hud->mActionButton = find("ActionButtonGUI");
    hud->mAppealFream = find("AppealGauge");
    hud->mTwitchButton = find("ActionButton1");
    eng::GameObject* reel = find("ReelButton");
    hud->mReelButton = reel;
    hud->mReelRotation = reel;
    hud->mReelButtonEmission = find("ReelEmission");
    if (eng::GameObject* life = find("FishLifeGauge")) {
        hud->mFishLifeGaugeFrame = life;
        hud->mFishLifeGauge = TutorialFind(life->transform(), "Bar");
        hud->mFishLifeGaugeIcon = TutorialFind(life->transform(), "Icon");
        // The gauge scales in when the lesson shows it; the reel step waits for the end of that.
        life->AddComponent<eng::Animator>()->set_runtimeAnimatorController(
            eng::AnimatorController::LoadController(OutingAssetPaths::HudScaleController));
        life->AddComponent<HudScaleAnimation>();
    }
    if (eng::GameObject* tension = find("TensionGauge")) {
        hud->mTensionGaugeFream = tension;
        hud->mTensionGauge = TutorialFind(tension->transform(), "Bar");
        hud->mTensionGaugeHook = TutorialFind(tension->transform(), "HookAnimation");
    }
    hud->mRodButton = find("RodButtonGUI");
    hud->mEvaluation = find("Evaluation");
    // The casting panel's lesson layer: hidden while the lure flies, shown again at the splash.
    eng::GameObject* castingLayer = TutorialPart("CastingTutorialGUI", t, 0, 0, 0, nullptr, true);
    hud->m_TutorialGUI = castingLayer;
    for (const auto& panel : hud->guiArray)
        if (auto* casting = dynamic_cast<CastingGUI*>(panel.Get())) casting->m_TutorialGUI = castingLayer;
    // The catch panel's animation (built with the panel) ends in the landing the lesson waits for.
    if (eng::GameObject* landing = find("LandingGUIRoot")) {
        hud->mCoinNum = TutorialFind(landing->transform(), "CoinNum");
        hud->mExpNum = TutorialFind(landing->transform(), "Exp");
        hud->mNextButton = TutorialFind(landing->transform(), "NextButton");
    }
}

}  // namespace tarn
