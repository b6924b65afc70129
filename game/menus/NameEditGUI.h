// The first-launch walk-through: the camera glides to the angler while he turns once, the texts
// advance on each touch, the name window opens at the second, and the third hands over to the
// tutorial prompt after only the equipped face and clothes are left owned.
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/MethodTable.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"

namespace tarn {

class AutoTextSetter;
class FirstStartShopGUIManager;

class NameEditGUI : public eng::Behaviour {
  public:
    enum class CameraMovePhase { Wait = 0, Init, Move, End };
    static constexpr int OpenNameEditWindowNum = 2;
    static constexpr int OpenNextSecne = 3;
    static constexpr int MaxAvatarNum = 20;
    static constexpr const char* TextStem = "firststart/setting_text";

    eng::Ref<eng::GameObject> mTextWindow;
    eng::Ref<AutoTextSetter> mText;
    eng::Ref<eng::GameObject> mFilter;
    eng::Ref<eng::GameObject> mNameEditWindow;
    eng::Ref<eng::GameObject> mEditButton;
    eng::Ref<eng::GameObject> mMainCamera, m_Player;
    eng::Ref<eng::GameObject> mTitleTutorialGUI;
    eng::Ref<FirstStartShopGUIManager> mSetupManager;

    int mTouchCount = 0;
    CameraMovePhase m_CameraMovePhase = CameraMovePhase::Wait;
    float mCameraMoveDamping = 0.0f;
    eng::Vector3 tempAngle{0, 110, 0};
    eng::Vector3 playerRot{0, 0, 0};
    eng::Vector3 NextCameraPos{81.8f, 1.7f, -78.6f};
    eng::Vector3 NextCameraAngle{0, 110, 0};
    eng::Vector3 NextPlayerAngle{0, 360, 0};

    void OnEnable() override;
    void Update() override;
    void TouchFilter();
    void TouchOkButton();

    TARN_METHODS(NameEditGUI, TouchFilter, TouchOkButton);

  private:
    void LoadStepText();
    bool mEnabledOnce = false;
};

}  // namespace tarn
