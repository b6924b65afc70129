// The boot scene's component: it fits the canvas to the screen's shape and goes on to the next
// scene of the build in its first frame.
#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector2.h"

namespace tarn {

class JPrivacyPolicy : public eng::Behaviour {
  public:
    eng::Ref<eng::GameObject> view;

    struct Fit {
        float match;  // 0 matches the width, 1 the height
        eng::Vector2 reference;
    };
    // A screen wider than tall matches its height against 1280 x 720; any other (a square one
    // too) its width against 720 x 1280.
    static Fit FitFor(int width, int height);

    void Start() override;
};

}  // namespace tarn
