#include "game/fish/FishLifeGaugeTbl.h"

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "game/core/tables/TableJsonReader.h"

namespace tarn {

std::shared_ptr<const FishLifeGaugeTbl> FishLifeGaugeTbl::FromJson(const nlohmann::json& json,
                                                                   const std::string& source, bool* ok) {
    TableJsonReader r(source);
    auto t = std::make_shared<FishLifeGaugeTbl>();
    r.RejectUnknown(json, "", {"m_FishLifeGaugeTbl"});
    if (const nlohmann::json* p = r.Member(json, "", "m_FishLifeGaugeTbl")) {
        const std::string at = "m_FishLifeGaugeTbl";
        r.RejectUnknown(*p, at,
                        {"IconChangeTime", "IconChangeWaitTime", "IsColorAnimation", "ColorChangeSpeed"});
        auto& g = t->m_FishLifeGaugeTbl;
        g.IconChangeTime = r.Float(*p, at, "IconChangeTime", 0.0f, 1000.0f);
        // The icon steps when the counter reaches this; 0 would step it every frame.
        g.IconChangeWaitTime = r.Float(*p, at, "IconChangeWaitTime", 0.001f, 1000.0f);
        g.IsColorAnimation = r.Bool(*p, at, "IsColorAnimation");
        g.ColorChangeSpeed = r.Float(*p, at, "ColorChangeSpeed", 0.0f, 1000.0f);
    }
    if (ok) *ok = r.Ok();
    return t;
}

std::shared_ptr<const FishLifeGaugeTbl> FishLifeGaugeTbl::Load(const std::string& path) {
    auto json = TableJsonReader::LoadAsset(path);
    if (!json) {
        eng::Log::Error(path + ": the life gauge timings could not be read; the gauge does not animate");
        return std::make_shared<FishLifeGaugeTbl>();
    }
    return FromJson(*json, path);
}

}  // namespace tarn
