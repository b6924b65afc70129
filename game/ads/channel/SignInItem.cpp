/*
 * Keeps a day tile's flags and its visible parts in step: a setter stores its value and switches
 * the matching parts, skipping a part whose reference is empty. The setters overlap, since isClick
 * and isSignIn both switch ItemTigGroup and ItemNumText, so the last call decides what is seen and
 * the caller's order matters.
 */
#include "game/ads/channel/SignInItem.h"

#include "engine/core/Log.h"
#include "engine/physics/Collider.h"
#include "engine/sprite/Sprite.h"
#include "engine/sprite/SpriteText.h"
#include "game/language/LanguageManager.h"

namespace tarn {

namespace {
void ShowSignTilePart(const eng::Ref<eng::GameObject>& part, bool shown) {
    if (eng::GameObject* o = part.Get()) o->SetActive(shown);
}
// Texts and sprites are components, so the object that owns them is switched.
template <typename T>
void ShowSignTileTextWhen(const eng::Ref<T>& part, bool shown) {
    if (T* c = part.Get()) c->gameObject()->SetActive(shown);
}
bool SignTileInJapanese() {
    return LanguageManager::Instance().IsJapanese();
}
}  // namespace

std::string SignInItem::DayLabel(int day) {
    return SignTileInJapanese() ? std::to_string(day) + "日目" : "Day " + std::to_string(day);
}

std::string SignInItem::SignPrompt(bool today) {
    if (today) return SignTileInJapanese() ? "受け取る" : "Sign in";
    return SignTileInJapanese() ? "後から受取" : "Make up";
}

void SignInItem::Bg(const std::string& sprite) {
    // An empty name keeps the sprite the tile already has.
    if (eng::Sprite* bg = ItemBg.Get(); bg && !sprite.empty()) bg->SetSprite(sprite);
}

void SignInItem::BgColor(const eng::Color& color) {
    if (eng::Sprite* bg = ItemBg.Get()) bg->set_color(color);
}

void SignInItem::index(int day) {
    _index = day;
    if (eng::SpriteText* label = ItemText.Get()) label->set_text(DayLabel(day));
}

void SignInItem::num(int value) {
    _num = value;
    if (eng::SpriteText* label = ItemNumText.Get()) label->set_text(std::to_string(value));
}

// The collider follows the flag together with the prompt and the number, so a tile switched off
// loses all three.
void SignInItem::isClick(bool on) {
    _isClick = on;
    ShowSignTilePart(ItemTigGroup, on);
    ShowSignTileTextWhen(ItemNumText, on);
    if (eng::Collider* box = GetComponent<eng::Collider>()) box->set_enabled(on);
    const eng::GameObject* prompt = ItemTigGroup.Get();
    eng::Log::Debug("点击" + std::to_string(on) + " :" + std::to_string(prompt && prompt->activeSelf()));
}

// ItemNowBg and ItemBg replace each other. Passing false also marks the tile as a make-up day and
// sets that prompt, so it suits passed days, not days still to come.
void SignInItem::isNow(bool on) {
    _isNow = on;
    ShowSignTilePart(ItemNowBg, on);
    ShowSignTileTextWhen(ItemBg, !on);
    eng::Log::Debug("是否是今日" + std::to_string(on));
    if (eng::SpriteText* prompt = ItemTigText.Get()) prompt->set_text(SignPrompt(on));
    _isRepair = !on;
}

// The signed mark and the prompt exclude each other. Passing false shows the prompt and number
// even on a tile that cannot be pressed; a following isClick(false) hides them again.
void SignInItem::isSignIn(bool on) {
    eng::Log::Debug("这里么？？？" + std::to_string(on));
    ShowSignTilePart(ItemComGroup, on);
    ShowSignTilePart(ItemTigGroup, !on);
    ShowSignTileTextWhen(ItemNumText, !on);
    _isSignIn = on;
}

}  // namespace tarn
