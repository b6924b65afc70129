// The rivals of one course: per row the rival's name text, look, reel speeds, bite and relocation
// chances and the kinds and sizes it catches. Mission rival entries pick a row by npcActorNum.
#pragma once

#include <array>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "game/core/types/FishTypes.h"

namespace tarn {

class TableJsonReader;

class NPCInfoTbl {
  public:
    static constexpr int FishInfoUsed = 5;  // the first five kind rows are rolled
    static constexpr int SizeNum = 4;       // Monster, Big, Middle, Small

    struct NpcFishInfo {
        FishType fishName = FishType::LargeMouthBass;
        int fishOnEstablishment = 0;  // percent share among the rival's catches; 0 = never
        std::array<int, SizeNum> fishSizeEstablishment{};
    };
    struct NPCInfo {
        std::string NpcNamePass;
        int fishCatchEstablishment = 0;
        int moveEstablishment = 0;
        float retrieveSpeed = 0.7f;  // m/s
        float fightSpeed = 0.4f;     // m/s
        std::string faceTexturePath;
        std::string faceUseModel;
        std::string bodyTexturePath;
        std::vector<NpcFishInfo> fishInfo;  // always FishInfoUsed rows once read
        int npcFaceNumber = 0, npcClothesNumber = 0;
        int npcBoatNumber = 0;
    };
    std::vector<NPCInfo> m_NPCInfo;

    // The row at index, clamped to the rows there are; an empty table gives a neutral row.
    const NPCInfo& getFishInfo(int index) const;

    // {"m_NPCInfo": [rows]}; each row's chances are checked to add up to 100 (an error line if not).
    void Read(TableJsonReader& r, const nlohmann::json& json, const std::string& where);
};

}  // namespace tarn
