/*
 * Positions the four fight frame marks from the native resolution and the rod owned, again on
 * every update, so a change of either shows at once.
 */
#include "game/hud/HitBoxFrameGUI.h"

#include "engine/core/Time.h"
#include "game/core/types/Tarn3Define.h"
#include "game/device/AppInfo.h"
#include "game/fish/SceneLookup.h"
#include "game/shop/ItemManager.h"

namespace tarn {

// Corners run clockwise from the top left: 0 and 1 are the top, 1 and 2 the right. Twice the
// design width doubles x; the rod coefficient widens x only.
eng::Vector2 HitBoxFrameGUI::Corner(int i, float w, float h, bool professionalRod) {
    const float sx = w / Tarn3Define::OriginalWidth, sy = h / Tarn3Define::OriginalHeight;
    const float c =
        professionalRod ? Tarn3Define::ProfessionalRodCoefficient : Tarn3Define::NormalRodCoefficient;
    const float k = Tarn3Define::RodHeightCoefficient;
    const bool right = i == 1 || i == 2, top = i == 0 || i == 1;
    return {Tarn3Define::NormalRodFreamX[right ? 1 : 0] * sx * c,
            Tarn3Define::NormalRodFreamY[top ? 0 : 1] * sy * k};
}

void HitBoxFrameGUI::Place() {
    // Without a known native resolution the design size stands, which makes both scales 1.
    eng::Vector2 native(Tarn3Define::OriginalWidth, Tarn3Define::OriginalHeight);
    if (AppInfo* app = AppInfo::Find(); app && app->NativeResolution().x > 0.0f)
        native = app->NativeResolution();
    ItemManager* items = ItemManager::Find();
    const bool pro = items && items->FlagCheckNum(ProfessionalRodItem);
    for (int i = 0; i < 4; ++i)
        if (eng::Sprite* s = mFightFrame[size_t(i)].Get()) {
            const eng::Vector2 p = Corner(i, native.x, native.y, pro);
            // Starts from the present position so that the mark's depth is kept.
            eng::Vector3 local = s->transform()->localPosition();
            local.x = p.x;
            local.y = p.y;
            s->transform()->set_localPosition(local);
        }
}

}  // namespace tarn
