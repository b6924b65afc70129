// The fight's rod-button panel. For now what the fish and the reel call: the side and rod-up button
// states, the jump's press grading flags and the judgement display; the buttons come with the HUD.
#pragma once

#include <string>

#include "engine/core/Behaviour.h"

namespace tarn {

class RodButtonGUI : public eng::Behaviour {
  public:
    bool IsRightButtonPreesed = false, IsLeftButtonPressed = false, IsUpLeftButtonPress = false;
    // Stand-in for the line's sag: the side buttons physically held.
    bool IsLeftPressedEvent = false, IsRightPressedEvent = false;
    // A jump is being graded, timed from its start; the press it took, and its rate.
    bool IsEvaluation = false, IsJumpInput = false;
    float EmissionTimer = 0.0f, JumpTapRate = 1.0f;

    // While the hooked fish is not jumping, the held buttons pull it aside or up.
    void Update() override;

    // Shows a judgement: "perfect", "great", "good", "bad" or "miss".
    virtual void EvaluationDraw(const std::string& evaluation) { mLastEvaluation = evaluation; }
    const std::string& LastEvaluation() const { return mLastEvaluation; }

  private:
    std::string mLastEvaluation;
};

}  // namespace tarn
