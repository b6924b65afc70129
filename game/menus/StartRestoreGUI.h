// The restore window of the options screen, shown in debug mode only: it asks, then tells that the
// save store was asked to connect to its cloud copy.
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/MethodTable.h"
#include "engine/core/Ref.h"
#include "game/core/Singleton.h"

namespace tarn {

class AutoTextSetter;

class StartRestoreGUI : public Singleton<StartRestoreGUI> {
  public:
    eng::Ref<AutoTextSetter> mRestoreText;
    eng::Ref<eng::GameObject> mYesButton, mNoButton, mOkButton;

    void OnEnable() override;
    void TouchRestoreYesButton();
    void TouchRestoreNoButton();
    void TouchRestoreOkButton();

    TARN_METHODS(StartRestoreGUI, TouchRestoreYesButton, TouchRestoreNoButton, TouchRestoreOkButton);

  private:
    void Ask(bool asking, const char* text);
};

}  // namespace tarn
