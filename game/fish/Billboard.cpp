/*
 * Clears the local angles, then the world angles; the world setting comes last and decides.
 */
#include "game/fish/Billboard.h"

#include "engine/core/Transform.h"

namespace tarn {

void Billboard::LateUpdate() {
    transform()->set_localEulerAngles(eng::Vector3::zero());
    transform()->set_eulerAngles(eng::Vector3::zero());
}

}  // namespace tarn
