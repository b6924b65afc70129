/*
 * Loads the fishing point table through the shared asset cache and holds it in mData; a copy that
 * is not kept returns before loading.
 */
#include "game/fish/AppInitFishPoint.h"
#include "game/core/tables/DesignerTable.h"

#include "game/fish/FishAssetCache.h"

namespace tarn {

void AppInitFishPoint::Awake() {
    if (!KeepPersistentInstance()) return;
    mData = FishAssetCache<InitFishingPointExcelData>::Get(InitFishingPointExcelData::AssetPath,
                                                           &LoadSharedTable<InitFishingPointExcelData>);
}

}  // namespace tarn
