#include "game/fish/AppInitFishPoint.h"

#include "game/fish/FishAssetCache.h"

namespace tarn {

void AppInitFishPoint::Awake() {
    if (!KeepPersistentInstance()) return;
    mData = FishAssetCache<InitFishingPointExcelData>::Get(InitFishingPointExcelData::DefaultPath,
                                                           &InitFishingPointExcelData::Load);
}

}  // namespace tarn
