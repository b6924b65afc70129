/*
 * Builds an effect through the function registered for its kind, then places it. Make gives each
 * new effect the manager's position and no rotation; the two public calls then move it to its
 * parent or to the given point, and pass on null when nothing was made.
 */
#include "game/fish/EffectManager.h"

#include "engine/core/Transform.h"

namespace tarn {

eng::GameObject* EffectManager::Make(EffectType type) {
    const size_t i = size_t(type);
    // Also turns away Num, and a negative value, which becomes huge as size_t.
    if (i >= m_Effect.size()) return nullptr;
    if (!m_Effect[i]) return nullptr;
    eng::GameObject* made = m_Effect[i]();
    if (!made) return nullptr;
    made->transform()->set_position(transform()->position());
    made->transform()->set_rotation(eng::Quaternion::identity());
    return made;
}

eng::GameObject* EffectManager::callEffect(EffectType type, eng::GameObject* parent) {
    eng::GameObject* made = Make(type);
    // Without a parent the effect stays at the manager's position.
    if (made && parent) {
        made->transform()->SetParent(parent->transform(), true);
        made->transform()->set_position(parent->transform()->position());
    }
    return made;
}

eng::GameObject* EffectManager::callEffect_2(EffectType type, const eng::Vector3& position) {
    eng::GameObject* made = Make(type);
    if (made) made->transform()->set_position(position);
    return made;
}

void EffectManager::callEffect_GUI(float speed, bool active) {
    (void)speed;
    if (eng::GameObject* gui = m_GUIEffects.Get()) gui->SetActive(active);
}

}  // namespace tarn
