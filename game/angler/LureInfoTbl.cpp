#include "game/angler/LureInfoTbl.h"

#include "engine/core/Format.h"
#include "engine/core/Log.h"

namespace tarn {

namespace {
bool CheckLure(int lureType, const char* what) {
    if (lureType >= 0 && lureType < BassLure::LureTypeNum) return true;
    eng::Log::Error(eng::Format("LureInfoTbl.{0}: lure type {1} is not 0 to 9", what, lureType));
    return false;
}
}  // namespace

float LureInfoTbl::getLurePowerLv(int lureType, int levelIndex) const {
    if (!CheckLure(lureType, "getLurePowerLv")) return 0.0f;
    const LureInfo& info = m_LureInfo[size_t(lureType)];
    return levelIndex <= 0 ? info.AppealPowerInit
                           : info.AppealPowerInit + float(levelIndex) * info.AppealPowerAdd;
}

float LureInfoTbl::getLureRangeLv(int lureType, int levelIndex) const {
    if (!CheckLure(lureType, "getLureRangeLv")) return 0.0f;
    const LureInfo& info = m_LureInfo[size_t(lureType)];
    return levelIndex <= 0 ? info.AppealRangeInit
                           : info.AppealRangeInit + float(levelIndex) * info.AppealRangeAdd;
}

}  // namespace tarn
