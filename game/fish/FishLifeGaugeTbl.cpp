/*
 * Fills the gauge timings from one nested JSON object, passing the reader the allowed limits of
 * each number and reporting unknown keys at both levels.
 */
#include "game/fish/FishLifeGaugeTbl.h"

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "game/core/tables/DesignerTable.h"

namespace tarn {

void FishLifeGaugeTbl::Read(TableJsonReader& r, const nlohmann::json& json) {
    FishLifeGaugeTbl* t = this;
    r.RejectUnknown(json, "", {"m_FishLifeGaugeTbl"});
    // Without this object the whole block is skipped and the timings keep their zero and false
    // defaults, which leaves the colour animation off.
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
}

}  // namespace tarn
