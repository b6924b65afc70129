// The answer to the phone's back key (Escape on the desktop): a window over a dimming filter that
// offers to quit the game in the menu scenes, or to end the outing (the weigh-in, in a tournament)
// in the fishing and demo scenes, each through a Yes/No confirmation. It never leaves directly.
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/MethodTable.h"
#include "engine/core/Ref.h"

namespace eng {
class Sprite;
}

namespace tarn {

class AutoTextSetter;

class BackKeyWindowGUI : public eng::Behaviour {
  public:
    static constexpr const char* AppEndText = "common/app_end_dialog";
    static constexpr const char* FishEndText = "common/fish_end_dialog";
    static constexpr const char* WeighInText = "tournament/tournament_weight_in";
    static constexpr const char* WeighInSprite = "addon_botton_weighin_";

    eng::Ref<eng::GameObject> mFilter;
    eng::Ref<eng::GameObject> mGUI;         // quit the game, or return
    eng::Ref<eng::GameObject> mGameNowGUI;  // end the outing, or return
    eng::Ref<eng::GameObject> mQuitWindowGUI;
    eng::Ref<AutoTextSetter> mText;
    eng::Ref<eng::Sprite> m_QuitButton;
    bool mtouchBackKeyFlag = false;
    bool mOpenWindowFlag = false;
    bool mQuitButtonFlag = false;

    void Start() override;
    void Update() override;

    void touchQuitAppButton();
    void touchReturnButton();
    void touchQuitButton();
    void touchReturnButtonGameNow();
    void touchYesButton();
    void touchNoButton();
    void OpenFilter();
    void closeFilter();
    void UpdateFade(float alpha);

    // The platforms with a back key: the phone's, and the desktop that stands in for it.
    static bool HasBackKey();

    TARN_METHODS(BackKeyWindowGUI, touchQuitAppButton, touchReturnButton, touchQuitButton,
                 touchReturnButtonGameNow, touchYesButton, touchNoButton, OpenFilter, closeFilter,
                 UpdateFade);

  private:
    eng::GameObject* OpenFirstWindow() const;
    static bool InGameScene();
};

}  // namespace tarn
