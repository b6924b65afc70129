// The closable privacy-policy panel of the title.
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/MethodTable.h"
#include "engine/math/Vector2.h"

namespace tarn {

class PrivacyPolicyGUI : public eng::Behaviour {
  public:
    void Close();
    // Whether a touch ending at this screen point belongs to the panel rather than to the screen
    // behind it: it lies on the shown panel, or it is the touch that closed the panel this frame.
    bool TakesTouch(const eng::Vector2& screen) const;
    TARN_METHODS(PrivacyPolicyGUI, Close);

  private:
    int mClosedFrame = -1;
};

}  // namespace tarn
