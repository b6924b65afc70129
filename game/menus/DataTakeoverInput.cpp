/*
 * Edits one text field through the system keyboard: Focus opens it, Update polls it until it
 * closes, and mText changes only when the entry is accepted.
 */
#include "game/menus/DataTakeoverInput.h"

#include "engine/input/TouchScreenKeyboard.h"
#include "engine/sprite/SpriteText.h"

namespace tarn {

void DataTakeoverInput::set_text(const std::string& text) {
    // Longer text is cut: with a limit of 8, "ABCDEFGHIJ" becomes "ABCDEFGH".
    mText = text.substr(0, size_t(mMaxChars));
    Show(mText);
}

void DataTakeoverInput::Focus() {
    mKeyboard = eng::TouchScreenKeyboard::Open(mText);
}

void DataTakeoverInput::Update() {
    if (!mKeyboard) return;
    mKeyboard->Poll();
    if (mKeyboard->active()) {
        // The cursor mark is added after the cut, so it takes none of the allowed length and never
        // enters mText.
        Show(mKeyboard->text().substr(0, size_t(mMaxChars)) + "_");
        return;
    }
    if (!mKeyboard->wasCanceled()) mText = mKeyboard->text().substr(0, size_t(mMaxChars));
    mKeyboard.reset();
    Show(mText);
}

void DataTakeoverInput::OnDisable() {
    // A keyboard left open by a hidden panel would keep the keys from the screens behind.
    if (mKeyboard) mKeyboard->Close();
    mKeyboard.reset();
    // Unfinished typing is dropped and the last accepted text shown again.
    Show(mText);
}

void DataTakeoverInput::Show(const std::string& shown) {
    if (eng::SpriteText* label = mLabel.Get()) label->set_text(shown);
}

}  // namespace tarn
