#include "game/menus/MissionSelectGUI.h"

#include <string>

#include "engine/physics/Collider.h"
#include "engine/sprite/Sprite.h"
#include "engine/sprite/SpriteButton.h"
#include "engine/sprite/SpriteText.h"
#include "game/core/GameManager.h"
#include "game/core/Utility.h"
#include "game/core/save/SaveData_PlayerData.h"
#include "game/core/types/Tarn3Define.h"
#include "game/menus/MenuParts.h"

namespace tarn {

namespace {
// The tiles: five columns, four rows, on the 960 x 540 design grid.
constexpr float kTileX[5] = {-360, -180, 0, 180, 360};
constexpr float kTileY[4] = {120, 22, -76, -174};

using MenuParts::Part;
using MenuParts::SpritePart;

// The weight picture of a mission whose goal is a weight the pictures name.
std::string WeightSprite(const MissionInfoTbl::MissionInfo& row) {
    const int grams = row.fishGrossWeight > 0 ? int(row.fishGrossWeight) : row.necessaryFishWeight;
    const std::string name = "missions_text_" + std::to_string(grams) + "_en";
    for (std::string_view known : Tarn3Define::MissionWeightFileName)
        if (known == name) return name;
    return {};
}

MissionInfoSetting* Tile(eng::Transform* parent, int m, float x, float y) {
    eng::GameObject* go = Part("MissionTile", parent, x, y, -0.1f);
    go->set_name("MissionTile" + std::to_string(m));
    go->AddComponent<eng::Sprite>(MissionSelectGUI::SpriteCollectionName, "mission_tile");
    eng::Transform* t = go->transform();
    auto* number = Part("Number", t, -74, 22, -0.1f)->AddComponent<eng::SpriteText>();
    number->set_anchor(eng::TextAnchor::MiddleLeft);
    number->set_text("No." + std::to_string(m + 1));
    number->set_fontSize(18);
    auto* tile = go->AddComponent<MissionInfoSetting>();
    tile->m_MissionIndex = m;
    tile->m_StateIcon =
        SpritePart("State", t, 46, 22, -0.1f, MissionSelectGUI::SpriteCollectionName, "icon_new");
    for (int k = 0; k < 3; ++k)
        tile->m_StarIcon.push_back(
            SpritePart("Star", t, -58.0f + 28.0f * float(k), -22, -0.1f, "Common", "e_star_off"));
    for (auto& star : tile->m_StarIcon) star->transform()->set_localScale({0.55f, 0.55f, 1});
    eng::GameObject* coin = Part("Coin", t, 20, -22, -0.1f);
    coin->AddComponent<eng::Sprite>(MissionSelectGUI::SpriteCollectionName, "icon_coin_small");
    auto* coinText = Part("CoinNum", coin->transform(), 20, 0, -0.1f)->AddComponent<eng::SpriteText>();
    coinText->set_fontSize(18);
    coinText->set_anchor(eng::TextAnchor::MiddleLeft);
    tile->m_CoinIcon = coin;
    tile->m_CoinNum = coinText;
    const auto& rows =
        GameManager::Instance()->m_MissionInfo[size_t(GameManager::Instance()->getCourseType())];
    const std::string weight = WeightSprite(rows.getFishInfo(m));
    if (!weight.empty())
        tile->m_MissionWeight =
            SpritePart("Weight", t, 10, 2, -0.1f, MissionSelectGUI::SpriteCollectionName, weight);
    // In the state mark's place, which a locked mission does not show.
    tile->m_LockIcon =
        SpritePart("Lock", t, 42, 22, -0.1f, MissionSelectGUI::SpriteCollectionName, "icon_lock");
    return tile;
}
}  // namespace

MissionSelectGUI* MissionSelectGUI::Build(eng::Transform* parent, eng::GameObject* backTarget,
                                          const char* backMethod) {
    eng::GameObject* root = MenuParts::ScaledRoot("MissionSelectGUI", parent, -2);
    // The frame runs from just below the title and the back button to the bottom edge.
    SpritePart("Frame", root->transform(), 0, -45, 0, SpriteCollectionName, "mission_panel");
    SpritePart("Title", root->transform(), 0, 228, -0.1f, SpriteCollectionName, "mission_title_jp");
    MenuParts::Button("BackButton", root->transform(), -410, 226, "button_back_jp", {120, 88, 1}, backTarget,
                      backMethod);
    auto* gui = root->AddComponent<MissionSelectGUI>();
    root->SetActive(false);
    return gui;
}

void MissionSelectGUI::OnEnable() {
    if (!mTiles.empty()) return;
    for (int m = 0; m < Tarn3Define::MissionMaxNum; ++m) {
        MissionInfoSetting* tile = Tile(transform(), m, kTileX[m % 5], kTileY[m / 5]);
        // Made on a shown panel, a tile was enabled before it knew its mission: it draws now.
        tile->MissionIconSetting();
        mTiles.push_back(tile);
    }
}

}  // namespace tarn
