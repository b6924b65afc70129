// A one-line field of the takeover screen (the id or the password): touched, it opens the keyboard
// on its text and shows what is typed; Return keeps the text, the back key the earlier one.
#pragma once

#include <memory>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/MethodTable.h"
#include "engine/core/Ref.h"

namespace eng {
class SpriteText;
class TouchScreenKeyboard;
}  // namespace eng

namespace tarn {

class DataTakeoverInput : public eng::Behaviour {
  public:
    eng::Ref<eng::SpriteText> mLabel;
    int mMaxChars = 8;

    const std::string& text() const { return mText; }
    void set_text(const std::string& text);
    void Focus();
    void Update() override;
    void OnDisable() override;

    TARN_METHODS(DataTakeoverInput, Focus);

  private:
    void Show(const std::string& shown);
    std::string mText;
    std::shared_ptr<eng::TouchScreenKeyboard> mKeyboard;
};

}  // namespace tarn
