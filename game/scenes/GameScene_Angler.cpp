// The angler's rig in the Game scene: the body with its face and rod, the cast-point marker with its
// probes, the clearance-ray points, the lure holder, and on the HUD the stick, the cast and
// side-step buttons and the stand / sit toggle.
#include "engine/anim/AnimatorController.h"
#include "engine/core/GameObject.h"
#include "engine/io/Resources.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ModelAsset.h"
#include "engine/sprite/Sprite.h"
#include "engine/sprite/SpriteButton.h"
#include "engine/sprite/SpriteCamera.h"
#include "game/angler/LureAction.h"
#include "game/angler/PlayerManager.h"
#include "game/hud/CastingGUI.h"
#include "game/hud/InGameGUIManager.h"
#include "game/hud/Panels.h"
#include "game/hud/VirtualPad.h"
#include "game/outing/CameraBase.h"
#include "game/outing/CastingMoveCamera.h"
#include "game/outing/LakeBottom.h"
#include "game/outing/StageCameraManager.h"
#include "game/outing/StageFlow.h"
#include "game/scenes/GameScene.h"

namespace tarn {

namespace {
constexpr const char* kHud = "Hud";
constexpr const char* kBodyController = "Anim/Angler/tarn3_pl";
constexpr const char* kRodController = "Anim/Angler/rod";

eng::Transform* FindDeep(eng::Transform* root, const std::string& name) {
    if (!root) return nullptr;
    if (root->gameObject()->name() == name) return root;
    for (int i = 0; i < root->childCount(); ++i)
        if (eng::Transform* found = FindDeep(root->GetChild(i), name)) return found;
    return nullptr;
}

// HUD sprites are drawn for the 960 x 540 design screen and scaled to the screen by the smaller
// ratio, through the sprite's own scale so that its bounds (and the stick's radius) say so too.
float g_HudScale = 1.0f;

eng::Sprite* AddHudSprite(eng::GameObject* go, const char* collection, const char* sprite) {
    auto* s = go->AddComponent<eng::Sprite>(collection, sprite);
    s->set_scale({g_HudScale, g_HudScale, 1.0f});
    return s;
}

eng::GameObject* HudSprite(const char* name, const char* sprite, eng::Transform* parent,
                           const eng::Vector3& at) {
    eng::GameObject* go = eng::GameObject::Create(name, parent);
    go->transform()->set_position(at);
    AddHudSprite(go, kHud, sprite);
    return go;
}

eng::SpriteButton* HudButton(const char* name, const char* sprite, eng::Transform* parent,
                             const eng::Vector3& at, eng::GameObject* target, const char* method) {
    eng::GameObject* go = HudSprite(name, sprite, parent, at);
    auto* button = go->AddComponent<eng::SpriteButton>();
    if (target) button->SetTarget(eng::SpriteButton::Event::Pressed, target, method);
    return button;
}

template <class T>
T* Panel(InGameGUIManager* hud) {
    for (const auto& ref : hud->guiArray)
        if (GUIBase* gui = ref.Get())
            if (T* found = gui->gameObject()->GetComponent<T>()) return found;
    return nullptr;
}

void BuildRig(Player* player, PlayerManager* players) {
    eng::Transform* self = player->transform();
    const int ground = eng::LayerMask::GetMask({"Ground"});
    // The body, dressed by the manager; the face goes on it at the angler's start.
    if (auto model = eng::Resources::Load<eng::ModelAsset>("Models/Angler/tarn3_pl_body00")) {
        eng::GameObject* body = model->Instantiate(self);
        body->AddComponent<PlayerModel>()->_RodType = 0;
        players->m_PlayerBodyTrans = body->transform();
        players->m_BodyAnimator = body->GetComponent<eng::Animator>();
        // The loader leaves the models' controllers to the scene.
        if (eng::Animator* animator = players->BodyAnimator())
            animator->set_runtimeAnimatorController(eng::AnimatorController::LoadController(kBodyController));
        eng::Transform* hand = FindDeep(body->transform(), "HandR");
        if (auto rodModel = eng::Resources::Load<eng::ModelAsset>("Models/Angler/rod")) {
            eng::GameObject* rod = rodModel->Instantiate(hand ? hand : self);
            rod->set_name("FishingRod");
            // Held forward and up from the right hand.
            rod->transform()->set_localEulerAngles(GameScene::RodHoldAngles);
            player->_FishingRod[size_t(Player::FishingRod::Rod)] = rod;
            // The right hand keeps to the rod's grip.
            auto* ik = body->AddComponent<IKCtrl>();
            ik->ikActive = true;
            ik->rightHandObj = rod;
            player->m_BendingRod = rod;
            player->m_RodAnimator = rod->GetComponent<eng::Animator>();
            if (eng::Animator* animator = player->m_RodAnimator.Get())
                animator->set_runtimeAnimatorController(
                    eng::AnimatorController::LoadController(kRodController));
            if (eng::Transform* top = FindDeep(rod->transform(), "RodBoneTop")) {
                player->m_RodBoneTop = top->gameObject();
                players->LineInfo().line[0].obj = top->gameObject();
            }
        }
    }
    // The lure holder carries the lure's state machine.
    eng::GameObject* lure = players->SummaryLure();
    if (!lure) {
        lure = eng::GameObject::Create("LureHolder");
        lure->AddComponent<LureAction>();
        players->m_SummaryLure = lure;
    }
    player->m_Lure = lure;
    player->_FishingRod[size_t(Player::FishingRod::Lure)] = lure;

    // The cast-point marker: its own land ray, the walk's forward probe and the four water probes
    // around it, which look down from the surface for the lake bottom.
    eng::GameObject* marker = eng::GameObject::Create("CastPoint");
    player->m_CastPoint = marker->AddComponent<CastPoint>();
    marker->AddComponent<RayCast>()->mask = ground;
    if (eng::GameObject* ring = eng::CreatePrimitive(eng::PrimitiveType::Cylinder)) {
        ring->set_name("CastPointMark");
        if (auto* collider = ring->GetComponent<eng::Collider>()) eng::Destroy(collider);
        ring->transform()->SetParent(marker->transform(), false);
        ring->transform()->set_localScale(GameScene::CastPointMarkScale);
        // The mark hides while the lure is out (it would cover the lure in the fight view) and shows
        // again when the angler aims.
        player->m_CastPointObject = ring;
        if (InGameGUIManager::IsCreateAlive())
            InGameGUIManager::Instance()->m_HideRetriaveGUI.push_back(ring);
    }
    auto probe = [&](const char* name, const eng::Vector3& at) {
        eng::GameObject* go = eng::GameObject::Create(name, marker->transform());
        go->transform()->set_localPosition(at);
        auto* ray = go->AddComponent<RayCast>();
        ray->mask = ground;
        return ray;
    };
    const float d = GameScene::ProbeOffset;
    player->m_RightRay = probe("RightRay", {d, 0, 0});
    player->m_LefRay = probe("LeftRay", {-d, 0, 0});
    player->m_UpRay = probe("UpRay", {0, 0, d});
    player->m_DownRay = probe("DownRay", {0, 0, -d});
    marker->SetActive(false);

    auto point = [&](const char* name, float x) {
        eng::GameObject* go = eng::GameObject::Create(name, self);
        go->transform()->set_localPosition({x, 0, 0});
        return go;
    };
    player->mRayRightPoint = point("RayRightPoint", GameScene::ClearanceRayOffset);
    player->mRayLeftPoint = point("RayLeftPoint", -GameScene::ClearanceRayOffset);
    player->mRayHightPoint = GameScene::ClearanceRayHeight;
    player->mGroundMask = ground;
    player->_BoatTop = self->parent() ? self->parent()->gameObject() : nullptr;
    player->CastingLocalPosition = GameScene::AnglerStandingPosition;
    player->SittingLocalPosition = GameScene::AnglerSeatedPosition;
    player->setLocalPosition("boat_sitting");
}

void BuildControls(InGameGUIManager* hud, eng::SpriteCamera* camera) {
    eng::Transform* root = hud->transform();
    auto at = [&](float fx, float fy) {
        const eng::Vector2 view = camera->viewSize();
        const eng::Vector3 c = camera->transform()->position();
        return eng::Vector3(c.x + (fx - 0.5f) * view.x, c.y + (fy - 0.5f) * view.y, 0.0f);
    };
    // The stick, lower left: the pad, its knob and the wheel graphic.
    const eng::Vector2 ratio = camera->resolutionScale();
    g_HudScale = eng::Mathf::Min(ratio.x, ratio.y);
    // Its wheel graphic is a picture of the common set.
    eng::GameObject* padGo = HudSprite("VirtualPad", "g_analog_pad", root, at(0.2f, 0.3f));
    auto* pad = padGo->AddComponent<VirtualPad>();
    pad->AnalogPad = padGo->AddComponent<eng::SpriteButton>();
    pad->AnalogPad->set_viewCamera(camera);
    eng::GameObject* wheel = eng::GameObject::Create("HandleGUI", padGo->transform());
    wheel->transform()->set_localPosition({0, 0, -0.5f});
    AddHudSprite(wheel, "Common", "g_steering");
    pad->m_HandleGUI = wheel;
    eng::GameObject* knob = eng::GameObject::Create("AnalogKey", padGo->transform());
    knob->transform()->set_localPosition({0, 0, VirtualPad::RestDepth});
    pad->AnalogKey = AddHudSprite(knob, kHud, "g_analog_key");

    // The toggle on the boat panel stands the angler up; the one on the casting panel sits it down.
    if (BoatMoveGUI* boat = Panel<BoatMoveGUI>(hud))
        if (eng::GameObject* gui = boat->GUI.Get())
            HudButton("StandUpButton", "button_standup_00", gui->transform(), at(0.88f, 0.45f),
                      hud->gameObject(), "castingCoroutine");
    if (CastingGUI* casting = Panel<CastingGUI>(hud)) {
        eng::GameObject* gui = casting->GUI.Get();
        eng::Transform* parent = gui ? gui->transform() : casting->transform();
        eng::GameObject* group = eng::GameObject::Create("CastingButtons", parent);
        auto* cast = HudButton("CastButton", "button_casting_01", group->transform(), at(0.86f, 0.17f),
                               casting->gameObject(), "startCasting");
        cast->set_downSpriteName("button_casting_02");
        casting->m_CastingGUI = group;
        casting->m_EquipWindow = hud->m_EquipWindow;
        casting->m_PauseButton = hud->m_PauseButton;
        casting->m_LeftMoveButton =
            HudButton("LeftMoveButton", "button_move_left_00", parent, at(0.4f, 0.1f), nullptr, "");
        casting->m_RightMoveButton =
            HudButton("RightMoveButton", "button_move_right_00", parent, at(0.6f, 0.1f), nullptr, "");
        HudButton("SitDownButton", "button_sitdown_00", parent, at(0.88f, 0.45f), hud->gameObject(),
                  "castingCoroutine");
    }
}

// Until the aiming cameras drive themselves, the standing views look over the angler's shoulder
// from where the boat holds them.
void PlaceStandingViews(Player* player) {
    if (!StageCameraManager::IsCreateAlive() || !player->transform()->parent()) return;
    StageCameraManager* cameras = StageCameraManager::Instance();
    for (auto type :
         {StageCameraManager::CameraType::CastingCamera, StageCameraManager::CameraType::CastingMoveCamera})
        if (CameraBase* camera = cameras->GetCameraBase(type)) {
            eng::Transform* t = camera->transform();
            t->SetParent(player->transform()->parent(), false);
            t->set_localPosition(GameScene::StandingViewOffset);
            t->set_localEulerAngles(GameScene::StandingViewAngles);
        }
    if (auto* follow = dynamic_cast<CastingMoveCamera*>(
            cameras->GetCameraBase(StageCameraManager::CameraType::CastingMoveCamera))) {
        eng::GameObject* top = eng::GameObject::Create("LureTop", player->transform());
        top->transform()->set_localPosition(GameScene::LureTopOffset);
        follow->m_LureTop = top->transform();
    }
}
}  // namespace

void GameScene::BuildAngler() {
    // The aim's probes look for the lake bottom below the water and for the shores above it.
    if (!eng::GameObject::Find("LakeBottom")) LakeBottom::Create(StageFlow::PlacementName());
    PlayerManager* players = PlayerManager::Instance();
    InGameGUIManager* hud = InGameGUIManager::Instance();
    if (Player* player = players->Player()) {
        BuildRig(player, players);
        PlaceStandingViews(player);
        hud->m_CastingPoint = player->m_CastPoint ? player->m_CastPoint->gameObject() : nullptr;
    }
    eng::GameObject* guiCamera = eng::GameObject::Find("GUICamera");
    if (auto* camera = guiCamera ? guiCamera->GetComponent<eng::SpriteCamera>() : nullptr)
        BuildControls(hud, camera);
}

}  // namespace tarn
