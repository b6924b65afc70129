/*
 * Runs two independent sequences: Update moves the camera and turns the player through a small
 * phase machine, while the touch handlers step the texts and windows by mTouchCount. OnEnable
 * resets both and starts the camera. Touches do not wait for the camera to arrive.
 */
#include "game/menus/NameEditGUI.h"

#include <cstdio>
#include <string>

#include "engine/core/Time.h"
#include "game/language/AutoTextSetter.h"
#include "game/menus/FirstStartShopGUIManager.h"
#include "game/sound/SoundManager.h"

namespace tarn {

// Only the first enable sets things up; a later one returns early, so the touch count and the
// camera phase survive hiding and showing the object.
void NameEditGUI::OnEnable() {
    if (mEnabledOnce) return;
    mEnabledOnce = true;
    mTouchCount = 0;
    if (mNameEditWindow) mNameEditWindow->SetActive(false);
    if (mTextWindow) mTextWindow->SetActive(true);
    m_CameraMovePhase = CameraMovePhase::Init;
}

void NameEditGUI::Update() {
    switch (m_CameraMovePhase) {
        case CameraMovePhase::Init:
            mCameraMoveDamping = 0.0f;
            m_CameraMovePhase = CameraMovePhase::Move;
            break;
        case CameraMovePhase::Move: {
            const float t = mCameraMoveDamping < 0.0f   ? 0.0f
                            : mCameraMoveDamping > 1.0f ? 1.0f
                                                        : mCameraMoveDamping;
            if (eng::GameObject* camera = mMainCamera.Get()) {
                eng::Transform* c = camera->transform();
                // The position is lerped from where the camera is now, so the steps compound,
                // while the angles run from fixed starts. At t = 1 both land exactly on their
                // targets.
                c->set_position(eng::Vector3::Lerp(c->position(), NextCameraPos, t));
                c->set_eulerAngles(eng::Vector3::Lerp(tempAngle, NextCameraAngle, t));
            }
            // Euler angles lerped, not rotations: the angler makes one whole turn.
            if (eng::GameObject* player = m_Player.Get())
                player->transform()->set_localEulerAngles(eng::Vector3::Lerp(playerRot, NextPlayerAngle, t));
            // Tested before the increment, so the frame with t clamped to 1 is applied before the
            // phase ends. At 2 per second the move takes about half a second.
            if (mCameraMoveDamping >= 1.0f) m_CameraMovePhase = CameraMovePhase::End;
            mCameraMoveDamping += 2.0f * eng::Time::deltaTime();
            break;
        }
        case CameraMovePhase::Wait:
        case CameraMovePhase::End:
            break;
    }
}

// The number is padded to two digits: a count of 1 loads "firststart/setting_text01".
void NameEditGUI::LoadStepText() {
    char suffix[16];
    std::snprintf(suffix, sizeof suffix, "%02d", mTouchCount);
    if (AutoTextSetter* text = mText.Get()) text->setTextFileName(std::string(TextStem) + suffix, 5);
}

void NameEditGUI::TouchFilter() {
    ++mTouchCount;
    SoundManager::Instance()->PlaySE("seButton");
    if (mTouchCount == OpenNextSecne) {
        gameObject()->SetActive(false);
        if (FirstStartShopGUIManager* manager = mSetupManager.Get()) manager->Setup().TakeBackOwnership();
        if (mTitleTutorialGUI) mTitleTutorialGUI->SetActive(true);
    } else if (mTouchCount == OpenNameEditWindowNum) {
        if (mFilter) mFilter->SetActive(false);
        if (mNameEditWindow) mNameEditWindow->SetActive(true);
        if (mTextWindow) mTextWindow->SetActive(false);
        if (mEditButton) mEditButton->SetActive(false);
    } else {
        LoadStepText();
    }
}

// Leaves mTouchCount at 2, so text 02 is shown now and the next filter touch makes it 3, which
// hands over.
void NameEditGUI::TouchOkButton() {
    SoundManager::Instance()->PlaySE("seButton");
    if (mNameEditWindow) mNameEditWindow->SetActive(false);
    if (mTextWindow) mTextWindow->SetActive(true);
    LoadStepText();
    if (mFilter) mFilter->SetActive(true);
}

}  // namespace tarn
