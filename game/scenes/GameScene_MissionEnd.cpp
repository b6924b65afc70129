/*
 * Assembles the object trees of the clear and failed screens and fills the start banner on objects
 * the HUD already owns. The builders attach the animations and the component that runs each
 * screen, then hand over the references it needs. Control comes back by name: each button, and
 * each animation that reports its end, gets a target object and a method name as text, so renaming
 * such a method means changing the string here too. EndKit adds to the shared kit the scaled
 * holders, the depths and the dimming filter. The two end screens begin hidden.
 */
#include "game/scenes/GameScene_MissionEnd.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/sprite/Sprite.h"
#include "engine/sprite/SpriteButton.h"
#include "engine/sprite/SpriteText.h"
#include "game/core/Utility.h"
#include "game/core/types/Tarn3Define.h"
#include "game/hud/CommonGUI.h"
#include "game/hud/InGameGUIManager.h"
#include "game/hud/LandingGUI.h"
#include "game/language/AutoTextSetter.h"
#include "game/language/LanguageManager.h"
#include "game/modes/MissionClearAnime.h"
#include "game/modes/MissionFailedGUIMove.h"
#include "game/modes/missions/MissionStartGUI.h"
#include "game/scenes/GameScene_MissionKit.h"
#include "game/screen/AutoScalePosition.h"
#include "game/screen/FallBouncingAnimation.h"
#include "game/screen/RotationBouncingAnimation.h"
#include "game/screen/ScaleBouncingAnimation.h"
#include "game/screen/SpriteAlphaBouncingAnimation.h"

namespace tarn {

namespace {
// The filter lies just behind the screen it dims, in front of the HUD.
constexpr float kFilterBehind = 0.1f;
// The clear's title and stars, the bonus under them and the buttons at the foot, on the 960 x 540
// design screen from its middle.
constexpr float kTitleY = 110.0f;
// Shared by the clear's stars and the share's copies, so both rows lie at the same place.
constexpr float kStarY = 10.0f;
constexpr float kStarGap = 100.0f;
// The design screen's bottom edge is at -270, so the buttons' centres stand 80 above it.
constexpr float kButtonY = -190.0f;
// The failed banner falls from above the screen and bounces to rest.
constexpr float kFailedStartY = 420.0f;
// The design screen's top edge is at 270, so the start height of 420 is 150 above it. The fall in
// BuildFailed passes this height by 20, rises 25 over it and then settles.
constexpr float kFailedRestY = 60.0f;

// Builds on MissionKit's Node and Text and on its screen scale `s`. Node gives everything one
// depth, while the end screens need layers, hence the variants here that take a `z`.
struct EndKit : MissionKit {
    // A node at a depth of its own.
    eng::GameObject* NodeAt(const std::string& name, eng::Transform* parent, float x, float y, float z,
                            bool shown = true) const {
        eng::GameObject* go = Node(name, parent, x, y, shown);
        // Replaces the whole position Node has set, so x and y are worked out again from design
        // units and not scaled twice. Depth is left unscaled.
        go->transform()->set_localPosition({x * s.x, y * s.y, z});
        return go;
    }
    // A holder that carries the screen's scale, with the picture at scale 1 inside it: the clear's
    // own animations scale and turn the picture as authored.
    eng::Sprite* Held(const std::string& name, eng::Transform* parent, float x, float y, const char* set,
                      const std::string& sprite, float z = -0.1f) const {
        // The result is the picture, not the holder. A caller that wants to place or hide the
        // whole piece must go through the picture's parent.
        eng::GameObject* holder = NodeAt(name + "Holder", parent, x, y, z);
        holder->transform()->set_localScale({s.x, s.y, 1.0f});
        // Created directly rather than through Node, so the picture sits exactly at the holder's
        // origin with no further offset or depth.
        eng::GameObject* go = eng::GameObject::Create(name, holder->transform());
        return go->AddComponent<eng::Sprite>(set, sprite);
    }
    eng::GameObject* HeldButton(const std::string& name, eng::Transform* parent, float x, float y,
                                const std::string& sprite, eng::GameObject* target,
                                const char* method) const {
        eng::Sprite* picture = Held(name, parent, x, y, "Hud", sprite);
        eng::GameObject* holder = picture->transform()->parent()->gameObject();
        // The box is in the picture's local units and the holder's scale enlarges it, so the touch
        // area keeps fitting the picture on any screen.
        picture->gameObject()->AddComponent<eng::BoxCollider>()->set_size({160, 64, 1});
        picture->gameObject()->AddComponent<eng::SpriteButton>()->SetTarget(eng::SpriteButton::Event::Pressed,
                                                                            target, method);
        // Unlike Held, this returns the holder, so showing or hiding the result takes the picture,
        // its collider and its press handler together.
        return holder;
    }
    // The full-screen dimming filter, hidden until its screen shows it; it takes the touches that
    // would reach the HUD under it.
    eng::GameObject* Filter(const std::string& name, eng::Transform* root, float z) const {
        // A larger z lies farther back: a screen at -3 gets its filter at -2.9.
        eng::GameObject* go = NodeAt(name, root, 0, 0, z + kFilterBehind, false);
        auto* sprite = go->AddComponent<eng::Sprite>("Common", "g_mission_filter");
        eng::Color c = eng::Color::black();
        // Fully transparent at first, so activating the object does not dim anything until its
        // alpha is raised.
        c.a = 0;
        sprite->set_color(c);
        // This node carries no screen scale, so the size is in screen units. 4000 covers the 960
        // wide design screen up to a scale of about 4.1.
        go->AddComponent<eng::BoxCollider>()->set_size({4000, 4000, 1});
        return go;
    }
};

// The language is read when the label is built; text set from the result does not follow a later
// change of language.
std::string SayEnd(const char* jp, const char* en) {
    return LanguageManager::Instance().IsJapanese() ? jp : en;
}

// Builds the clear screen and returns its hidden root, which carries the MissionClearAnime that
// the buttons and animations below report to.
eng::GameObject* BuildClear(const EndKit& kit, eng::Transform* root, float z, LandingGUI* landing,
                            const std::function<void()>& openFishLog) {
    // The filter is a sibling of the screen and not its child, so hiding one leaves the other as
    // it is. The component holds the reference it needs to handle both.
    eng::GameObject* filter = kit.Filter("MissionClearFilter", root, z);
    eng::GameObject* go = kit.NodeAt("MissionClearGUI", root, 0, 0, z, false);
    auto* clear = go->AddComponent<MissionClearAnime>();
    eng::Transform* t = go->transform();
    clear->filter = filter;
    clear->OpenFishLog = openFishLog;
    // Prefers the landing panel's own GUI object and falls back to the object the component sits
    // on. With no landing given, the field stays unset.
    if (landing) clear->m_LandingGUI = landing->GUI.Get() ? landing->GUI.Get() : landing->gameObject();

    eng::Sprite* title = kit.Held("Title", t, 0, kTitleY, "Common", "g_mission_clear");
    clear->mMissionClear = title;
    auto* grow = title->gameObject()->AddComponent<ScaleBouncingAnimation>();
    // Relative to the holder, which already carries the screen scale; using the kit's scale here
    // would apply it twice.
    grow->lastScale = {1.0f, 1.0f};
    grow->scalingTime = 0.4f;
    grow->easeType = eng::EaseType::easeOutBack;
    grow->targetObject = go;
    grow->methodName = "ScaleAnimeEnd";
    auto* appear = title->gameObject()->AddComponent<SpriteAlphaBouncingAnimation>();
    appear->sprite = title;
    appear->lastAlpha = 1.0f;
    // Shorter than the 0.4 of the growth and given no target, so the title reports its end once,
    // through the growth.
    appear->scalingTime = 0.3f;

    // One name for each star, so the screen can tell which spin has ended. The array is indexed up
    // to starNum, so it needs an entry for every star.
    static constexpr const char* kSpinEnd[3] = {"StarRotationChange00", "StarRotationChange01",
                                                "StarRotationChange02"};
    for (int k = 0; k < MissionClearAnime::starNum; ++k) {
        // For k = 0, 1, 2 this gives x = -100, 0, 100. The subtracted 1 centres a row of three and
        // would have to change with the number of stars.
        eng::Sprite* star = kit.Held("Star" + std::to_string(k), t, (float(k) - 1.0f) * kStarGap, kStarY,
                                     "Common", "e_star_off");
        star->transform()->set_localScale({1.8f, 1.8f, 1.0f});
        // The spin turns the star itself; the screen shows and hides its holder.
        auto* spin = star->gameObject()->AddComponent<RotationBouncingAnimation>();
        // The turn is about the vertical axis, so the star flips like a coin instead of wheeling
        // in the plane of the screen.
        spin->rotationVector = {0, MissionClearAnime::startRotationVectorY, 0};
        spin->rotationTime = MissionClearAnime::startRotationTime;
        spin->targetObject = go;
        spin->methodName = kSpinEnd[k];
        clear->mMissionStar[size_t(k)] = star->gameObject();
    }

    // The first clear's coins.
    eng::SpriteText* bonusLabel =
        kit.Text("FastClearBonusLabel", t, 0, -45, 22, SayEnd("初クリアボーナス", "First clear bonus"));
    // Node scales positions but not the node itself, so the children under it can still be laid
    // out in design units.
    eng::GameObject* bonus = kit.Node("FastClearBonus", t, 0, 0);
    eng::Sprite* coin = kit.Held("Coin", bonus->transform(), -50, -76, "Hud", "icon_coin");
    // The label hangs from the screen and the coin row from its own node, so both are listed to be
    // shown or hidden as one.
    clear->mFastClearBonus = {bonusLabel->gameObject(), bonus};
    // Created without text; the number has to be filled in when the bonus is known.
    clear->mCoinNum = kit.Text("CoinNum", bonus->transform(), 20, -76, 30);
    (void)coin;

    // What the share's screenshot shows instead: the clear with its stars and the game's name.
    eng::GameObject* share = kit.NodeAt("ShareMissionClear", t, 0, 0, -0.2f, false);
    clear->mShareMissionClear = share;
    kit.Held("ShareTitle", share->transform(), 0, kTitleY, "Common", "g_mission_clear");
    for (int k = 0; k < MissionClearAnime::starNum; ++k) {
        // The depth of -0.2 puts these in front of the ordinary stars, which stand at the same x
        // and y at -0.1.
        eng::Sprite* star = kit.Held("ShareStar" + std::to_string(k), t, (float(k) - 1.0f) * kStarGap, kStarY,
                                     "Common", "e_star_off", -0.2f);
        star->transform()->set_localScale({1.8f, 1.8f, 1.0f});
        clear->mShareMissionClearStar[size_t(k)] = star;
    }
    // Held returns the picture, so the step up to its parent stores the holder, as with the two
    // buttons below.
    clear->mShareLogo =
        kit.Held("ShareLogo", t, 0, -120, "Menu", "share_logo")->transform()->parent()->gameObject();

    clear->mShareButton =
        kit.HeldButton("ShareButton", t, 112, kButtonY, "button_share", go, "TouchShareButton");
    clear->mOkButton = kit.HeldButton("OkButton", t, Tarn3Define::MissionClearOkButtonPos, kButtonY,
                                      "button_ok", go, "TouchOkButton");
    // When no CommonGUI is alive the time parent stays unset, rather than being fetched through
    // Instance().
    if (CommonGUI::IsCreateAlive()) clear->mTimeParent = CommonGUI::Instance()->m_TimeParent;
    return go;
}

// Follows the clear's pattern of a hidden screen with a sibling filter, but its single banner is
// moved by two animations in turn: the fall, then a turn on the spot.
eng::GameObject* BuildFailed(const EndKit& kit, eng::Transform* root, float z,
                             const std::function<void()>& openFishLog) {
    eng::GameObject* filter = kit.Filter("MissionFailedFilter", root, z);
    eng::GameObject* go = kit.NodeAt("MissionFailedGUI", root, 0, 0, z, false);
    auto* failed = go->AddComponent<MissionFailedGUIMove>();
    failed->filter = filter;
    failed->OpenFishLog = openFishLog;
    // The banner starts above the screen in design units; its own scaler puts it on this screen.
    eng::GameObject* banner = eng::GameObject::Create("Banner", go->transform());
    banner->transform()->set_localPosition({0, kFailedStartY, -0.1f});
    banner->transform()->set_localScale({kit.s.x, kit.s.y, 1.0f});
    banner->AddComponent<eng::Sprite>("Common", "g_mission_failed");
    failed->mAutoScalePosStart = banner->AddComponent<AutoScalePosition>();
    auto* fall = banner->AddComponent<FallBouncingAnimation>();
    // From 420 the banner drops to 40, springs up to 85 and rests at 60. Each target pairs with
    // the move time at the same index, 0.72 in total, so both lists must keep the same length.
    fall->targetPositions = {{0, kFailedRestY - 20}, {0, kFailedRestY + 25}, {0, kFailedRestY}};
    fall->moveTimes = {0.45f, 0.15f, 0.12f};
    fall->easeType = eng::EaseType::easeInQuad;
    fall->targetObject = go;
    // The fall's end calls StartRotation on the screen's root, and the turn below reports to the
    // same object through EndRotation.
    fall->methodName = "StartRotation";
    failed->mFallBouncingAnimeStart = fall;
    auto* turn = banner->AddComponent<RotationBouncingAnimation>();
    // A full turn about the horizontal axis, so the banner ends facing the way it began.
    turn->rotationVector = {360, 0, 0};
    turn->rotationTime = 0.5f;
    turn->easeType = eng::EaseType::easeOutQuad;
    turn->targetObject = go;
    turn->methodName = "EndRotation";
    failed->mFallBouncingAnimeRotation = turn;
    failed->mInScreenWaitTime = 1.2f;
    return go;
}
}  // namespace

MissionEndScreens BuildMissionEndScreens(eng::Transform* root, float z, LandingGUI* landing,
                                         const std::function<void()>& openFishLog) {
    // One kit serves both screens, so they share the loaded sprite sets and a single reading of
    // the screen scale.
    const EndKit kit;
    // The order follows the fields of MissionEndScreens: clear first, then failed.
    return {BuildClear(kit, root, z, landing, openFishLog), BuildFailed(kit, root, z, openFishLog)};
}

void BuildMissionStartBanner(InGameGUIManager* hud) {
    eng::GameObject* filterGo = hud->m_MissionStartFilter.Get();
    eng::GameObject* go = hud->m_MissionStartGUI.Get();
    // Both objects are needed; if either is missing, nothing is added to the other.
    if (!filterGo || !go) return;
    const EndKit kit;
    filterGo->transform()->set_localPosition({0, 0, -2.0f});
    auto* dim = filterGo->AddComponent<eng::Sprite>("Common", "g_mission_filter");
    eng::Color c = eng::Color::black();
    // Starts at its dimmed strength, unlike the end screens' filters, which begin transparent. It
    // also gets no collider here, so it does not itself catch touches.
    c.a = Tarn3Define::FilterAlphaRate;
    dim->set_color(c);
    go->transform()->set_localPosition({0, 0, -2.1f});
    auto* banner = go->AddComponent<MissionStartGUI>();
    banner->m_MissionFilter = filterGo;
    eng::Sprite* panel = kit.Held("Panel", go->transform(), 0, 40, "Menu", "mission_info_panel");
    eng::Sprite* title = kit.Held("Title", go->transform(), 0, 130, "Common", "g_mission_start");
    // The banner grows in, then its pictures fade; the last fade ends it.
    eng::GameObject* titleHolder = title->transform()->parent()->gameObject();
    // The growth acts on the title's holder, which also carries the screen scale, so both ends
    // include it: at a scale of 2 it runs from 0.4 to 2. The panel has a holder of its own and
    // does not grow.
    titleHolder->transform()->set_localScale({0.2f * kit.s.x, 0.2f * kit.s.y, 1.0f});
    auto* grow = titleHolder->AddComponent<ScaleBouncingAnimation>();
    grow->lastScale = {kit.s.x, kit.s.y};
    grow->scalingTime = 0.4f;
    grow->easeType = eng::EaseType::easeOutBack;
    grow->beginningStart = true;
    grow->targetObject = go;
    grow->methodName = "MissionStartScaleBouncingComp";
    int n = 0;
    for (eng::Sprite* picture : {panel, title}) {
        auto* fade = picture->gameObject()->AddComponent<SpriteAlphaBouncingAnimation>();
        fade->sprite = picture;
        fade->lastAlpha = 0.0f;
        fade->scalingTime = 0.5f;
        // Both fades last equally long, and the second picture alone carries the callback, so the
        // end is reported once. A picture added to the list would need this count raised to match.
        if (++n == 2) {
            fade->targetObject = go;
            fade->methodName = "AlphaBouncingComp";
        }
        banner->m_MissionStartAlphaBouncing.push_back(fade);
    }
    eng::SpriteText* text = kit.Text("Description", go->transform(), 0, 40, 24);
    // Node leaves the text at -0.1, level with the panel; the shift brings it to -0.3, in front of
    // it.
    text->transform()->set_localPosition(text->transform()->localPosition() + eng::Vector3{0, 0, -0.2f});
    banner->m_DescriptionText = text->gameObject()->AddComponent<AutoTextSetter>();
}

}  // namespace tarn
