// The player's lure body and line in the Game scene: the lure tables, the lure holder on the angler
// with its anchor, rigid body and hook, the equipped lure model and the line from the rod tip.
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/Material.h"
#include "game/angler/BassLure.h"
#include "game/angler/HookAddForce.h"
#include "game/angler/Line.h"
#include "game/angler/LureAction.h"
#include "game/angler/LureInfoTbl.h"
#include "game/angler/LureRopeEnd.h"
#include "game/angler/LureWaterMove.h"
#include "game/angler/PlayerManager.h"
#include "game/angler/WaterCollision.h"
#include "game/core/EventManager.h"
#include "game/hud/CastingGUI.h"
#include "game/scenes/GameScene.h"

namespace tarn {

namespace {
// Until the angler's rod is in the scene: where a 2 m rod held forward from the seat ends.
const eng::Vector3 kRodTipStandIn{0.35f, 2.2f, 1.6f};
// The lure hangs this far below the tip before the first cast.
constexpr float kHangBelowTip = 0.6f;
// The hook's pull along the lure while reeling.
constexpr float kHookForce = 0.5f;
const eng::Color kLineColour(0.92f, 0.92f, 0.86f, 1.0f);

eng::Rigidbody* KinematicBody(eng::GameObject* go) {
    auto* body = go->AddComponent<eng::Rigidbody>();
    body->set_isKinematic(true);
    body->set_useGravity(false);
    return body;
}
}  // namespace

void GameScene::BuildLure() {
    eng::GameObject::Create("LureInfoTbl")->AddComponent<LureInfoTbl>();
    PlayerManager* pm = PlayerManager::Instance();
    Player* player = pm->Player();
    if (!player) {
        eng::Log::Error("GameScene: there is no angler; the lure and the line are not built");
        return;
    }
    if (!player->m_RodBoneTop) {
        eng::GameObject* tip = eng::GameObject::Create("RodTip", player->transform());
        tip->transform()->set_localPosition(kRodTipStandIn);
        player->m_RodBoneTop = tip;
    }

    auto* landing = eng::GameObject::Create("EventLureWaterLanding")->AddComponent<SimpleEventData>();
    landing->_EventType = "LureWaterLanding";

    eng::GameObject* holder = eng::GameObject::Create("BassLure", player->transform());
    eng::GameObject* anchorObject = eng::GameObject::Create("LureRopeEnd", holder->transform());
    eng::GameObject* bodyObject = eng::GameObject::Create("LureWaterMove", anchorObject->transform());
    eng::GameObject* modelParent = eng::GameObject::Create("LureModel", bodyObject->transform());
    KinematicBody(anchorObject);
    KinematicBody(bodyObject);
    auto* anchor = anchorObject->AddComponent<LureRopeEnd>();
    auto* body = bodyObject->AddComponent<LureWaterMove>();
    anchor->_WaterMove = body;
    body->_RopeEnd = anchor;
    body->_EventLureWaterLanding = landing;

    auto* hook = eng::GameObject::Create("Hook", modelParent->transform())->AddComponent<HookAddForce>();
    hook->m_ParentLure = modelParent;
    hook->m_Force = kHookForce;

    CastingInfo& cast = pm->CastingInfo();
    if (cast.lurePos == eng::Vector3())
        cast.lurePos =
            player->m_RodBoneTop->transform()->position() - eng::Vector3(0.0f, kHangBelowTip, 0.0f);
    {
        // The holder wakes with its references set, as in an authored scene. It is made before the
        // line, so each frame the lure is placed before the line is drawn to it.
        eng::BuildScope scope;
        auto* lure = holder->AddComponent<BassLure>();
        holder->AddComponent<LureAction>();
        auto* line = eng::GameObject::Create("Line")->AddComponent<Line>();
        auto* renderer = line->gameObject()->AddComponent<eng::LineRenderer>();
        renderer->SetColors(kLineColour, kLineColour);
        line->_Material = eng::Material::Create("FishingLine", "Unlit");
        line->_RodTip = player->m_RodBoneTop;
        if (auto* casting = eng::FindObjectOfType<CastingGUI>()) line->mCastingGUI = casting->GUI;
        lure->_LureModel = modelParent;
        lure->_Line = line;
        lure->_WaterMove = body;
    }
    // The angler's rig may have made a bare holder before the lure body was built: this one replaces
    // it, or the cast would start the state machine of a lure that is not in the water.
    eng::GameObject* bare = pm->SummaryLure();
    if (bare && bare != holder && player->m_Lure.Get() == bare) eng::Destroy(bare);
    pm->m_SummaryLure = holder;
    player->m_Lure = holder;
    // Both rods' models cast this one lure body.
    for (PlayerModel* model : player->GetComponentsInChildren<PlayerModel>(true)) model->_BassLure = holder;
    holder->transform()->set_position(cast.lurePos);

    if (eng::GameObject* water = eng::GameObject::FindWithTag("Water"))
        if (!water->GetComponent<WaterCollision>()) water->AddComponent<WaterCollision>();
}

}  // namespace tarn
