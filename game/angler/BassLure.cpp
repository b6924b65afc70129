/*
 * Builds the equipped lure's model, hangs the fishing line on it and keeps the lure where the cast
 * or the fight puts it. Awake picks a model from the game mode; LoadLureModel instantiates it,
 * adds its parts and publishes it in PlayerManager, from which the line's new parent is then read.
 * Outside a fight LateUpdate copies the position from the player's CastingInfo. After
 * StartRitriave, Update fastens the lure to the fighting fish instead.
 */
#include "game/angler/BassLure.h"

#include <cstdio>

#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/io/Resources.h"
#include "engine/physics/Collider.h"
#include "engine/render/ModelAsset.h"
#include "engine/ui/GUI.h"
#include "engine/ui/Text.h"
#include "game/angler/Line.h"
#include "game/angler/LureAnimController.h"
#include "game/angler/LureDistanceRangeTbl.h"
#include "game/angler/LureInfoTbl.h"
#include "game/angler/LureModel.h"
#include "game/angler/LureMovement.h"
#include "game/angler/LureWaterMove.h"
#include "game/angler/PlayerManager.h"
#include "game/core/GameManager.h"
#include "game/fish/AnimationKeyFrameEffect.h"
#include "game/fish/FishGameState.h"
#include "game/fish/FishManager.h"

namespace tarn {

namespace {
constexpr int kDefaultLureModel = 2;
constexpr float kLureContactRadius = 0.03f;  // what the fish's mouth touches

// The model number a lure restriction asks for: 2r for a restriction other than ALL, else none (-1).
int RestrictedModel(GameManager::LureConditionType restriction, const char* what) {
    const int r = int(restriction);
    if (restriction == GameManager::LureConditionType::ALL) return -1;
    if (r < 0 || r > int(GameManager::LureConditionType::ALL)) {
        eng::Log::Error(
            eng::Format("BassLure: the {0} lure restriction {1} is not 0 to 5; lure 02 is used", what, r));
        // -1 makes ModeLureNumber fall back to model 2, so a bad value costs an error line and not
        // the lure.
        return -1;
    }
    // Restriction 3 gives model 6; a restriction thus reaches even-numbered models only.
    return 2 * r;
}

// In a mode other than mission or tournament the number stays -1, which the last line turns into
// the default model.
int ModeLureNumber() {
    GameManager* gm = GameManager::Instance();
    int number = -1;
    if (gm->GameStatus() == GameManager::GameStatusNum::Mission)
        number = RestrictedModel(gm->GetMissionInformation().lureTypeRestriction, "mission");
    else if (gm->GameStatus() == GameManager::GameStatusNum::Tournament)
        number = RestrictedModel(gm->GetTournamentData().lureCondition, "tournament");
    return number < 0 ? kDefaultLureModel : number;
}

// Pads to two digits: 6 gives "Lure/bass_lure06". LoadLureModel puts "Anim/" before the same
// string to find the animator controller, so the two assets have to be named alike.
std::string ModelPath(int number) {
    char digits[8];
    std::snprintf(digits, sizeof digits, "%02d", number);
    return std::string("Lure/bass_lure") + digits;
}

bool Fighting() {
    return FishManager::IsCreateAlive() && FishManager::Instance()->IsFighting();
}

bool AppealRangeDisplay() {
    const DebugParams* debug = FishGameState::Debug();
    return debug && debug->lureColliderDisp;
}
}  // namespace

std::string BassLure::LureModelPath() {
    return ModelPath(ModeLureNumber());
}

// The spinner bait's root is looked for one level deeper, under "null", with the plain "Root" as
// second choice. The result is null for a null model or when no root is found, and LoadLureModel
// then does not hang the line on the new model.
eng::GameObject* BassLure::FindLureRoot(eng::GameObject* model, int lureType) {
    if (!model) return nullptr;
    eng::Transform* root =
        model->transform()->Find(lureType == int(LureType::SpinnerBait) ? "null/Root" : "Root");
    if (!root) root = model->transform()->Find("Root");
    return root ? root->gameObject() : nullptr;
}

const LureInfoTbl* BassLure::Table() const {
    return m_LureInfoTbl ? m_LureInfoTbl.Get() : LureInfoTbl::Instance();
}

// The model number doubles as the lure type, so the default model 2 is handled as a
// FloatingMinnow.
void BassLure::Awake() {
    LoadLureModel(LureModelPath(), ModeLureNumber());
}

// Replaces the equipped lure. If the asset does not load, the result is null and the old lure
// stays equipped, because nothing is changed before the load has succeeded.
eng::GameObject* BassLure::LoadLureModel(const std::string& path, int lureType) {
    auto asset = eng::Resources::Load<eng::ModelAsset>(path);
    if (!asset) {
        eng::Log::Error(gameObject()->name() + ": the lure model " + path + " could not be loaded");
        return nullptr;
    }
    eng::GameObject* parent = _LureModel ? _LureModel.Get() : gameObject();
    eng::GameObject* model = asset->Instantiate(parent->transform());
    model->transform()->set_localPosition({});
    model->transform()->set_localRotation(eng::Quaternion::identity());
    model->set_tag("Lure");
    if (auto* animator = model->GetComponent<eng::Animator>()) {
        const std::string controller = "Anim/" + path;
        if (auto asset = eng::AnimatorController::LoadController(controller))
            animator->set_runtimeAnimatorController(asset);
    }
    model->AddComponent<eng::SphereCollider>()->set_radius(kLureContactRadius);
    model->AddComponent<LureModel>();
    model->AddComponent<LureMovement>()->mLureType = lureType;
    model->AddComponent<LureAnimController>();
    // The motions' marked moments (appeal, splashes) are called on the model by name.
    model->AddComponent<AnimationKeyFrameEffect>()->SetLureParts();
    setAppealRangeCollider(model);

    PlayerManager* pm = PlayerManager::Instance();
    if (eng::GameObject* old = pm->CurrentEquipLure(); old && old != model) {
        // The line rides on the old root bone: take it off before the model goes.
        if (Line* line = _Line.Get()) line->transform()->SetParent(transform(), false);
        eng::Destroy(old);
    }
    // Written only after the old lure has been read and destroyed above; set earlier, old would
    // equal model and the previous lure would stay in the scene.
    pm->m_CurrentEquipLure = model;
    pm->m_CurrentEquipLureRoot = FindLureRoot(model, lureType);
    if (Line* line = _Line.Get())
        if (eng::GameObject* root = pm->CurrentEquipLureRoot()) {
            // Passing false keeps the line's local values, not its world place; the zero position
            // then puts it exactly on the root.
            line->transform()->SetParent(root->transform(), false);
            line->transform()->set_localPosition({});
        }
    return model;
}

void BassLure::Start() {
    if (!_WaterMove) eng::Log::Error(gameObject()->name() + ": _WaterMove is not found");
    if (!_Line) eng::Log::Error(gameObject()->name() + ": _Line is not found");
    Reset();
}

// The phase stays at Ritriave once the retrieve starts, so the attachment is tried every frame and
// takes hold as soon as a fight begins.
void BassLure::Update() {
    if (mPhase == Phase::Init)
        mPhase = Phase::Wait;
    else if (mPhase == Phase::Ritriave)
        FightAttachment();
}

void BassLure::FightAttachment() {
    if (!Fighting()) return;
    eng::GameObject* fish = FishManager::Instance()->FightFish();
    if (!fish) return;
    // The head bone is looked for under two paths; the second is tried only when the first finds
    // nothing.
    eng::Transform* head = fish->transform()->Find(FishHeadPath);
    if (!head) head = fish->transform()->Find(FishBodyHeadPath);
    if (head) transform()->SetParent(head, false);
    transform()->set_localRotation(eng::Quaternion::Euler(FightLocalAngles));
    transform()->set_localPosition(FightLocalPosition);
}

// During a fight the fish's head carries the lure as its parent; writing lurePos then would pull
// it off the mouth.
void BassLure::LateUpdate() {
    if (!Fighting() && PlayerManager::IsCreateAlive())
        transform()->set_position(PlayerManager::Instance()->CastingInfo().lurePos);
    if (eng::ui::Text* depth = mDrawLureDepth.Get()) {
        const bool debug = FishGameState::DebugMode();
        depth->gameObject()->SetActive(debug);
        if (debug) depth->set_text(eng::Format("ルアー深度{0}", transform()->position().y));
    }
}

void BassLure::OnGUI() {
    if (!FishGameState::DebugMode()) return;
    eng::ui::GUIStyle style;
    style.fontSize = 30;
    style.textColor = eng::Color::cyan();
    eng::ui::GUI::Label({10.0f, 300.0f, 400.0f, 40.0f}, eng::Format("深さ : {0}", transform()->position().y),
                        style);
}

void BassLure::StartRitriave() {
    PlayerManager::Instance()->LineInfo().mode = LineMode::Ritriave;
    mPhase = Phase::Ritriave;
}

// Start ends with this call, so the line begins in Wait mode. A missing water-move body is skipped
// here, having been logged by Start.
void BassLure::Reset() {
    PlayerManager::Instance()->LineInfo().mode = LineMode::Wait;
    if (LureWaterMove* body = _WaterMove.Get()) body->Reset();
}

void BassLure::AveSpeedClear() {
    mLureSpeedAveTbl.fill(0.0f);
    mLureSpeed = 0.0f;
}

// Does nothing unless the debug display is on. A newly loaded model gets its own spheres, which
// replace the ones held in m_Collider and keep radius 0 until getAppealRange sizes them.
void BassLure::setAppealRangeCollider(eng::GameObject* obj) {
    if (!AppealRangeDisplay() || !obj) return;
    for (auto& sphere : m_Collider) {
        auto* collider = obj->AddComponent<eng::SphereCollider>();
        collider->set_isTrigger(true);  // shows the range; nothing may bump into it
        collider->set_radius(0.0f);
        sphere = collider;
    }
}

// Multiplies the lure's range at its level by the action's fraction and sizes the matching debug
// sphere: a range of 10 with a fraction of 0.5 gives 5. With the display off the result is 0,
// whatever the lure.
float BassLure::getAppealRange(int lv, int luretype, int actionIndex, int colliderindex) {
    if (!AppealRangeDisplay()) return 0.0f;
    if (colliderindex < 0 || colliderindex >= int(m_Collider.size())) return 0.0f;
    const LureActionInitTbl row = GameManager::Instance()->getLureDistanceRangeTbl(luretype);
    float fraction = 0.0f;
    // Sphere 0 reads entry 1 of DistanceRange, so entry 0 is never used here. An action absent
    // from the row leaves a range of 0; if an action is listed twice, the later entry wins.
    for (const LureDistanceRange& entry : row.LureActionType)
        if (int(entry.ActionType) == actionIndex) fraction = entry.DistanceRange[size_t(colliderindex + 1)];
    const float range = Table()->getLureRangeLv(luretype, lv) * fraction;
    if (eng::SphereCollider* sphere = m_Collider[size_t(colliderindex)].Get()) sphere->set_radius(range);
    return range;
}

}  // namespace tarn
