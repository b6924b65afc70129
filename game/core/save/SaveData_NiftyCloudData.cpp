/*
 * Guards ids that are set once and makes the user id when first read.
 */
#include "game/core/save/SaveData_NiftyCloudData.h"

namespace tarn {

using NC = SaveData::NiftyCloudData;

void NC::KeepOnce(Id& stored, Id offered) {
    const bool unset = !stored || stored->empty() || *stored == "0";
    const bool clearing = offered && offered->empty();
    // Null offered to a set id changes nothing; only the empty text clears it.
    if (unset || clearing) stored = std::move(offered);
}

const std::string& NC::UserId() {
    if (!m_UserId || m_UserId->empty()) m_UserId = SaveData::CreatePassword_Sub(8);
    return *m_UserId;
}

}  // namespace tarn
