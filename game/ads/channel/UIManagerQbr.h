// The base of the channel's panels: a panel object that opens and closes with a fade, a zoom or a
// slide, over a dimming mask.
#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace tarn {

enum class Jtran { Fade = 0, Zoom = 1, Move = 2 };

class UIManagerQbr : public eng::Behaviour {
  public:
    // The panel and the mask behind it (either may be missing: a transition without its part does
    // nothing).
    void Init(eng::GameObject* panel, eng::GameObject* maskBg);
    void Show(Jtran type);
    void Hide(Jtran type);

    eng::GameObject* Panel() const { return canvasGroup.Get(); }
    eng::GameObject* Mask() const { return _MaskBg.Get(); }

    // How far the mask dims the screen behind an open panel.
    static constexpr float MaskAlpha = 0.5f;

  protected:
    eng::Ref<eng::GameObject> canvasGroup;
    eng::Ref<eng::GameObject> _MaskBg;

  private:
    void PanelFadeIn();
    void PanelFadeOut();
    void PanelZoomIn();
    void PanelZoomOut();
    void PanelMoveIn();
    void PanelMoveOut();
    void MaskBgTweenr(bool shown);
};

}  // namespace tarn
