/*
 * Loads the shared game timings on waking, unless already set.
 */
#include "game/core/DefineTable.h"

namespace tarn {

void DefineTable::Awake() {
    if (!m_GameParame) m_GameParame = LoadSharedTable<GameSettingParameter>();
}

}  // namespace tarn
