// The face model of each face number ("Data/NPCFaceModelTbl"): tournament rivals and the menu's
// backdrop anglers show other players' faces through it.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

namespace tarn {

class TableJsonReader;

class NPCFaceModelTbl {
  public:
    static constexpr const char* AssetPath = "Data/NPCFaceModelTbl";
    static constexpr const char* UnreadableText =
        "the face model table could not be read; every face is face 0";
    static constexpr const char* DefaultModel = "tarn3_pl_face00";

    struct FaceModelTbl {
        std::string faceUseModel;
    };
    std::vector<FaceModelTbl> m_FaceModelTbl;

    // The model of a face number. A number the table does not have (face numbers come from saves
    // and from other players) is row 0, with an error line.
    std::string getFaceModelTbl(int face) const;

    void Read(TableJsonReader& r, const nlohmann::json& json);
    // The asset's table, read once per run.
    static std::shared_ptr<const NPCFaceModelTbl> Shared();
};

}  // namespace tarn
