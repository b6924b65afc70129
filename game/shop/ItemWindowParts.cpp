#include "game/shop/ItemWindowParts.h"

#include "game/core/GameManager.h"
#include "game/core/Utility.h"
#include "game/language/LanguageManager.h"

namespace tarn {

std::string ItemWindowParts::LanguageSprite(const std::string& stem) {
    return stem + (LanguageManager::Instance().IsJapanese() ? "_jp" : "_en");
}

std::string ItemWindowParts::ItemIcon(int item) {
    return "item_icon" + Utility::TwoDigits(item);
}

std::string ItemWindowParts::FishIcon(int kind) {
    return "fish_icon_" + Utility::TwoDigits(kind);
}

bool ItemWindowParts::InTournament() {
    return GameManager::Instance()->GameStatus() == GameManager::GameStatusNum::Tournament;
}

}  // namespace tarn
