// Keeps the generation asset loaded for the whole run: the first copy survives scene loads, later
// copies remove themselves.
#pragma once

#include <memory>

#include "game/core/Singleton.h"
#include "game/fish/InitFishingPointExcelData.h"

namespace tarn {

class AppInitFishPoint : public Singleton<AppInitFishPoint> {
  public:
    std::shared_ptr<const InitFishingPointExcelData> mData;

    void Awake() override;
};

}  // namespace tarn
