// A JSON data asset as Resources::LoadJson hands it out.
#pragma once

#include <string>

#include <nlohmann/json.hpp>

namespace eng {

struct JsonAsset {
    std::string path;  // the resource path it was loaded by
    nlohmann::json json;
};

}  // namespace eng
