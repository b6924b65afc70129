// The fight's rod-button panel: a left and a right rod button that pull the rod aside, a rod-up
// button and, while the fish jumps, two jump buttons. It lights the side button to press, charges a
// small hook-gauge penalty for a lit button left unpressed, grades jump presses by how fast they came
// and shows the grade and the combo. Its press, jump and grading state is a RodButtonInfo record,
// registered with the fish manager, which the fish's fight step reads every frame.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/physics/Collider.h"
#include "engine/sprite/Sprite.h"
#include "engine/sprite/SpriteText.h"
#include "game/fish/FightInput.h"

namespace tarn {

class HitBoxCollision;
class RodUpCollision;

class RodButtonGUI : public eng::Behaviour {
    // First, so that the parts of it named below refer into a record that already exists.
    RodButtonInfo mInput;

  public:
    using Evaluation = RodEvaluation;
    enum class EmissionButton { None = 0, Right = 1, Left = 2 };

    // [from, to] windows in seconds, by grade perfect, great, good, bad.
    static constexpr std::array<float, 8> EvaluationTime = {0, 0.33f, 0.33f, 0.66f, 0.66f, 1, 1, 2};
    static constexpr std::array<float, 8> JumpEvaluationTime = {0, 0.5f, 0.5f, 0.7f, 0.7f, 0.85f, 0.85f, 1};
    static constexpr std::array<float, 5> JumpTapRateTbl = {0, 0.2f, 0.5f, 1, 1};
    static constexpr float RodMoveWidth = 4.0f;
    static constexpr float RodMoveSpeed = 20.0f;
    static constexpr float RodReturnRate = 5.0f;
    static constexpr float MissTapAddGaugeValue = 10.0f;

    // ---------------------------------------------------------------- scene references
    eng::Ref<eng::Sprite> m_RodLeftButton, m_RodRightButton, m_RodLeftDownButton, m_RodRightDownButton,
        m_RodLeftUpButton;
    eng::Ref<eng::GameObject> m_RodLeftButtonEmission, m_RodRightButtonEmission, m_RodDownButtonLeftEmission,
        m_RodDownButtonRightEmission, m_RodLeftUpButtonEmission;
    // The reeling area and the rod-up trigger (kept as behaviours: the fish's headers include this one).
    void set_hitBoxCollision(HitBoxCollision* box);
    void set_rodUpCollision(RodUpCollision* trigger);
    eng::Ref<eng::Sprite> m_EvaluationSprite;
    std::vector<eng::Ref<eng::GameObject>> m_ReelButton;
    eng::Ref<eng::GameObject> m_ComboUI;
    eng::Ref<eng::SpriteText> m_ComboNumText, m_ComboText;

    // ---------------------------------------------------------------- read by the fish
    // The record the panel writes and draws from; the fields below are its parts.
    RodButtonInfo& Input() { return mInput; }
    const RodButtonInfo& Input() const { return mInput; }
    bool& IsRightButtonPreesed = mInput.IsRightButtonPreesed;
    bool& IsLeftButtonPressed = mInput.IsLeftButtonPressed;
    bool& IsUpLeftButtonPress = mInput.IsUpLeftButtonPress;
    // A jump is being graded, timed from its start; the press it took, and its rate.
    bool& IsEvaluation = mInput.IsEvaluation;
    bool& IsJumpInput = mInput.IsJumpInput;
    float& EmissionTimer = mInput.EmissionTimer;
    float& JumpTapRate = mInput.JumpTapRate;
    bool IsLeftPressedEvent() const { return mIsLeftPressedEvent; }
    bool IsRightPressedEvent() const { return mIsRightPresseEvent; }
    bool IsDownLeftButtonPress() const { return mIsDownLeftButtonPress; }
    bool IsDownRightButtonPress() const { return mIsDownRightButtonPress; }
    bool IsJanpButtonFlag() const { return mIsJanpButtonFlag; }
    float RodUpCollisionDelayTimer() const { return mRodUpCollisionDelayTimer; }
    RodUpCollision* rodUpCollision() const;
    HitBoxCollision* hitBoxCollision() const;
    Evaluation RodButtonEvaluation() const { return mEvaluation; }
    EmissionButton CurrentEmissionButton() const { return mCurrentEmissionButton; }
    bool LeftArmed() const { return mLeftEmission; }
    bool RightArmed() const { return mRightEmission; }

    // ---------------------------------------------------------------- button events
    void LeftDown();
    void LeftUp();
    void RightDown();
    void RightUp();
    void JumpLeftDown() { mIsDownLeftButtonPress = true; }
    void JumpLeftUp() { mIsDownLeftButtonPress = false; }
    void JumpRightDown() { mIsDownRightButtonPress = true; }
    void JumpRightUp() { mIsDownRightButtonPress = false; }
    void RodUpDown() { mTriggerUpLeftButton = true; }
    void RodUpUp() { IsUpLeftButtonPress = false; }

    // Shows a judgement: "perfect", "great", "good", "bad" or "miss".
    virtual void EvaluationDraw(const std::string& evaluation);
    const std::string& LastEvaluation() const { return mLastEvaluation; }
    void RodCollisionSetActive(bool active);
    void TutorialRodEffectOn();
    void TutorialRodEffectOff();

    // The grade of a jump press t seconds into the jump (bad counts as miss), and of a side press.
    static Evaluation JumpGrade(float t);
    static Evaluation SideGrade(float t);

    void Start() override;
    void Update() override;
    void OnDisable() override;

  private:
    void SideButtons(bool tutorial);
    void AddLeftMissTapHookGauge();
    void AddRightMissTapHookGauge();
    void JumpEvaluationSetting();
    void EvaluationSetting();
    void Look(eng::Sprite* button, eng::GameObject* glow, const char* sprite, bool glowOn);

    EmissionButton mPreEmissionButton = EmissionButton::None, mCurrentEmissionButton = EmissionButton::None;
    Evaluation& mEvaluation = mInput.RodButtonEvaluation;
    float& mRodUpCollisionDelayTimer = mInput.RodUpCollisionDelayTimer;
    bool& mIsJanpButtonFlag = mInput.IsJanpButtonFlag;
    bool mLeftEmission = false, mRightEmission = false;
    bool& mIsDownLeftButtonPress = mInput.IsDownLeftButtonPress;
    bool& mIsDownRightButtonPress = mInput.IsDownRightButtonPress;
    bool& mIsLeftPressedEvent = mInput.IsLeftPressedEvent;
    bool& mIsRightPresseEvent = mInput.IsRightPresseEvent;
    bool mTriggerLeftButton = false, mTriggerRightButton = false, mTriggerUpLeftButton = false;
    bool mRodUpButtonActiveFlag = false;
    bool mWasJump = false;
    eng::Color mComboNumTextColor = eng::Color::white(), mComboTextColor = eng::Color::white();
    std::array<eng::Ref<eng::Collider>, 5> mButtonCollider;
    std::string mLastEvaluation;
    eng::Ref<eng::Behaviour> m_HitBoxCollision, m_RodUpCollision;
};

}  // namespace tarn
