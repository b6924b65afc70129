/*
 * Reads two lists of six colours through one loop, which pairs each JSON key with the array it
 * fills.
 */
#include "game/fish/FishLightTbl.h"

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "game/core/tables/DesignerTable.h"

namespace tarn {

void FishLightTbl::Read(TableJsonReader& r, const nlohmann::json& json) {
    FishLightTbl* t = this;
    r.RejectUnknown(json, "", {"m_FishLightParam"});
    if (const nlohmann::json* p = r.Member(json, "", "m_FishLightParam")) {
        r.RejectUnknown(*p, "m_FishLightParam", {"FishJumpLightColor", "FishFightLightColor"});
        const std::pair<const char*, std::array<eng::Color, 6>*> lists[] = {
            {"FishJumpLightColor", &t->m_FishLightParam.FishJumpLightColor},
            {"FishFightLightColor", &t->m_FishLightParam.FishFightLightColor}};
        for (const auto& [key, out] : lists) {
            const std::string at = TableJsonReader::Join("m_FishLightParam", key);
            const nlohmann::json* colours = r.Array(*p, "m_FishLightParam", key, 6);
            // A list that was not found ends the loop at once, and the limit of 6 keeps a longer
            // list from writing past the array.
            for (size_t c = 0; colours && c < colours->size() && c < 6; ++c) {
                // FloatArray looks its list up by key, but a colour inside an array has none, so
                // it is wrapped as an object with the single key "c".
                const nlohmann::json wrapped = {{"c", (*colours)[c]}};
                std::vector<float> v =
                    r.FloatArray(wrapped, TableJsonReader::Join(at, c), "c", 4, 0.0f, 1.0f);
                (*out)[c] = eng::Color(v[0], v[1], v[2], v[3]);
            }
        }
    }
}

}  // namespace tarn
