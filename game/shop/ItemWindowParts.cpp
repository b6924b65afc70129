/*
 * Builds the sprite names of the item windows and puts pictures on their sprites. The name helpers
 * only join strings; Picture does the lookup and reports a name it can't find.
 */
#include "game/shop/ItemWindowParts.h"

#include "engine/core/Log.h"
#include "engine/sprite/SpriteCollection.h"
#include "game/core/GameManager.h"
#include "game/core/Utility.h"
#include "game/language/LanguageManager.h"

namespace tarn {

// Any language other than Japanese gets the "_en" picture.
std::string ItemWindowParts::LanguageSprite(const std::string& stem) {
    return stem + (LanguageManager::Instance().IsJapanese() ? "_jp" : "_en");
}

std::string ItemWindowParts::ItemIcon(int item) {
    return "item_icon" + Utility::TwoDigits(item);
}

std::string ItemWindowParts::FishIcon(int kind) {
    return "fish_icon_" + Utility::TwoDigits(kind);
}

// A null sprite is ignored. The first collection that has the name wins, so one held by both "Hud"
// and "Shop" comes from "Hud". With no match the sprite keeps its old picture and an error is
// logged.
void ItemWindowParts::Picture(const eng::Ref<eng::Sprite>& sprite, const std::string& name) {
    eng::Sprite* s = sprite.Get();
    if (!s) return;
    if (s->collection() && s->collection()->GetSpriteIdByName(name) >= 0) {
        s->SetSprite(name);
        return;
    }
    for (const char* collection : {"Hud", "Shop", "Menu"})
        if (auto set = eng::SpriteCollection::Load(collection); set && set->GetSpriteIdByName(name) >= 0) {
            s->SetSprite(set, name);
            return;
        }
    eng::Log::Error("ItemWindowParts: no sprite " + name);
}

bool ItemWindowParts::InTournament() {
    return GameManager::Instance()->GameStatus() == GameManager::GameStatusNum::Tournament;
}

}  // namespace tarn
