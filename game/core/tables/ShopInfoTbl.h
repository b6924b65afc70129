// The shop's prices and boat statistics, read from "Data/ShopInfoTbl" at creation: by boat (six),
// by current lure level − 1, by face and by clothes (twenty each).
#pragma once

#include <string>

#include <nlohmann/json_fwd.hpp>

#include "engine/core/Behaviour.h"
#include "game/core/tables/DesignerTable.h"
#include "game/core/tables/SharedArray.h"

namespace tarn {

class ShopInfoTbl : public eng::Behaviour {
  public:
    static constexpr const char* AssetPath = "Data/ShopInfoTbl";
    static constexpr const char* UnreadableText =
        "the shop table could not be read; every price reads as zero";
    static constexpr int BoatNum = 6;
    // Levels 1 to 9 can be raised; level 10 is the top.
    static constexpr int StrengtheningLevelNum = 9;

    // Per-level appeal data of the lure strengthening screen; nothing reads it yet.
    struct LureStrengtheningInfo {
        SharedArray<int> appealPower;
        SharedArray<int> appealRange;
    };
    // The shop's record. A copy shares its arrays with the table.
    struct ShopInfo {
        SharedArray<int> boatPrice;              // coins, by boat
        SharedArray<float> speedParamScale;      // length of the boat dialog's speed bar, by boat
        SharedArray<float> accelParamScale;      // acceleration bar
        SharedArray<float> steeringParamScale;   // steering bar
        SharedArray<int> strengtheningLureCoin;  // coins to raise an owned lure from level i + 1
        SharedArray<LureStrengtheningInfo> strengtheningInfo;
        SharedArray<int> facePrice;     // by face
        SharedArray<int> clothesPrice;  // by clothes
    };

    ShopInfo m_ShopInfo;

    void Awake() override { LoadTable(*this); }
    void Read(TableJsonReader& r, const nlohmann::json& json);
    void ReadMissing();

    ShopInfo getShopInfo() const { return m_ShopInfo; }
};

}  // namespace tarn
