// A course's fish placement, "FishPlacement/<course>": the root "Summary" with the fishing points and,
// under each, its schools "FishSchool_<kind>". Instantiating it builds the whole tree in one build
// scope; as the scope closes, each fishing point rolls and spawns its fish there and then.
#pragma once

#include <string>

#include <nlohmann/json_fwd.hpp>

#include "engine/core/GameObject.h"

namespace tarn {

class FishPlacement {
  public:
    // The placement of a course name ("ThunderLake" .. "RedRiver", or "Tutorial"); null with an
    // error line when it is missing or unreadable.
    static eng::GameObject* Instantiate(const std::string& courseName);
    // From a parsed placement; `source` names it in log lines. A school of an unknown kind, a point
    // without schools, or a value of the wrong type is an error line, and that part is left out.
    static eng::GameObject* Build(const nlohmann::json& json, const std::string& source);
};

}  // namespace tarn
