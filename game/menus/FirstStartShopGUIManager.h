// Stands in for the first-launch setup (name, face and clothes) until its own screens are built:
// shown by the title's first-launch branch, it goes straight to the end of its walk-through, the
// tutorial prompt.
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace tarn {

class FirstStartShopGUIManager : public eng::Behaviour {
  public:
    eng::Ref<eng::GameObject> mTutorialPrompt;
    void OnEnable() override {
        if (mTutorialPrompt) mTutorialPrompt->SetActive(true);
    }
};

}  // namespace tarn
