// The fight's reel button: every tap is graded by where the hooked fish stands in the underwater
// fight camera's view, and the grade sets how far the line winds in, how the hook gauge moves, how
// much life the fish loses and whether the combo grows. An exhausted fish is wound in by itself.
#pragma once

#include <array>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"
#include "engine/render/Camera.h"

namespace tarn {

class HitBoxCollision;
class CommonGUI;

class ReelRotation : public eng::Behaviour {
  public:
    enum class Evaluation { perfect = 0, great, good, bad, Num };
    static constexpr std::array<float, 3> ComboAdjustTbl = {3.0f, 3.5f, 4.0f};
    static constexpr float AutoReelInEmissionTime = 0.3f;
    static constexpr float ReferenceValue = 2.0f;

    float rotationSpeed = 1.0f;
    eng::Ref<eng::GameObject> ReelHandle, m_Emission;
    eng::Ref<HitBoxCollision> m_HitBoxCollision;
    eng::Ref<eng::GameObject> m_UnderWaterFightCamera;
    float mIsTouchFlagTimeMax = 6.0f;  // frames of a 30 per second count

    void OnEnable() override;
    void Update() override;
    void TouchDownEvent();
    void TouchUpEvent();
    void TouchingDownEvent();
    void RodCollisionSetActive(bool active) { mButtonActive = active; }

    eng::GameObject* Emission() const { return m_Emission.Get(); }
    bool IsAutoReelIn() const { return false; }
    bool IsReelInStart() const { return mIsReelInStart; }
    float WindingDistance() const { return mWindingDistance; }
    float ReelInStartDist() const { return mReelInStartDist; }
    bool ButtonActive() const { return mButtonActive; }

    // The grade of a viewport position (the professional rod widens the zones); any rampage is bad.
    static Evaluation Grade(float x, float y, bool professionalRod, bool rampage);
    static const char* EvaluationName(Evaluation e);
    // The combo factor of a combo count.
    static float ComboFactor(int n);
    // The hooked fish's position in the camera's viewport; (0, 0) without a fish or a camera.
    eng::Vector3 FishViewport() const;

  private:
    // Steps 3 to 11 of a tap; hold: the hold repeat's gauge rule.
    void Reel(bool hold);
    void Corrections();
    void ShowReel(bool on);

    bool mIsReelInStart = false;
    float mReelInStartDist = 0.0f, mWindingDistance = 1.0f;
    float mWeightCorrect = 1.0f, mStaminaCorrct = 1.0f, mEvaluationCorrct = 1.0f;
    bool mIsFishOutRange = true;
    float mAutoReelInEmissionTimer = 0.0f;
    bool mIsReelInGUIEmission = false;
    bool mIsTouchFlag = false;
    float mIsTouchFlagTime = 0.0f;
    bool mRepeatedFlag = false;
    float mRepeatedWaitTime = 0.0f;
    bool mButtonActive = true;
};

}  // namespace tarn
