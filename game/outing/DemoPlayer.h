// One angler of the pre-outing demo: dresses it as the player (0) or as rival 1 or 2 (the mission
// row's rivals, or in a tournament the other players' entries) and seats it in its boat.
#pragma once

#include <memory>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "game/angler/DressInfoTbl.h"

namespace eng {
class Animator;
class GameObject;
class Transform;
}  // namespace eng

namespace tarn {

class NPCFaceModelTbl;

class DemoPlayer : public eng::Behaviour {
  public:
    static constexpr const char* FaceController = "Anim/Angler/tarn3_pl_face";
    static constexpr const char* SittingState = "boat_sitting";

    DressInfoTbl m_DressInfoTbl = DressInfoTbl::Load();
    eng::Ref<eng::Transform> m_PlayerBodyTrans;  // the player's body root
    std::shared_ptr<const NPCFaceModelTbl> m_NPCFaceModelTbl;
    eng::Ref<eng::GameObject> m_Body, m_Face;
    eng::Ref<eng::Animator> m_BodyAnimator, m_FaceAnimator;

    // Nothing without a body root; 0 the player, 1 and 2 the rivals.
    void ChangeDressTexture(int num);

  private:
    // Puts the face model under `parent`, sets the face and clothes textures and seats both.
    void Dress(eng::Transform* parent, const std::string& faceModel, const std::string& faceTexture,
               const std::string& clothesTexture);
};

}  // namespace tarn
