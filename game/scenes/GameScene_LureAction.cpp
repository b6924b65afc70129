// The lure in the water in the fishing scene: the lure state machine on the lure holder, the
// animation driver and the clips' appeal events on the equipped lure model, and the five action
// buttons in the retrieve panel.
#include <cstdio>
#include <string>

#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/core/Format.h"
#include "engine/core/GameObject.h"
#include "engine/io/Resources.h"
#include "engine/physics/Collider.h"
#include "engine/render/ModelAsset.h"
#include "engine/sprite/Sprite.h"
#include "engine/sprite/SpriteButton.h"
#include "engine/sprite/SpriteCamera.h"
#include "engine/sprite/SpriteText.h"
#include "game/angler/LureAction.h"
#include "game/angler/LureAnimController.h"
#include "game/angler/PlayerManager.h"
#include "game/fish/AnimationKeyFrameEffect.h"
#include "game/hud/ActionButtonGUI.h"
#include "game/hud/InGameGUIManager.h"
#include "game/hud/RetrieveGUI.h"
#include "game/outing/LakeBottom.h"
#include "game/outing/OutingAssetPaths.h"
#include "game/scenes/GameScene.h"

namespace tarn {

namespace {
// Joins the prefix and the lure number padded to two digits, so "Lure/bass_lure" with lure 5 gives
// "Lure/bass_lure05". The model and the animation controller are both looked up this way, so their
// asset names must share the numbering.
std::string Numbered(const char* prefix, int lure) {
    char digits[8];
    std::snprintf(digits, sizeof digits, "%02d", lure);
    return prefix + std::string(digits);
}

// Until the lure holder is built with the lure body, a bare holder with the equipped model under it.
eng::GameObject* EnsureHolder(PlayerManager* pm) {
    // An existing holder is returned untouched; the model below is loaded only for a holder made
    // here.
    if (eng::GameObject* holder = pm->SummaryLure()) return holder;
    eng::GameObject* holder = eng::GameObject::Create("SummaryLure");
    // The holder is recorded before the model is loaded and is returned even when that load fails.
    // The scene then has a holder for the state machine but no equipped model from here.
    pm->m_SummaryLure = holder;
    const Player* player = pm->Player();
    // Without a player, lure 2 is used. EquipLureModel repeats the same choice, and the two must
    // agree or the model would be driven by another lure's controller.
    const int lure = player ? LureAction::ValidLureType(player->CurrentEquipBassLure) : 2;
    if (auto model = eng::Resources::Load<eng::ModelAsset>(Numbered("Lure/bass_lure", lure))) {
        eng::GameObject* go = model->Instantiate(holder->transform());
        pm->m_CurrentEquipLure = go;
        // Lure 5 has its root one level deeper, under a node named "null". If neither path is
        // found, the model object itself serves as the root.
        eng::Transform* root = go->transform()->Find(lure == 5 ? "null/Root" : "Root");
        pm->m_CurrentEquipLureRoot = root ? root->gameObject() : go;
    }
    return holder;
}

// Returns the component already on the object or adds one, so a second pass over the same holder
// or model does not stack duplicates.
template <class T>
T* Ensure(eng::GameObject* go) {
    if (T* found = go->GetComponent<T>()) return found;
    return go->AddComponent<T>();
}

// Makes the equipped model ready to animate, and does nothing when there is no model. It works
// equally on a model that EnsureHolder made and on one that was already equipped.
void EquipLureModel(PlayerManager* pm, LureAction* action) {
    eng::GameObject* model = pm->CurrentEquipLure();
    if (!model) return;
    const Player* player = pm->Player();
    const int lure = player ? LureAction::ValidLureType(player->CurrentEquipBassLure) : 2;
    auto* animator = Ensure<eng::Animator>(model);
    // A controller that is already set is kept; one is loaded by lure number only for a model
    // without any.
    if (!animator->runtimeAnimatorController())
        animator->set_runtimeAnimatorController(
            eng::AnimatorController::LoadController(Numbered("Anim/Lure/bass_lure", lure)));
    // Set on every call, even when the controller was kept. The path must match the one
    // EnsureHolder uses to find the root.
    animator->set_rootMotionNode(lure == 5 ? "null/Root" : "Root");
    Ensure<LureAnimController>(model);
    Ensure<AnimationKeyFrameEffect>(model)->SetLureParts();
    // The double swisher's two propellers.
    if (eng::Transform* back = model->transform()->Find("prop_back"))
        action->DoubleSwisher0(back->gameObject());
    // A model without this node is skipped, so the propeller lookups need no test of the lure
    // type.
    if (eng::Transform* front = model->transform()->Find("prop_front"))
        action->DoubleSwisher1(front->gameObject());
}

// Five buttons along the bottom of the 960 x 540 design grid, the lure level above them.
void BuildActionButtons(InGameGUIManager* hud, LureAction* action) {
    // The retrieve panel is recognised by its RetrieveGUI component. The loop does not stop at a
    // match, so the last one would win.
    GUIBase* retrieve = nullptr;
    for (const auto& ref : hud->guiArray)
        if (GUIBase* gui = ref.Get(); gui && gui->GetComponent<RetrieveGUI>()) retrieve = gui;
    if (!retrieve || !retrieve->GUI) return;
    eng::SpriteCamera* camera = eng::FindObjectOfType<eng::SpriteCamera>();
    const eng::Vector2 native = camera ? camera->nativeResolution() : eng::Vector2(960, 540);
    const eng::Vector2 target = camera ? camera->targetResolution() : native;
    // One factor, taken from the widths, scales both axes. A 960 wide native and a 1920 wide
    // target give 2, and the first button lands at (-464, -400). With no camera both sizes are
    // equal and the factor is 1.
    const float k = native.x > 0 ? target.x / native.x : 1.0f;
    const auto at = [&](float x, float y) { return eng::Vector3(x * k, y * k, 0.0f); };

    eng::GameObject* root = eng::GameObject::Create("ActionButtonGUI", retrieve->GUI->transform());
    auto* panel = root->AddComponent<ActionButtonGUI>();
    panel->m_LureAction = action;
    for (int b = 0; b < ActionButtonGUI::ButtonNum; ++b) {
        eng::GameObject* button =
            eng::GameObject::Create(eng::Format("ActionButton{0}", b + 1), root->transform());
        // The centres run -232, -116, 0, 116, 232. This is a world position, so it is multiplied
        // by the factor here; the lock and level text below use plain local offsets, which the
        // button's own scale enlarges.
        button->transform()->set_position(at(-232.0f + 116.0f * float(b), -200.0f));
        button->transform()->set_localScale({k, k, 1.0f});
        panel->m_ActionButton[size_t(b)] = button->AddComponent<eng::Sprite>("Common", "button_action_none");
        auto* box = button->AddComponent<eng::BoxCollider>();
        // In the button's local units: 112 wide on a spacing of 116 leaves a gap of 4, so
        // neighbouring buttons do not overlap.
        box->set_size({112.0f, 112.0f, 1.0f});
        auto* press = button->AddComponent<eng::SpriteButton>();
        // Presses go to the root, where the ActionButtonGUI sits, not to the button. The message
        // names count from 1 but the arrays from 0: "pressActionButton1" belongs to
        // m_ActionButton[0].
        press->set_targetObject(root);
        press->set_messageName(eng::Format("pressActionButton{0}", b + 1));

        eng::GameObject* lock = eng::GameObject::Create("Lock", button->transform());
        lock->transform()->set_localPosition({30.0f, 30.0f, -0.1f});
        panel->m_ActionButtonLock[size_t(b)] =
            lock->AddComponent<eng::Sprite>("Common", "button_action_lock");
        lock->SetActive(false);
        eng::GameObject* text = eng::GameObject::Create("LvText", button->transform());
        text->transform()->set_localPosition({0.0f, -30.0f, -0.1f});
        panel->m_ActionLvText[size_t(b)] = text->AddComponent<eng::SpriteText>();
        text->SetActive(false);
    }
    // A lone digit stands at 310, midway between the tens at 296 and the ones at 324, so one digit
    // and two are centred on the same point.
    const float digitX[3] = {310.0f, 324.0f, 296.0f};  // single, ones, tens
    for (int d = 0; d < 3; ++d) {
        eng::GameObject* digit = eng::GameObject::Create(eng::Format("LureLv{0}", d), root->transform());
        digit->transform()->set_position(at(digitX[d], -120.0f));
        digit->transform()->set_localScale({k, k, 1.0f});
        panel->m_ActionLureLv[size_t(d)] = digit->AddComponent<eng::Sprite>("Common", "num_a_0");
        digit->SetActive(false);
    }
    // The digits alone read as a stray number: "Lv." before them says whose level it is, as on the
    // buttons.
    eng::GameObject* label = eng::GameObject::Create("LureLvLabel", root->transform());
    label->transform()->set_position(at(286.0f, -120.0f));
    label->transform()->set_localScale({k, k, 1.0f});
    auto* text = label->AddComponent<eng::SpriteText>();
    // Anchored at its right edge, the label ends at 286 and grows to the left, away from the
    // digits.
    text->set_anchor(eng::TextAnchor::MiddleRight);
    text->set_text("Lv.");
}
}  // namespace

void GameScene::BuildLureAction() {
    PlayerManager* pm = PlayerManager::Instance();
    eng::GameObject* holder = EnsureHolder(pm);
    // The holder must exist before this, and the action before EquipLureModel, which hands it the
    // propellers.
    auto* action = Ensure<LureAction>(holder);
    // A mask with the ground layer's bit alone; layer n gives the value 2 to the power n.
    action->mLayerMask = 1 << LakeBottom::GroundLayer;
    EquipLureModel(pm, action);
    // The HUD manager may not have woken yet: it is built in the same scope.
    if (auto* hud = InGameGUIManager::Find()) BuildActionButtons(hud, action);
}

}  // namespace tarn
