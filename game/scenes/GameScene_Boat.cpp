// The boat's part of the fishing scene: the driving model on the boat, the boat camera in its slot,
// the sonar displays and the course map on the HUD, the fish-on and hook-off messages with the retry
// offer, the advert channel and the course's moving scenery.
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/sprite/Sprite.h"
#include "engine/sprite/SpriteButton.h"
#include "engine/sprite/SpriteCollection.h"
#include "engine/sprite/SpriteText.h"
#include "game/ads/MyADManager.h"
#include "game/core/GameManager.h"
#include "game/fish/FishManager.h"
#include "game/hud/InGameGUIManager.h"
#include "game/hud/MessageGUI.h"
#include "game/language/AutoTextSetter.h"
#include "game/outing/Boat.h"
#include "game/outing/BoatCamera.h"
#include "game/outing/BoatManager.h"
#include "game/outing/CameraBillboard.h"
#include "game/outing/Map.h"
#include "game/outing/MiniMap.h"
#include "game/outing/MiniMapCursor.h"
#include "game/outing/OutingAssetPaths.h"
#include "game/outing/SonarIcon.h"
#include "game/outing/SonarManager.h"
#include "game/outing/StageCameraManager.h"
#include "game/outing/StartPoint.h"
#include "game/outing/WideSonarManager.h"
#include "game/scenes/GameScene.h"
#include "game/scenes/HudPlacement.h"
#include "game/scenes/MenuScenes_Channel.h"

namespace tarn {

namespace {
// HUD places in tuned pixels from the screen's centre: the sonar in the upper left corner, the map
// in the upper right.
constexpr eng::Vector3 kSonarAt{-HudPlacement::TunedHalfWidth + 140.0f,
                                HudPlacement::TunedHalfHeight - 160.0f, 0.0f};
constexpr eng::Vector3 kMiniMapAt{HudPlacement::TunedHalfWidth - 120.0f,
                                  HudPlacement::TunedHalfHeight - 140.0f, 0.0f};
constexpr float kMiniMapScale = 0.6f;
// Design pixels a metre, which the icons' placing scales to the screen: 2.5 px at 1280 x 720, where
// the face's rim (110 px) is 44 m out.
constexpr float kSonarRate = 2.5f * HudPlacement::TunedToDesign;

eng::Sprite* AddSprite(const char* name, eng::Transform* parent, const char* sprite, eng::Vector3 at) {
    eng::GameObject* go = HudPlacement::Create(name, parent, at);
    auto* s = go->AddComponent<eng::Sprite>(OutingAssetPaths::HudSpriteCollection, sprite);
    HudPlacement::DesignSize(s);
    return s;
}

// A line of the retry offer's text at a tuned position on the panel, sized as the panel's art is.
eng::SpriteText* OfferLabel(const char* name, eng::Transform* panel, eng::Vector3 at, float size) {
    auto* text = HudPlacement::Create(name, panel, at)->AddComponent<eng::SpriteText>();
    text->set_fontSize(size);
    text->set_alignment(eng::SpriteText::Alignment::Center);
    return text;
}

template <class Panel>
Panel* BuildSonar(const char* name, eng::Transform* hud, int slots) {
    eng::GameObject* root = HudPlacement::Create(name, hud, kSonarAt);
    auto* panel = root->AddComponent<Panel>();
    // The face is sized by its transform: the mask takes the face's scale every frame, and the
    // icons size themselves in the mask's units (24 of them), so they keep to the face on any screen.
    eng::GameObject* faceObject = eng::GameObject::Create("SonarFace", root->transform());
    const float k = HudPlacement::PixelScale();
    faceObject->transform()->set_localScale({k, k, 1.0f});
    eng::Sprite* face =
        faceObject->AddComponent<eng::Sprite>(OutingAssetPaths::HudSpriteCollection, "g_sonar");
    eng::GameObject* mask = HudPlacement::Create("SonarMask", root->transform(), {});
    eng::Sprite* boat = AddSprite("BoatIcon", root->transform(), "g_sonar_boat", {0.0f, 0.0f, -0.1f});
    panel->m_SonarSprite = face->gameObject();
    panel->m_MaskRectTrans = mask->transform();
    for (int i = 0; i < slots; ++i) {
        eng::Sprite* image = AddSprite("SonarIcon", mask->transform(), "g_sonar_icon00", {0.0f, 0.0f, -0.2f});
        auto* icon = image->gameObject()->AddComponent<SonarIcon>();
        icon->m_BoatIcon = boat->gameObject();
        icon->mIconImage = image;
        icon->m_SonarFace = face;
        panel->m_SonarIcon.push_back(icon);
    }
    return panel;
}

void BuildBoatCamera(eng::Transform* boat) {
    StageCameraManager* cameras = StageCameraManager::Instance();
    CameraBase* plain = cameras->GetCameraBase(StageCameraManager::CameraType::BoatCamera);
    eng::GameObject* go = plain ? plain->gameObject() : eng::GameObject::Find("BoatCamera");
    if (!go) return;
    // The plain slot holder gives way to the follow camera, which takes its slot at once.
    if (plain && !dynamic_cast<BoatCamera*>(plain)) eng::Destroy(plain);
    auto* camera = go->AddComponent<BoatCamera>();
    camera->m_Target = boat;
    camera->UpdateImmediately();
    cameras->RegisterBoatCamera(camera);
}

void BuildMessages(InGameGUIManager* hud, eng::Transform* root) {
    auto* messages = HudPlacement::Create("MessageGUI", root, {})->AddComponent<MessageGUI>();
    // Between the fight's gauges and the reeling area's upper corners, clear of both.
    const eng::Vector3 at{0, 200, -1};
    eng::Sprite* fishOn = AddSprite("FishOnMessage", messages->transform(), "e_message_fishon", at);
    eng::Sprite* hookOff = AddSprite("HookOffMessage", messages->transform(), "e_message_hookoff", at);
    hookOff->gameObject()->SetActive(false);
    messages->m_FishOnMessage = fishOn->gameObject();
    messages->m_HookOffMessage = hookOff->gameObject();

    eng::Sprite* offer = AddSprite("HookOffReward", root, "g_hookoff_reward", {0, -20, -2});
    eng::Transform* panel = offer->transform();
    // The offer's two answers: watch the video for the retry, or let the fish go.
    AddSprite("WatchButton", panel, "button_reward_watch", {-120, -100, -0.1f})
        ->gameObject()
        ->AddComponent<eng::SpriteButton>()
        ->SetTarget(eng::SpriteButton::Event::Pressed, hud->gameObject(), "LookMovieReward");
    AddSprite("NoButton", panel, "button_reward_no", {120, -100, -0.1f})
        ->gameObject()
        ->AddComponent<eng::SpriteButton>()
        ->SetTarget(eng::SpriteButton::Event::Pressed, hud->gameObject(), "NotLookMovieReward");
    // The fish that got away, above the question: its name, then its size class and length.
    eng::Sprite* sizeImage = AddSprite("FishSizeImage", panel, "g_fishsize_middle", {-90, 78, -0.1f});
    hud->mHookOffFishName =
        OfferLabel("FishName", panel, {0, 118, -0.1f}, 28)->gameObject()->AddComponent<AutoTextSetter>();
    eng::SpriteText* size = OfferLabel("FishSize", panel, {100, 78, -0.1f}, 30);
    size->set_anchor(eng::TextAnchor::MiddleRight);
    size->set_alignment(eng::SpriteText::Alignment::Right);
    hud->mHookOffFishSize = size;
    // The length is in inches in English and in centimetres in Japanese, as the offer writes it.
    eng::SpriteText* unit = OfferLabel("FishSizeUnit", panel, {108, 78, -0.1f}, 22);
    unit->set_anchor(eng::TextAnchor::MiddleLeft);
    unit->set_text(GameManager::Instance()->CheckLanguage() ? "in" : "cm");
    hud->mHookOffFishSizeImage = sizeImage;
    hud->mHookOffReward = offer->gameObject();
    offer->gameObject()->SetActive(false);
}

void BuildCourseMap(eng::Transform* boat) {
    // The side step's two points at the bow, the angler's reach to either side.
    auto* map = eng::GameObject::Create("Map")->AddComponent<Map>();
    auto* start = eng::GameObject::Create("StartPoint", map->transform())->AddComponent<StartPoint>();
    Map::MoveData data;
    for (float x : {-0.6f, 0.6f}) {
        eng::GameObject* point = eng::GameObject::Create("MovePoint", boat);
        point->transform()->set_localPosition({x, 0.0f, -1.15f});
        data.movePoint.push_back({point->transform()});
    }
    start->moveData = data;
    map->_StartPoint = start;
}
}  // namespace

void GameScene::BuildBoat() {
    eng::BuildScope scope;
    eng::GameObject* boatObject = eng::GameObject::Find("Boat");
    if (!boatObject) return;
    eng::Transform* boatT = boatObject->transform();
    // The model's bow points to its +z; the boat travels along its -z, so the model turns about.
    for (int i = 0; i < boatT->childCount(); ++i) {
        eng::Transform* child = boatT->GetChild(i);
        if (child->gameObject()->name() != "Player") child->set_localEulerAngles({0.0f, 180.0f, 0.0f});
    }
    // The hull's box for the scenery contacts; the boat moves itself, so its body is kinematic.
    auto* hull = boatObject->AddComponent<eng::BoxCollider>();
    hull->set_center({0.0f, 0.2f, 0.0f});
    hull->set_size({1.8f, 0.8f, 4.5f});
    auto* body = boatObject->AddComponent<eng::Rigidbody>();
    body->set_isKinematic(true);
    body->set_useGravity(false);
    boatObject->AddComponent<Boat>();
    BuildBoatCamera(boatT);
    BuildCourseMap(boatT);

    eng::GameObject::Create(MyADManager::ObjectName)->AddComponent<MyADManager>();
    // The retry offer's video answer comes back through the host's receiver.
    BuildChannelReceiver();

    InGameGUIManager* hud = InGameGUIManager::Instance();
    eng::GameObject* gui = eng::GameObject::Create("BoatHud");
    FishManager* fish = FishManager::Instance();
    SonarManager* sonar =
        BuildSonar<SonarManager>("SonarGUI", gui->transform(), SonarManager::NormalSonarIconMax);
    sonar->mRangeRate = kSonarRate;
    WideSonarManager* wide =
        BuildSonar<WideSonarManager>("WideSonarGUI", gui->transform(), WideSonarManager::WideSonarIconMax);
    wide->gameObject()->SetActive(false);
    fish->m_SonarGUI = sonar;
    fish->m_WideSonarGUI = wide;
    // The world canvas the "Target" label is made under; the label moves over the chosen fish.
    // It turns to face the view that shows it.
    if (!fish->mTargetFishCanvas) {
        fish->mTargetFishCanvas = eng::GameObject::Create("TargetFishCanvas");
        fish->mTargetFishCanvas->AddComponent<CameraBillboard>();
    }

    eng::GameObject* mapRoot = HudPlacement::Create("MiniMap", gui->transform(), kMiniMapAt);
    eng::Sprite* mapSprite = AddSprite("MiniMapSprite", mapRoot->transform(), "g_map00", {});
    mapSprite->set_scale(
        {kMiniMapScale * HudPlacement::TunedToDesign, kMiniMapScale * HudPlacement::TunedToDesign, 1.0f});
    mapRoot->AddComponent<MiniMap>()->m_MiniMap = mapSprite;
    eng::Sprite* cursor = AddSprite("MiniMapCursor", mapRoot->transform(), "g_boat_cursor", {0, 0, -0.1f});
    cursor->gameObject()->AddComponent<MiniMapCursor>()->m_MiniMapSprite = mapSprite;
    fish->m_MiniMapSprite = mapSprite->gameObject();

    BuildMessages(hud, gui->transform());
}

}  // namespace tarn
