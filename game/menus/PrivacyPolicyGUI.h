// The closable privacy-policy panel of the title.
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/MethodTable.h"

namespace tarn {

class PrivacyPolicyGUI : public eng::Behaviour {
  public:
    void Close() { gameObject()->SetActive(false); }
    TARN_METHODS(PrivacyPolicyGUI, Close);
};

}  // namespace tarn
