// Turns an element by an added rotation over a time (the stars of a cleared mission), optionally in
// a loop, telling its target at the end of every cycle.
#pragma once

#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"
#include "engine/tween/Ease.h"

namespace tarn {

class RotationBouncingAnimation : public eng::Behaviour {
  public:
    // Editor values.
    float rotationTime = 0;
    eng::Vector3 rotationVector;  // Euler degrees to add
    eng::LoopType loopType = eng::LoopType::none;
    eng::EaseType easeType = eng::EaseType::linear;
    bool beginningStart = false;
    eng::Ref<eng::GameObject> targetObject;
    std::string methodName;

    void Start() override {
        if (beginningStart) StartAnimation();
    }

    void RotationVector(const eng::Vector3& v) { rotationVector = v; }
    void MethodName(const std::string& name) { methodName = name; }
    void RotationTime(float time) { rotationTime = time; }
    void StartAnimation();

    TARN_METHODS(RotationBouncingAnimation, StartAnimation);
};

}  // namespace tarn
