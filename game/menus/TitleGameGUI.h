// The title panel: the game's title over a course, with a pulsing text that asks for a touch. A
// touch takes a returning player to the main menu and opens the first-launch setup on the very
// first launch.
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/MethodTable.h"
#include "engine/core/Ref.h"

namespace eng {
class Sprite;
class SpriteText;
}  // namespace eng

namespace tarn {

class TitleGameGUI : public eng::Behaviour {
  public:
    eng::Ref<eng::GameObject> mGameGUI;  // the first-launch setup
    eng::Ref<eng::GameObject> mShopMenuGUI, mFacePurchaseGUI;
    eng::Ref<eng::Sprite> mSubTitle;  // shown only in Japanese
    eng::Ref<eng::SpriteText> mTouchStartText;
    eng::Ref<eng::GameObject> m_PrivacyPolicy;
    // The pulse's phase in radians and its step per frame (a designer value).
    float mTextAlpha = 1.0f;
    float mAddTextAlpha = 0.1f;

    void Awake() override;
    void Start() override;
    void Update() override;

    // Bound to the full-screen touch button.
    void TouchDisplay();
    // The first-launch branch of the touch.
    void TouchDisplayClose();
    // A touch of the privacy panel (its Close included) is not a touch of the title.
    bool PrivacyTakesTouch() const;

    TARN_METHODS(TitleGameGUI, TouchDisplay, TouchDisplayClose);
};

}  // namespace tarn
