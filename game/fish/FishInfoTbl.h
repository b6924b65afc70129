// The per-kind designer table of the fish: sizes, weights, model scales and catch rewards by size
// class, one record per game fish kind. One per fishing scene; read from "Data/FishInfoTbl".
#pragma once

#include <array>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "game/core/Singleton.h"
#include "game/fish/FishManager.h"

namespace tarn {

class TableJsonReader;

class FishInfoTbl : public Singleton<FishInfoTbl> {
  public:
    static constexpr const char* AssetPath = "Data/FishInfoTbl";
    static constexpr int SizeTypeNum = 4;  // Monster, Big, Middle, Small

    struct FishInfo {
        FishManager::FishType fishName = FishManager::FishType::LargeMouthBass;
        std::array<float, SizeTypeNum> averageWeight{};  // grams
        std::array<float, SizeTypeNum> weightRange{};    // grams
        std::array<float, SizeTypeNum> averageSize{};    // cm
        std::array<float, SizeTypeNum> sizeRange{};      // cm
        std::array<float, SizeTypeNum> referenceScale{};
        std::array<float, SizeTypeNum> scaleRange{};
        std::array<float, SizeTypeNum> coinNum{};
        std::array<int, SizeTypeNum> fishExp{};
    };
    // The records by kind, read from the asset and checked as they come in: a size range that is
    // not above 0 becomes 1 (the scale rule divides by it), a weight range that would reach 0 g or
    // 99999.9 g is narrowed, each with an error line. A missing or unreadable file gives twelve zero
    // records.
    struct Table : std::vector<FishInfo> {
        static constexpr const char* AssetPath = FishInfoTbl::AssetPath;
        static constexpr const char* UnreadableText = "the fish table could not be read; every fish weighs 0";
        using std::vector<FishInfo>::vector;
        void Read(TableJsonReader& r, const nlohmann::json& json);
        void ReadMissing();
    };

    // The table this scene uses: the one handed in, else "Data/FishInfoTbl".
    std::shared_ptr<const Table> m_FishInfo;

    const Table& getFishInfo();
    // A copy of the record of a kind; a kind outside the table is the zero record with an error line.
    FishInfo getFishInfo(int index);

    void Awake() override;

  private:
    void EnsureLoaded();
};

}  // namespace tarn
