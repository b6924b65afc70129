// The pre-outing demo scene "Demo": the course backdrop with its camera and sky, the rig of three
// boats with their anglers that the cinematic moves, the demo manager and the skip / back buttons.
#include "game/scenes/DemoScene.h"

#include <string>

#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/core/Format.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/io/Resources.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ModelAsset.h"
#include "engine/render/RenderSettings.h"
#include "engine/sprite/Sprite.h"
#include "engine/sprite/SpriteButton.h"
#include "engine/sprite/SpriteCamera.h"
#include "engine/sprite/SpriteText.h"
#include "game/core/Utility.h"
#include "game/core/tables/SettingBoatParamPositionTbl.h"
#include "game/outing/AnimationKeyFrameDemo.h"
#include "game/outing/DemoAnimeParent.h"
#include "game/outing/DemoAnimeParentTbl.h"
#include "game/outing/DemoManager.h"
#include "game/outing/DemoMenu.h"
#include "game/outing/DemoPlayer.h"
#include "game/outing/OutingAssetPaths.h"
#include "game/outing/StageParent.h"
#include "game/scenes/GameScenes.h"
#include "game/scenes/MenuScenes_FirstStart.h"

namespace tarn {

namespace {
// The anglers sit at the boat's console.
constexpr eng::Vector3 kDemoSeat{0.5f, 0.4f, -0.55f};
constexpr const char* kDemoBodyController = "Anim/Angler/tarn3_pl";

// Builds a sprite button that sends the named method to the target object. The method is plain
// text that the compiler cannot check, so renaming it in its class means changing the string
// passed here too. A null label leaves out the text child.
eng::GameObject* DemoButton(const char* name, eng::Transform* parent, const char* sprite, const char* label,
                            float x, float y, eng::GameObject* target, const char* method) {
    eng::GameObject* go = eng::GameObject::Create(name, parent);
    const eng::Vector2 s = Utility::GetResolutionScale();
    // Offset and size follow the same resolution scale: at a scale of 1.5 both ways, (360, -220)
    // becomes (540, -330).
    go->transform()->set_localPosition({x * s.x, y * s.y, 0.0f});
    go->transform()->set_localScale({s.x, s.y, 1.0f});
    go->AddComponent<eng::Sprite>(OutingAssetPaths::HudSpriteCollection, sprite);
    // The touch area is in the button's local units, so it grows with the scale set above and must
    // not be scaled again.
    go->AddComponent<eng::BoxCollider>()->set_size({200.0f, 72.0f, 1.0f});
    go->AddComponent<eng::SpriteButton>()->set_targetObject(target);
    go->GetComponent<eng::SpriteButton>()->set_messageName(method);
    if (label) {
        eng::GameObject* text = eng::GameObject::Create(std::string(name) + "Text", go->transform());
        text->transform()->set_localPosition({0.0f, 0.0f, -0.1f});
        auto* t = text->AddComponent<eng::SpriteText>();
        t->set_text(label);
        t->set_fontSize(28.0f);
    }
    return go;
}
}  // namespace

// Returns the StageParent object. Only the rain is its child: the camera, the sky dome and the
// light are made without a parent, so moving or hiding the returned object does not carry them
// along.
eng::GameObject* BuildDemoBackdrop() {
    eng::GameObject* root = eng::GameObject::Create("StageParent");
    root->AddComponent<SettingBoatParamPositionTbl>();
    auto* stage = root->AddComponent<StageParent>();
    stage->m_SettingBoatParam = root->GetComponent<SettingBoatParamPositionTbl>();
    eng::GameObject* camera = eng::GameObject::Create("BackdropCamera");
    camera->AddComponent<eng::Camera>();
    stage->mCamera = camera;
    // Without the dome asset m_SkyTexture is not set here, and the rest of the backdrop is still
    // built.
    if (auto dome = eng::Resources::Load<eng::ModelAsset>(OutingAssetPaths::SkyDome)) {
        eng::GameObject* go = dome->Instantiate();
        go->set_name("SkyDome");
        stage->m_SkyTexture = go->GetComponentInChildren<eng::MeshRenderer>();
    }
    eng::GameObject* rain = eng::GameObject::Create("Rain", root->transform());
    // Rain starts hidden, and the stage keeps a reference to it so that it can be reached while
    // inactive.
    rain->SetActive(false);
    stage->mRainObj = rain;

    // Ambient and sun have the same values as in GameScene::Build; change both places together if
    // the demo is to keep the outing's light.
    eng::RenderSettings::set_ambientLight(eng::Color(0.45f, 0.48f, 0.52f, 1.0f));
    auto* sun = eng::GameObject::Create("Directional Light")->AddComponent<eng::Light>();
    sun->set_type(eng::LightType::Directional);
    sun->set_color(eng::Color(1.0f, 0.96f, 0.88f, 1.0f));
    sun->set_intensity(0.85f);
    sun->transform()->set_eulerAngles({45.0f, 30.0f, 0.0f});
    return root;
}

void BuildDemoScene(eng::Scene&) {
    eng::GameObject* gui = eng::GameObject::Create("GUICamera");
    gui->AddComponent<eng::SpriteCamera>();
    AddPersistentManagers();
    BuildDemoBackdrop();

    // Holds back the waking of the components made below until the function ends, so that the rig,
    // the demo manager and the menu wake with their references set.
    eng::BuildScope scope;
    // The rig: the animator moves "DemoPlayer0" .. "2"; each is a boat with its angler.
    eng::GameObject* rigObject = eng::GameObject::Create("DemoAnimeParent");
    auto* table = rigObject->AddComponent<DemoAnimeParentTbl>();
    auto* anime = rigObject->AddComponent<eng::Animator>();
    anime->set_runtimeAnimatorController(
        eng::AnimatorController::LoadController(OutingAssetPaths::DemoController));
    rigObject->AddComponent<AnimationKeyFrameDemo>();
    auto* rig = rigObject->AddComponent<DemoAnimeParent>();
    rig->m_ParentInfoTable = table;
    for (int k = 0; k < DemoAnimeParent::PlayerNum; ++k) {
        // The animator finds the boats by name below the rig, so neither these names nor their
        // place in the hierarchy can change without changing the animation as well.
        eng::GameObject* boat =
            eng::GameObject::Create(eng::Format("DemoPlayer{0}", k), rigObject->transform());
        if (auto model = eng::Resources::Load<eng::ModelAsset>(OutingAssetPaths::BoatModel))
            model->Instantiate(boat->transform());
        eng::GameObject* angler = eng::GameObject::Create("Angler", boat->transform());
        // The seat is relative to the boat, so the angler rides along as the animation moves it.
        angler->transform()->set_localPosition(kDemoSeat);
        auto* player = angler->AddComponent<DemoPlayer>();
        // If the body model is missing, the angler has no body references but still takes its slot
        // in the rig.
        if (auto model = eng::Resources::Load<eng::ModelAsset>(OutingAssetPaths::BodyModel)) {
            eng::GameObject* body = model->Instantiate(angler->transform());
            // Only an animator that the model brings with it gets the demo controller; none is
            // added here.
            if (auto* animator = body->GetComponent<eng::Animator>())
                animator->set_runtimeAnimatorController(
                    eng::AnimatorController::LoadController(kDemoBodyController));
            player->m_Body = body;
            player->m_PlayerBodyTrans = body->transform();
        }
        // Slot k holds the angler of "DemoPlayer" k, so the rig's order matches the animated
        // names.
        rig->m_DemoPlayer[size_t(k)] = player;
    }

    auto* demo = eng::GameObject::Create("DemoManager")->AddComponent<DemoManager>();
    // The animator and the rig sit on the same object; the manager is given both, so it need not
    // search for them.
    demo->m_DemoAnime = anime;
    demo->m_DemoAnimeParent = rig;

    // The buttons: skip outside the preview, back to the menu in it.
    eng::GameObject* menuObject = eng::GameObject::Create("DemoMenu");
    // The message goes to menuObject, whose DemoMenu is added further down. That order works
    // because the button keeps the object and not the component.
    eng::GameObject* skip = DemoButton("SkipButton", menuObject->transform(), "button_demo_skip", nullptr,
                                       360.0f, -220.0f, menuObject, "TouchSkipDemo");
    // This one reports to the rig object instead of the menu.
    eng::GameObject* end = DemoButton("EndButton", menuObject->transform(), "button_demo_menu", nullptr,
                                      360.0f, -220.0f, rigObject, "callDemoEnd_Menu");
    // Both buttons share one position, so the end button starts hidden and the skip button is the
    // one seen first.
    end->SetActive(false);
    auto* menu = menuObject->AddComponent<DemoMenu>();
    menu->m_SkipText = skip;
    menu->m_EndButton = end;
    BuildBackKeyWindow();
}

}  // namespace tarn
