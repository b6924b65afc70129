// A generic pop-up: Open and Close show and hide its object; Close is bound to its button.
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/MethodTable.h"

namespace tarn {

class PopUp : public eng::Behaviour {
  public:
    void Open() { gameObject()->SetActive(true); }
    void Close() { gameObject()->SetActive(false); }

    TARN_METHODS(PopUp, Open, Close);
};

}  // namespace tarn
