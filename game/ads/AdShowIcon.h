// An advert icon object, shown only when the channel's last settings allowed the advert icon.
#pragma once

#include "engine/core/GameObject.h"

namespace tarn {

class AdShowIcon : public eng::Behaviour {
  public:
    void Start() override;
    void ChengeShow(bool show) { gameObject()->SetActive(show); }
};

}  // namespace tarn
