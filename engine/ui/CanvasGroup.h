// A group over a part of a canvas: an alpha that multiplies its elements' colours when drawn, and
// switches for the whole subtree: whether its graphics catch touches and whether its controls act.
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"

namespace eng::ui {

class CanvasGroup : public Behaviour {
  public:
    float alpha() const { return m_Alpha; }
    void set_alpha(float a) { m_Alpha = Mathf::Clamp01(a); }
    bool blocksRaycasts() const { return m_BlocksRaycasts; }
    void set_blocksRaycasts(bool on) { m_BlocksRaycasts = on; }
    bool interactable() const { return m_Interactable; }
    void set_interactable(bool on) { m_Interactable = on; }

    // What the groups over an object allow; the alpha is the product of theirs.
    static bool RaycastsAllowed(const GameObject* object) { return Walk(object, true); }
    static bool InteractionAllowed(const GameObject* object) { return Walk(object, false); }
    static float EffectiveAlpha(const GameObject* object) {
        float a = 1;
        for (Transform* t = object ? object->transform() : nullptr; t; t = t->parent())
            for (CanvasGroup* g : t->gameObject()->GetComponents<CanvasGroup>())
                if (g->isActiveAndEnabled()) a *= g->m_Alpha;
        return a;
    }

  private:
    static bool Walk(const GameObject* object, bool raycasts) {
        for (Transform* t = object ? object->transform() : nullptr; t; t = t->parent())
            for (CanvasGroup* g : t->gameObject()->GetComponents<CanvasGroup>())
                if (g->isActiveAndEnabled() && !(raycasts ? g->m_BlocksRaycasts : g->m_Interactable))
                    return false;
        return true;
    }

    float m_Alpha = 1;
    bool m_BlocksRaycasts = true;
    bool m_Interactable = true;
};

}  // namespace eng::ui
