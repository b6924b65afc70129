// The angler's dress table: per face number its face model and face texture, per clothes number its
// body texture. "Data/DressInfoTbl". Numbers come from the save and the shop, so a lookup outside
// the table is an error line and row 0.
#pragma once

#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

namespace tarn {

class TableJsonReader;

class DressInfoTbl {
  public:
    static constexpr const char* AssetPath = "Data/DressInfoTbl";
    static constexpr int RowNum = 20;  // the face and the clothes numbers 0 to 19

    struct DressInfo {
        std::string faceTexturePath;  // under "Texture/Face/"
        std::string faceUseModel;     // under "Face/", and the suffix of its mesh object's name
        std::string bodyTexturePath;  // under "Texture/Clothes/"
    };
    std::vector<DressInfo> m_DressInfo = std::vector<DressInfo>(RowNum);

    // The row at index; an index outside the table reads row 0 with an error line.
    const DressInfo& getDressInfo(int index) const;

    // Names are file names only: one with a path separator or "..", or empty, is an error line and
    // keeps the default dress.
    void Read(TableJsonReader& r, const nlohmann::json& json);
    // The table from its asset, or the default dress when the asset is missing or bad.
    static DressInfoTbl Load();
    // Row n: face model n mod 5 with face texture n, and clothes texture n.
    static DressInfo DefaultRow(int n);
};

}  // namespace tarn
