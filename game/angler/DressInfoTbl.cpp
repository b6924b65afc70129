/*
 * Fills the dress table with default rows, then lays the asset's valid rows over them. Load and
 * Read both begin from the defaults, so a missing asset, a short list or a refused row still
 * leaves usable names at every index.
 */
#include "game/angler/DressInfoTbl.h"

#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "game/core/tables/TableJsonReader.h"

namespace tarn {

namespace {
// Refuses ".." anywhere in the name, so "a..b" fails as well.
bool IsFileName(const std::string& name) {
    return !name.empty() && name.find('/') == std::string::npos && name.find('\\') == std::string::npos &&
           name.find("..") == std::string::npos;
}
std::string TwoDigits(int n) {
    return (n < 10 ? "0" : "") + std::to_string(n);
}
}  // namespace

// Row 7 gives "tarn3_man_face07", "tarn3_pl_face02" and "tarn3_man_body07".
DressInfoTbl::DressInfo DressInfoTbl::DefaultRow(int n) {
    return {"tarn3_man_face" + TwoDigits(n), "tarn3_pl_face" + TwoDigits(n % 5),
            "tarn3_man_body" + TwoDigits(n)};
}

// The reference points into the table, so it must not be kept across a Read. An empty table gives
// a shared blank row without an error line.
const DressInfoTbl::DressInfo& DressInfoTbl::getDressInfo(int index) const {
    static const DressInfo kNone{};
    if (m_DressInfo.empty()) return kNone;
    if (index < 0 || index >= int(m_DressInfo.size())) {
        eng::Log::Error(eng::Format("DressInfoTbl: no row {0}; row 0 is used", index));
        return m_DressInfo.front();
    }
    return m_DressInfo[size_t(index)];
}

void DressInfoTbl::Read(TableJsonReader& r, const nlohmann::json& json) {
    // The table starts with 20 blank rows; without the clear the defaults would be appended behind
    // them.
    m_DressInfo.clear();
    for (int i = 0; i < RowNum; ++i) m_DressInfo.push_back(DefaultRow(i));
    r.RejectUnknown(json, "", {"m_DressInfo"});
    const nlohmann::json* rows = r.Array(json, "", "m_DressInfo", RowNum);
    for (size_t i = 0; rows && i < rows->size() && i < size_t(RowNum); ++i) {
        const std::string at = TableJsonReader::Join("m_DressInfo", i);
        r.RejectUnknown((*rows)[i], at, {"faceTexturePath", "faceUseModel", "bodyTexturePath"});
        DressInfo row;
        row.faceTexturePath = r.Text((*rows)[i], at, "faceTexturePath");
        row.faceUseModel = r.Text((*rows)[i], at, "faceUseModel");
        row.bodyTexturePath = r.Text((*rows)[i], at, "bodyTexturePath");
        // A row is taken whole or not at all: one bad name keeps all three defaults, so a face
        // model is not paired with another row's texture.
        if (!IsFileName(row.faceTexturePath) || !IsFileName(row.faceUseModel) ||
            !IsFileName(row.bodyTexturePath)) {
            r.Error(at, "a name that is not a plain file name; the default dress is kept");
            continue;
        }
        m_DressInfo[i] = row;
    }
}

DressInfoTbl DressInfoTbl::Load() {
    DressInfoTbl table;
    table.m_DressInfo.clear();
    for (int i = 0; i < RowNum; ++i) table.m_DressInfo.push_back(DefaultRow(i));
    if (auto json = TableJsonReader::LoadAsset(AssetPath)) {
        TableJsonReader r(AssetPath);
        table.Read(r, *json);
    }
    return table;
}

}  // namespace tarn
