// BillBoard: turns its object as the main camera is turned every frame, so a flat effect always
// shows its face to the view. (Billboard, in Billboard.h, keeps an object level instead; the two
// names differ only by case, so this file is named for what it does.)
#pragma once

#include "engine/core/Behaviour.h"

namespace tarn {

class BillBoard : public eng::Behaviour {
  public:
    void Update() override;
};

}  // namespace tarn
