// What every scrolled list of the shop and the setup screen shares: the content that scrolls with a
// vertical drag (its local y is the offset, in design pixels), rows hidden outside the list's band,
// and the offset taken back from the game manager when the list is shown (the shop's category in
// the shop, the setup screen's category elsewhere; a negative value means the list's own start).
#pragma once

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace eng {
class Transform;
}

namespace tarn {

class ShopListGUI : public eng::Behaviour {
  public:
    enum class RowAction { Try = 0, Use, Purchase, Open, Max };

    eng::Ref<eng::Transform> m_Content;
    std::vector<eng::Ref<eng::GameObject>> m_Rows;  // hidden while outside the band
    float m_ContentMax = 0.0f;                      // the furthest the content scrolls
    float m_BandTop = 170.0f, m_BandBottom = -200.0f, m_BandLeft = -470.0f, m_BandRight = 470.0f;
    float m_RowHalfHeight = 50.0f;

    void OnEnable() override;
    void Update() override;

    // A row's button, already told from a scroll.
    virtual void RowPressed(int index, RowAction action) = 0;

  protected:
    virtual void Redraw() {}
    // The offset with none remembered.
    virtual float DefaultOffset() const { return 0.0f; }
    // The lists that redraw every frame (lures, items) say so.
    virtual bool RedrawEveryFrame() const { return false; }
    void SetOffset(float y);

  private:
    void Clip();
    bool mDragging = false;
    float mDragPointerY = 0.0f, mDragContentY = 0.0f;
};

}  // namespace tarn
