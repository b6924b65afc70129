// The channel's advert mask: its view starts hidden, and a show request hides it as well.
#pragma once

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace tarn {

class JADMask : public eng::Behaviour {
  public:
    eng::Ref<eng::GameObject> View;

    void Start() override { Show({}); }
    // The text is not used.
    void Show(const std::string& val);
};

}  // namespace tarn
