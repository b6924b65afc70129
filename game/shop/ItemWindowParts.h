// What the outing's item windows share: the two-digit names of items and kinds, the "×" count, the
// language's button sprite, and the small helpers that show, hide and fill their parts.
#pragma once

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/sprite/Sprite.h"
#include "engine/sprite/SpriteText.h"
#include "game/language/AutoTextSetter.h"

namespace tarn {

// The six parts the use dialog and the confirmation both show.
struct ItemDialogFields {
    eng::Ref<AutoTextSetter> m_ItemName, m_ItemDescription;
    eng::Ref<eng::SpriteText> m_PossessionNum;
    eng::Ref<eng::Sprite> m_ItemIcon, m_UseButton;
};

struct ItemWindowParts {
    // "×" followed by the number.
    static std::string Count(int n) { return "\u00d7" + std::to_string(n); }
    // A button sprite's name in the game language: stem + "_jp" or "_en".
    static std::string LanguageSprite(const std::string& stem);
    static std::string ItemIcon(int item);
    static std::string FishIcon(int kind);

    static void Show(const eng::Ref<eng::GameObject>& go, bool on) {
        if (eng::GameObject* o = go.Get(); o && o->activeSelf() != on) o->SetActive(on);
    }
    template <typename C>
    static void Show(const eng::Ref<C>& part, bool on) {
        if (C* c = part.Get(); c && c->gameObject()->activeSelf() != on) c->gameObject()->SetActive(on);
    }
    static void Text(const eng::Ref<eng::SpriteText>& label, const std::string& text) {
        if (eng::SpriteText* t = label.Get()) t->set_text(text);
    }
    static void TextFile(const eng::Ref<AutoTextSetter>& label, const std::string& file) {
        if (AutoTextSetter* t = label.Get()) t->setTextFileName(file, 0);
    }
    // The sprite of that name in the sprite's own collection, else in the HUD's, the shop's (the use
    // and cancel buttons) or the menus' (the items' large icons).
    static void Picture(const eng::Ref<eng::Sprite>& sprite, const std::string& name);
    // The mode of the outing on the game manager.
    static bool InTournament();
};

}  // namespace tarn
