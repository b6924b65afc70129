// The fishing scene's retrieve and fight HUD: the common HUD with the line meter, the rod buttons and
// the reel, the tension and life gauges, the reeling-area frame, the appeal gauge and the retrieve
// stick, laid out on the 2D camera (one unit a pixel, the origin at the screen's centre).
#include <memory>
#include <string>
#include <tuple>
#include <utility>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/sprite/Sprite.h"
#include "engine/sprite/SpriteButton.h"
#include "engine/sprite/SpriteCollection.h"
#include "engine/sprite/SpriteText.h"
#include "game/angler/PlayerManager.h"
#include "game/fish/HitBoxCollision.h"
#include "game/fish/ReelRotation.h"
#include "game/fish/RodUpCollision.h"
#include "game/hud/AnalogKey.h"
#include "game/hud/AppealGauge.h"
#include "game/hud/CommonGUI.h"
#include "game/hud/FishLifeGauge.h"
#include "game/hud/HitBoxFrameGUI.h"
#include "game/hud/InGameGUIManager.h"
#include "game/hud/RetrieveGUI.h"
#include "game/hud/RodButtonGUI.h"
#include "game/hud/TensionGauge.h"
#include "game/hud/TimeManage.h"
#include "game/language/LanguageManager.h"
#include "game/outing/CameraPad.h"
#include "game/outing/CastPointCamera.h"
#include "game/outing/FightCamera.h"
#include "game/outing/OutingAssetPaths.h"
#include "game/outing/StageCameraManager.h"
#include "game/scenes/GameScene.h"
#include "game/scenes/HudPlacement.h"
#include "game/screen/NumberCounter.h"
#include "game/screen/ScaleBouncingAnimation.h"
#include "game/screen/SpriteAlphaBouncingAnimation.h"
#include "game/screen/TouchBlocker.h"
#include "game/shop/CoinShortage.h"

namespace tarn {

namespace {

// Half the tuned screen: the layout keeps to its corners and the screen's scaling moves them.
constexpr float HalfW() {
    return HudPlacement::TunedHalfWidth;
}
constexpr float HalfH() {
    return HudPlacement::TunedHalfHeight;
}

// The fight gauges' centre from the left edge: the life gauge's fish icon (150 px to the left of it)
// clears the sonar, which reaches 250 px in.
constexpr float kGaugeX = 430.0f;
// The rod-up trigger in the underwater fight view's space: the grid's bottom row (1.2 m below its
// middle) across its three blocks and three layers (4 to 7 m out).
constexpr eng::Vector3 kRodUpZoneCentre{0.0f, -1.2f, 5.5f};
constexpr eng::Vector3 kRodUpZoneSize{6.0f, 0.9f, 4.5f};
// The retrieve stick's size against its art.
constexpr float kRetrieveStickScale = 0.8f;
// The camera pad's place and its size against the sticks'.
constexpr eng::Vector3 kCameraPadAt{-380.0f, -30.0f, 0.0f};
constexpr float kCameraPadScale = 0.45f;
// The clock's place, and the end time's place and size beside it.
constexpr eng::Vector3 kClockAt{200.0f, 322.0f, 0.0f};
constexpr eng::Vector3 kEndTimeAt{125.0f, -6.0f, 0.0f};
constexpr float kEndTimeScale = 0.6f;
// The grade's pop and fade after a graded tap or jump press.
constexpr float kGradePopSeconds = 0.25f;
// The grade's size after its pop: large enough to read in the middle of the fight at a glance.
constexpr float kGradeScale = 1.4f;
constexpr float kGradeFadeSeconds = 1.2f;
// The drawn size of the second view's frame sprite, scaled to the view's rectangle.
constexpr eng::Vector2 kSecondViewFrameSize{270.0f, 174.0f};

struct HudKit {
    std::shared_ptr<const eng::SpriteCollection> atlas =
        eng::SpriteCollection::Load(OutingAssetPaths::HudSpriteCollection);
    // The digits, units and grades live in the common collection.
    std::shared_ptr<const eng::SpriteCollection> common = eng::SpriteCollection::Load("Common");

    // A sprite at a tuned place, drawn at the tuned size once the screen's scaling has run.
    eng::Sprite* Sprite(const std::string& name, eng::Transform* parent, eng::Vector3 at,
                        const char* sprite) const {
        eng::GameObject* go = HudPlacement::Create(name, parent, at);
        auto* s = go->AddComponent<eng::Sprite>();
        const bool inAtlas = atlas && atlas->GetSpriteIdByName(sprite) >= 0;
        if (const auto& set = inAtlas ? atlas : common) s->SetSprite(set, sprite);
        HudPlacement::DesignSize(s);
        return s;
    }
    // A sprite placed in screen pixels, outside the tuned layout's scaling.
    eng::Sprite* ScreenSprite(const std::string& name, eng::Transform* parent, eng::Vector3 at,
                              const char* sprite) const {
        eng::GameObject* go = eng::GameObject::Create(name, parent);
        go->transform()->set_localPosition(at);
        auto* s = go->AddComponent<eng::Sprite>();
        const bool inAtlas = atlas && atlas->GetSpriteIdByName(sprite) >= 0;
        if (const auto& set = inAtlas ? atlas : common) s->SetSprite(set, sprite);
        return s;
    }
    eng::Sprite* Button(const std::string& name, eng::Transform* parent, eng::Vector3 at,
                        const char* sprite) const {
        eng::Sprite* s = Sprite(name, parent, at, sprite);
        s->gameObject()->AddComponent<eng::SpriteButton>();
        return s;
    }
    // A row of digit places, most significant first, 26 px apart.
    NumberCounter* Counter(const std::string& name, eng::Transform* parent, eng::Vector3 at,
                           int places) const {
        eng::GameObject* go = HudPlacement::Create(name, parent, at);
        auto* counter = go->AddComponent<NumberCounter>();
        counter->baseSpriteName = "num_a_";
        for (int i = 0; i < places; ++i)
            counter->numbers.push_back(
                Sprite(name + std::to_string(i), go->transform(), {float(26 * i), 0.0f, 0.0f}, "num_a_0"));
        return counter;
    }
};

eng::GameObject* PanelRoot(InGameGUIManager* hud, bool fight) {
    for (const auto& ref : hud->guiArray)
        if (GUIBase* panel = ref.Get()) {
            const bool match = fight ? panel->gameObject()->GetComponent<FightGUI>() != nullptr
                                     : panel->gameObject()->GetComponent<RetrieveGUI>() != nullptr;
            if (match) return panel->GUI.Get();
        }
    return nullptr;
}

// The target camera's parts on the cast-point view: the locked look of the frame (the frame in the
// lock's yellow), "TARGET" over the view, the target button in the frame's lower-right corner and
// the icon that marks the chosen fish in the view. The item's screens show them.
void BuildTargetParts(const HudKit& kit, CommonGUI* common, eng::Transform* frame, const eng::Rect& r,
                      float k) {
    const float w = float(eng::Screen::width()), h = float(eng::Screen::height());
    const eng::Vector3 centre{(r.x + r.width * 0.5f - 0.5f) * w, (r.y + r.height * 0.5f - 0.5f) * h, 0};
    eng::Sprite* locked = kit.ScreenSprite("CameraFrame2Object", frame, centre, "g_camera_frame");
    locked->set_scale({r.width * w / kSecondViewFrameSize.x, r.height * h / kSecondViewFrameSize.y, 1.0f});
    locked->set_color(eng::Color(1.0f, 0.92f, 0.016f, 1.0f));
    locked->gameObject()->SetActive(false);
    common->m_CameraFrame2Object = locked->gameObject();

    eng::GameObject* text = eng::GameObject::Create("TargetText", frame);
    text->transform()->set_localPosition({centre.x, (r.y + r.height - 0.5f) * h - 20.0f * k, -0.2f});
    auto* label = text->AddComponent<eng::SpriteText>();
    label->set_text("TARGET");
    label->set_fontSize(24.0f * k);
    label->set_color(eng::Color(1.0f, 0.92f, 0.016f, 1.0f));
    text->SetActive(false);
    common->m_TargetText = text;

    const eng::Vector3 corner{(r.x + r.width - 0.5f) * w - 40.0f * k, (r.y - 0.5f) * h + 40.0f * k, -0.2f};
    eng::Sprite* target = kit.ScreenSprite("TargetButton", frame, corner, "button_tc_target_n");
    target->set_scale({0.6f * k, 0.6f * k, 1.0f});
    // The button's box: switched off while no fish is chosen.
    eng::Vector3 box = target->GetUntrimmedBounds().size;
    box.z = 1.0f;
    target->gameObject()->AddComponent<eng::BoxCollider>()->set_size(box);
    target->gameObject()->AddComponent<eng::SpriteButton>()->SetTarget(
        eng::SpriteButton::Event::Pressed, common->gameObject(), "TargetItemButton");
    target->gameObject()->SetActive(false);
    common->m_TargetButton = target;

    eng::Sprite* icon = kit.ScreenSprite("TargetIcon", frame, centre, "button_tc_target");
    icon->set_scale({0.4f * k, 0.4f * k, 1.0f});
    icon->gameObject()->SetActive(false);
    common->m_TargetIcon = icon->gameObject();
}

// The cast-point view's frame in its corner of the screen, with the full-screen switch in the
// frame's lower-left corner: "FULL" in the corner view, "BACK" in full screen, at the same place.
// The frame follows the view's rectangle, which is a share of the screen, so it is placed in screen
// pixels; the switch is sized and set in by the HUD's scale.
void BuildSecondViewFrame(const HudKit& kit, CommonGUI* common) {
    StageCameraManager* cameras = StageCameraManager::IsAlive() ? StageCameraManager::Instance() : nullptr;
    eng::Camera* view = cameras ? cameras->mCastPointCamera.Get() : nullptr;
    CastPointCamera* rig = cameras ? cameras->getCastPointCamera() : nullptr;
    if (!view || !rig) return;
    common->m_AnotherWindowCamera = {rig->gameObject()};
    const eng::Rect r = view->rect();
    const float w = float(eng::Screen::width()), h = float(eng::Screen::height());
    const float k = HudPlacement::PixelScale();
    eng::GameObject* frame = eng::GameObject::Create("CameraFrame", common->transform());
    common->m_CameraFrame = frame;
    eng::Sprite* look = kit.ScreenSprite(
        "CameraFrameObject", frame->transform(),
        {(r.x + r.width * 0.5f - 0.5f) * w, (r.y + r.height * 0.5f - 0.5f) * h, 0}, "g_camera_frame");
    look->set_scale({r.width * w / kSecondViewFrameSize.x, r.height * h / kSecondViewFrameSize.y, 1.0f});
    common->m_CameraFrameObject = look->gameObject();
    common->mCameraFrame = look;
    common->mCameraMask = view;
    const eng::Vector3 corner{(r.x - 0.5f) * w + 54.0f * k, (r.y - 0.5f) * h + 30.0f * k, -0.1f};
    const auto button = [&](const char* name, const char* sprite) {
        eng::Sprite* b = kit.ScreenSprite(name, frame->transform(), corner, sprite);
        b->set_scale({k, k, 1.0f});
        b->gameObject()->AddComponent<eng::SpriteButton>()->SetTarget(
            eng::SpriteButton::Event::Pressed, common->gameObject(), "ChangeCastCamera");
        return b->gameObject();
    };
    common->m_CameraChangeButton = button("CameraChangeButton", "button_camera_full");
    common->m_CameraChangeButton_After = button("CameraChangeButton_After", "button_camera_small");
    BuildTargetParts(kit, common, frame->transform(), r, k);
    frame->SetActive(false);
}

// The clock, top middle between the fight gauges and the course map: the time of day, and the end
// in force beside it in smaller digits. The group is the one the catch result hides while sharing.
TimeManage* BuildClock(const HudKit& kit, CommonGUI* common) {
    eng::GameObject* group = HudPlacement::Create("TimeParent", common->transform(), {});
    common->m_TimeParent = group;
    eng::GameObject* go = HudPlacement::Create("TimeManage", group->transform(), kClockAt);
    auto* clock = go->AddComponent<TimeManage>();
    const auto row = [&](eng::Transform* parent, const char* stem) {
        NumberCounter* hour = kit.Counter(std::string(stem) + "Hour", parent, {-66.0f, 0, 0}, 2);
        for (float y : {-7.0f, 7.0f})
            kit.Sprite(std::string(stem) + "Colon", parent, {-20.0f, y, 0}, "g_appeal_segment")
                ->set_scale({0.3f * HudPlacement::TunedToDesign, 0.4f * HudPlacement::TunedToDesign, 1.0f});
        NumberCounter* minute = kit.Counter(std::string(stem) + "Minute", parent, {0.0f, 0, 0}, 2);
        minute->align = NumberCounter::Type::ZeroAligned;
        return std::pair{hour, minute};
    };
    std::tie(clock->m_HourCounter, clock->m_MinuteCounter) = row(go->transform(), "Clock");
    eng::GameObject* end = HudPlacement::Create("TimeEndManager", go->transform(), kEndTimeAt);
    end->transform()->set_localScale({kEndTimeScale, kEndTimeScale, 1.0f});
    // A dash ahead of the end time: "6:01 - 12:00" reads as the time and the time it ends.
    kit.Sprite("EndDash", end->transform(), {-112.0f, 0, 0}, "g_appeal_segment")
        ->set_scale({0.9f * HudPlacement::TunedToDesign, 0.3f * HudPlacement::TunedToDesign, 1.0f});
    auto* endTime = end->AddComponent<TimeEndManager>();
    std::tie(endTime->m_HourCounter, endTime->m_MinuteCounter) = row(end->transform(), "End");
    clock->m_TimeEndManager = endTime;
    return clock;
}

// The not-enough-coins window, in the middle over everything, hidden until the item windows show
// it; its filter keeps the HUD's buttons behind it from taking the taps.
void BuildCoinShortage(const HudKit& kit, CommonGUI* common, TimeManage* clock) {
    eng::GameObject* go = eng::GameObject::Create("CoinShortage", common->transform());
    go->transform()->set_localPosition({0.0f, 0.0f, -20.0f});
    eng::Sprite* filter = kit.ScreenSprite("Filter", go->transform(), {0, 0, 0.5f}, "window_filter");
    filter->transform()->set_localScale(
        {float(eng::Screen::width()) / 64.0f + 1.0f, float(eng::Screen::height()) / 64.0f + 1.0f, 1.0f});
    filter->gameObject()->AddComponent<TouchBlocker>();
    eng::GameObject* window = HudPlacement::Create("Window", go->transform(), {});
    kit.Sprite("Frame", window->transform(), {0, 0, 0}, "tu_window");
    eng::GameObject* text = HudPlacement::Create("Text", window->transform(), {0.0f, 30.0f, -0.2f});
    auto* label = text->AddComponent<eng::SpriteText>();
    label->set_text(LanguageManager::Instance().IsJapanese() ? "コインが足りません" : "Not enough coins");
    label->set_fontSize(30.0f);
    auto* shortage = go->AddComponent<CoinShortage>();
    eng::Sprite* ok = kit.Button("OKButton", window->transform(), {0.0f, -35.0f, -0.2f}, "button_ok");
    ok->GetComponent<eng::SpriteButton>()->SetTarget(eng::SpriteButton::Event::Pressed,
                                                     shortage->gameObject(), "closeCoinShortageWindow");
    go->SetActive(false);
    clock->mCoinShortageWindow = go;
}

// The camera pad's set, shown instead of the stick's once the lure is down: a small pad left of the
// middle, clear of the retrieve stick below it, the rod buttons on its left and the reeling area's
// corners on its right.
void BuildCameraPad(const HudKit& kit, CommonGUI* common) {
    eng::GameObject* set = HudPlacement::Create("CameraController", common->transform(), kCameraPadAt);
    common->m_Button[int(CommonGUI::ButtonType::CameraController)] = set;
    eng::Sprite* pad = kit.Button("CameraPad", set->transform(), {}, "g_analog_pad");
    pad->set_scale({pad->scale().x * kCameraPadScale, pad->scale().y * kCameraPadScale, 1.0f});
    eng::Sprite* knob = kit.Sprite("CameraPadKey", pad->transform(), {0, 0, -1.0f}, "g_analog_key");
    knob->set_scale({knob->scale().x * kCameraPadScale, knob->scale().y * kCameraPadScale, 1.0f});
    auto* camera = pad->gameObject()->AddComponent<CameraPad>();
    camera->AnalogPad = pad->GetComponent<eng::SpriteButton>();
    camera->AnalogKey = knob->gameObject();
    if (StageCameraManager* cameras =
            StageCameraManager::IsAlive() ? StageCameraManager::Instance() : nullptr) {
        camera->m_UnderFightCamera = cameras->RewardsUnderwaterFightCamera();
        camera->m_FightCamera =
            dynamic_cast<FightCamera*>(cameras->GetCameraBase(StageCameraManager::CameraType::FightCamera));
    }
    set->SetActive(false);
}

void BuildCommon(const HudKit& kit, InGameGUIManager* hud) {
    eng::GameObject* go = eng::GameObject::Create("CommonGUI", hud->transform());
    auto* common = go->AddComponent<CommonGUI>();
    common->m_PauseButton = hud->m_PauseButton.Get();
    // The stick's set: hidden while the lure is out, so it does not sit under the retrieve stick.
    common->m_Button[int(CommonGUI::ButtonType::VirtualPad)] = eng::GameObject::Find("VirtualPad");
    // The meter, top right under the course map: whole metres (or feet), the hundredths, the unit.
    eng::GameObject* meter =
        HudPlacement::Create("LineLengthGUI", go->transform(), {HalfW() - 200.0f, HalfH() - 250.0f, 0.0f});
    common->m_LineLengthGUI = meter;
    common->m_LineLengthMeter = kit.Counter("LineLengthMeter", meter->transform(), {0, 0, 0}, 3);
    kit.Sprite("Dot", meter->transform(), {70.0f, -14.0f, 0.0f}, "g_appeal_segment")
        ->set_scale({0.25f * HudPlacement::TunedToDesign, 0.35f * HudPlacement::TunedToDesign, 1.0f});
    NumberCounter* cents = kit.Counter("LineLengthCentimeter", meter->transform(), {86.0f, 0, 0}, 2);
    cents->align = NumberCounter::Type::ZeroAligned;
    common->m_LineLengthCentimeter = cents;
    common->m_Unit = kit.Sprite("Unit", meter->transform(), {150.0f, 0, 0}, "num_a_m");
    meter->SetActive(false);
    BuildSecondViewFrame(kit, common);
    BuildCoinShortage(kit, common, BuildClock(kit, common));
    BuildCameraPad(kit, common);
}

void BuildFight(const HudKit& kit, InGameGUIManager* hud, Player* player) {
    eng::GameObject* root = PanelRoot(hud, true);
    if (!root) return;
    eng::Transform* t = root->transform();
    eng::GameObject* go = eng::GameObject::Create("RodButtonGUI", t);
    auto* panel = go->AddComponent<RodButtonGUI>();
    panel->m_RodLeftButton =
        kit.Button("RodLeft", t, {-HalfW() + 100.0f, -HalfH() + 210.0f, 0}, "button_rod_left_00");
    panel->m_RodRightButton =
        kit.Button("RodRight", t, {HalfW() - 100.0f, -HalfH() + 210.0f, 0}, "button_rod_right_00");
    panel->m_RodLeftUpButton =
        kit.Button("RodUp", t, {-HalfW() + 100.0f, -HalfH() + 330.0f, 0}, "button_rod_up_00");
    panel->m_RodLeftDownButton =
        kit.Button("RodLeftDown", t, {-HalfW() + 100.0f, -HalfH() + 80.0f, 0}, "button_rod_left_under_01");
    panel->m_RodRightDownButton =
        kit.Button("RodRightDown", t, {HalfW() - 100.0f, -HalfH() + 80.0f, 0}, "button_rod_right_under_01");
    panel->m_RodLeftDownButton->gameObject()->SetActive(false);
    panel->m_RodRightDownButton->gameObject()->SetActive(false);
    // The grade pops from 0.8 to full size and fades out; the combo count stands above it.
    eng::Sprite* grade = kit.Sprite("Evaluation", t, {0.0f, 140.0f, 0}, "e_action_perfect");
    auto* gradePop = grade->gameObject()->AddComponent<ScaleBouncingAnimation>();
    gradePop->lastScale = {kGradeScale, kGradeScale};
    gradePop->scalingTime = kGradePopSeconds;
    gradePop->easeType = eng::EaseType::easeOutBack;
    auto* gradeFade = grade->gameObject()->AddComponent<SpriteAlphaBouncingAnimation>();
    gradeFade->sprite = grade;
    gradeFade->lastAlpha = 0.0f;
    gradeFade->scalingTime = kGradeFadeSeconds;
    gradeFade->easeType = eng::EaseType::easeInCubic;
    grade->gameObject()->SetActive(false);
    panel->m_EvaluationSprite = grade;
    eng::GameObject* combo = eng::GameObject::Create("ComboUI", t);
    combo->transform()->set_localPosition({0.0f, 205.0f, 0});
    const auto comboText = [&](const char* name, float x, float size, eng::TextAnchor anchor) {
        eng::GameObject* go = eng::GameObject::Create(name, combo->transform());
        go->transform()->set_localPosition({x, 0.0f, 0.0f});
        auto* text = go->AddComponent<eng::SpriteText>();
        text->set_fontSize(size);
        text->set_anchor(anchor);
        text->set_color(eng::Color(1.0f, 0.84f, 0.0f, 1.0f));
        return text;
    };
    panel->m_ComboNumText = comboText("ComboNum", -6.0f, 40.0f, eng::TextAnchor::MiddleRight);
    panel->m_ComboText = comboText("ComboText", 6.0f, 26.0f, eng::TextAnchor::MiddleLeft);
    panel->m_ComboText->set_text("COMBO");
    auto* comboPop = combo->AddComponent<ScaleBouncingAnimation>();
    comboPop->scalingTime = kGradePopSeconds;
    comboPop->easeType = eng::EaseType::easeOutBack;
    combo->SetActive(false);
    panel->m_ComboUI = combo;

    // The reel: taps graded by the fish's place in the underwater view.
    StageCameraManager* cameras = StageCameraManager::Instance();
    eng::GameObject* under = cameras->m_UnderwaterFightCamera.Get();
    eng::Sprite* reelButton =
        kit.Button("ReelButton", t, {HalfW() - 260.0f, -HalfH() + 130.0f, 0}, "button_reel");
    auto* reel = reelButton->gameObject()->AddComponent<ReelRotation>();
    reel->m_UnderWaterFightCamera = under;
    reel->m_Emission =
        kit.Sprite("ReelEmission", reelButton->transform(), {0, 0, 0.1f}, "g_reeling_area_00")->gameObject();
    panel->m_ReelButton.push_back(reelButton->gameObject());
    eng::Ref<ReelRotation> reelRef = reel;
    auto* button = reelButton->gameObject()->GetComponent<eng::SpriteButton>();
    button->AddHandler(eng::SpriteButton::Event::Down, [reelRef](eng::SpriteButton*) {
        if (ReelRotation* r = reelRef.Get()) r->TouchDownEvent();
    });
    button->AddHandler(eng::SpriteButton::Event::Up, [reelRef](eng::SpriteButton*) {
        if (ReelRotation* r = reelRef.Get()) r->TouchUpEvent();
    });
    if (player) {
        player->m_ReelRotation = reel;
        player->m_UnderFightCamera = under;
    }

    // The reeling area: its corners on the screen, the area itself judged in the underwater view.
    eng::GameObject* frame = HudPlacement::Create("HitBoxFrameGUI", t, {});
    auto* corners = frame->AddComponent<HitBoxFrameGUI>();
    if (under) {
        auto* box = under->AddComponent<HitBoxCollision>();
        box->m_UnderFightCamera = cameras->GetUnderFightCamera();
        box->mReelRotation = reel;
        box->m_RodActionButtonLeft = panel->m_RodLeftButton.Get();
        box->m_RodActionButtonRight = panel->m_RodRightButton.Get();
        reel->m_HitBoxCollision = box;
        panel->set_hitBoxCollision(box);
        // The rod-up trigger along the grid's bottom row, in front of the view: a fish that dives
        // there lights the rod-up button. It meets fish only: the lake bottom of shallow water, the
        // lure and the boat must not light it, and the game's rays pass through it.
        eng::GameObject* rodUp = eng::GameObject::Create("RodUpCollision", under->transform());
        const int zoneLayer = eng::LayerMask::NameToLayer("Ignore Raycast");
        const int fishLayer = eng::LayerMask::NameToLayer("Fish");
        rodUp->set_layer(zoneLayer);
        for (int layer = 0; layer < 32; ++layer)
            eng::Physics::IgnoreLayerCollision(zoneLayer, layer, layer != fishLayer);
        rodUp->transform()->set_localPosition(kRodUpZoneCentre);
        auto* zone = rodUp->AddComponent<eng::BoxCollider>();
        zone->set_size(kRodUpZoneSize);
        zone->set_isTrigger(true);
        panel->set_rodUpCollision(rodUp->AddComponent<RodUpCollision>());
        for (int i = 0; i < 4; ++i) {
            eng::Sprite* c =
                kit.Sprite("Corner" + std::to_string(i), frame->transform(), {}, "g_reeling_area_red_00");
            corners->mFightFrame[size_t(i)] = c;
            box->mFightFrame.push_back(c);
        }
    }

    // The gauges, top left beside the sonar: the hook gauge above the fish's life.
    eng::GameObject* tension =
        HudPlacement::Create("TensionGauge", t, {-HalfW() + kGaugeX, HalfH() - 50.0f, 0});
    kit.Sprite("Bar", tension->transform(), {0, 0, 0}, "g_gauge_bar")
        ->set_color(eng::Color(0.95f, 0.55f, 0.15f, 1));
    // The black cover shrinks from the right edge: its pivot is at its right end.
    eng::GameObject* pivot = HudPlacement::Create("BlackBarPivot", tension->transform(), {120.0f, 0, -0.1f});
    kit.Sprite("BlackBar", pivot->transform(), {-120.0f, 0, 0}, "g_gauge_black");
    kit.Sprite("Frame", tension->transform(), {0, 0, -0.2f}, "g_gauge_frame");
    eng::GameObject* hook = HudPlacement::Create("HookAnimation", tension->transform(), {-120.0f, 0, -0.3f});
    eng::Sprite* hookSprite = kit.Sprite("Hook", hook->transform(), {}, "g_hook");
    auto* tg = tension->AddComponent<TensionGauge>();
    tg->m_BlackBar = pivot;
    tg->m_HookAnimation = hook;
    tg->m_HookSprite = hookSprite->gameObject();

    eng::GameObject* life =
        HudPlacement::Create("FishLifeGauge", t, {-HalfW() + kGaugeX, HalfH() - 95.0f, 0});
    eng::Sprite* lifeBar = kit.Sprite("Bar", life->transform(), {0, 0, 0}, "g_gauge_bar");
    auto* lg = life->AddComponent<FishLifeGauge>();
    lg->m_FishLifeGaugeBar = lifeBar;
    lg->m_FishLifeGaugeFrame = kit.Sprite("Frame", life->transform(), {0, 0, -0.2f}, "g_gauge_frame");
    lg->m_FishLifeGaugeFishIcon =
        kit.Sprite("Icon", life->transform(), {-150.0f, 0, -0.3f}, "g_fish_hp_gage_icon00");
    lg->m_DontReel = kit.Sprite("DontReel", life->transform(), {0, -40.0f, -0.3f}, "g_dont_reel");
    lg->m_DontReel->gameObject()->SetActive(false);
}

void BuildRetrieve(const HudKit& kit, InGameGUIManager* hud) {
    eng::GameObject* root = PanelRoot(hud, false);
    if (!root) return;
    eng::Transform* t = root->transform();
    // Right of the sonar, which takes the upper-left corner.
    eng::GameObject* appeal = HudPlacement::Create("AppealGauge", t, {-HalfW() + 290.0f, HalfH() - 60.0f, 0});
    auto* ag = appeal->AddComponent<AppealGauge>();
    for (int i = 0; i < 10; ++i)
        ag->m_ColorBarSprite.push_back(kit.Sprite("Segment" + std::to_string(i), appeal->transform(),
                                                  {float(24 * i), 0, 0}, "g_appeal_segment"));

    // The cancel, at the right below the line meter: the lure comes in and the angler aims again.
    if (RetrieveGUI* retrieve = root->transform()->parent()->gameObject()->GetComponent<RetrieveGUI>()) {
        retrieve->m_CastPoint = hud->m_CastingPoint;
        retrieve->m_PauseButton = hud->m_PauseButton;
        if (PlayerManager* pm = PlayerManager::IsAlive() ? PlayerManager::Instance() : nullptr)
            retrieve->m_Lure = pm->SummaryLure();
        eng::Sprite* cancel =
            kit.Button("BackCastingButton", t, {HalfW() - 90.0f, 20.0f, 0}, "button_tc_cancel");
        auto* press = cancel->gameObject()->GetComponent<eng::SpriteButton>();
        press->set_targetObject(retrieve->gameObject());
        press->set_messageName("TouchCastingCancel");
    }

    // The lure's stick in the lower-left corner, clear of the action buttons' row on its right.
    eng::Sprite* pad = kit.Button("AnalogPad", t, {-HalfW() + 120.0f, -HalfH() + 130.0f, 0}, "g_analog_pad");
    pad->set_scale({pad->scale().x * kRetrieveStickScale, pad->scale().y * kRetrieveStickScale, 1.0f});
    auto* key = pad->gameObject()->AddComponent<AnalogKey>();
    key->analogPad = pad->gameObject()->GetComponent<eng::SpriteButton>();
    key->analogKey = kit.Sprite("AnalogKnob", pad->transform(), {0, 0, -1.0f}, "g_analog_key");
    key->analogKey->set_scale({key->analogKey->scale().x * kRetrieveStickScale,
                               key->analogKey->scale().y * kRetrieveStickScale, 1.0f});
}

}  // namespace

void GameScene::BuildFightHud() {
    InGameGUIManager* hud = InGameGUIManager::Instance();
    PlayerManager* pm = PlayerManager::Instance();
    const HudKit kit;
    BuildCommon(kit, hud);
    BuildFight(kit, hud, pm->Player());
    BuildRetrieve(kit, hud);
}

}  // namespace tarn
