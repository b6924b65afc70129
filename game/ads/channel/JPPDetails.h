// The privacy details: the host shows the privacy-policy page itself; the view here only closes.
#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/MethodTable.h"
#include "engine/core/Ref.h"

namespace eng {
class SpriteText;
}

namespace tarn {

class JPPDetails : public eng::Behaviour {
  public:
    eng::Ref<eng::SpriteText> contetText;
    eng::Ref<eng::GameObject> View;

    void show();
    void hide();

  private:
    TARN_METHODS(JPPDetails, show, hide);
};

}  // namespace tarn
