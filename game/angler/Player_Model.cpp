// The angler's operations on its model: which model shows, the rod, the pose and its place in the boat.
#include "game/angler/Player.h"
#include "game/angler/PlayerModel.h"

namespace tarn {

// The current model is cleared first, so it stays null when no model has this rod type. If two
// match, both are shown and the later one becomes current.
void Player::ChangePlayerType(int rodType) {
    mCurrentPlayerModel = nullptr;
    for (const auto& ref : mPlayerModel) {
        PlayerModel* model = ref.Get();
        if (!model) continue;
        const bool chosen = model->RodType() == rodType;
        model->gameObject()->SetActive(chosen);
        if (chosen) mCurrentPlayerModel = model;
    }
}

void Player::setActiveFishingRod(bool isActive) {
    for (const auto& rod : _FishingRod)
        if (eng::GameObject* go = rod.Get()) go->SetActive(isActive);
}

// The rod plays "Wait" whatever motion the model is given.
void Player::startAnimation(const std::string& animation) {
    if (PlayerModel* model = CurrentPlayerModel()) model->startAnimation(animation);
    if (eng::Animator* rod = m_RodAnimator.Get()) rod->Play("Wait");
}

// Only "Wait" and "boat_sitting" move the angler; another name keeps the position, but the angles
// are reset in every case.
void Player::setLocalPosition(const std::string& animation) {
    if (animation == "Wait")
        transform()->set_localPosition(CastingLocalPosition);
    else if (animation == "boat_sitting")
        transform()->set_localPosition(SittingLocalPosition);
    transform()->set_localEulerAngles(DefaultPlayerLocalEulerAngles);
}

// Sets "Casting" on the player's own animator list and the rod, separately from the flags that
// PlayerModel handles.
void Player::CastAnimation(bool isBool) {
    for (const auto& animator : m_PlayerAnimator)
        if (eng::Animator* a = animator.Get()) a->SetBool("Casting", isBool);
    if (eng::Animator* rod = m_RodAnimator.Get()) rod->SetBool("Casting", isBool);
}

void Player::SetMotionSpeed(float speed) {
    if (PlayerModel* model = CurrentPlayerModel()) model->SetMotionSpeed(speed);
}

}  // namespace tarn
