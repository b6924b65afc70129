/*
 * Switches on six rows and their icons' colliders at enable and again on each update, so a slot
 * switched off in between comes back.
 */
#include "game/menus/StageSelctGUI.h"

#include "engine/physics/Collider.h"
#include "game/menus/StageSelectIcon.h"

namespace tarn {

void StageSelctGUI::OpenSlots() {
    for (int slot = 0; slot < SlotNum; ++slot) {
        if (eng::GameObject* row = m_FishIcon[size_t(slot)].Get()) row->SetActive(true);
        StageSelectIcon* icon = m_StageIcon[size_t(slot)].Get();
        // An empty icon reference or an icon without a box collider is skipped.
        if (eng::BoxCollider* box = icon ? icon->GetComponent<eng::BoxCollider>() : nullptr)
            box->set_enabled(true);
    }
}

}  // namespace tarn
