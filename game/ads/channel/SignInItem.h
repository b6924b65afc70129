// One day tile of the sign-in panel: its label, its number, today's or a passed day's background,
// the prompt to press and the signed mark. Each setter updates the parts it names.
#pragma once

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/math/Color.h"

namespace eng {
class Sprite;
class SpriteText;
}  // namespace eng

namespace tarn {

class SignInItem : public eng::Behaviour {
  public:
    eng::Ref<eng::Sprite> ItemBg;
    eng::Ref<eng::GameObject> ItemNowBg;
    eng::Ref<eng::GameObject> ItemTigGroup;
    eng::Ref<eng::SpriteText> ItemTigText;
    eng::Ref<eng::SpriteText> ItemText;
    eng::Ref<eng::GameObject> ItemComGroup;
    eng::Ref<eng::SpriteText> ItemNumText;

    void Bg(const std::string& sprite);
    void BgColor(const eng::Color& color);
    int index() const { return _index; }
    void index(int day);
    int num() const { return _num; }
    void num(int value);
    bool isClick() const { return _isClick; }
    void isClick(bool on);
    bool isNow() const { return _isNow; }
    void isNow(bool on);
    bool isRepair() const { return _isRepair; }
    void isRepair(bool on) { _isRepair = on; }
    bool isSignIn() const { return _isSignIn; }
    void isSignIn(bool on);
    void openSingIn() { isSignIn(true); }

    // The prompt texts of today's and of a passed day's tile, in the game's language.
    static std::string DayLabel(int day);
    static std::string SignPrompt(bool today);

  private:
    int _index = 0;
    int _num = 0;
    bool _isClick = false;
    bool _isNow = false;
    bool _isRepair = false;
    bool _isSignIn = false;
};

}  // namespace tarn
