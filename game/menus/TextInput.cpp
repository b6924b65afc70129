/*
 * Carries a typed name from the keyboard to the player's record. DispKeyboard opens the keyboard,
 * and Update polls it, shows the line being typed and, once it is done, runs WordChack. An
 * accepted name is cut by RemoveOutLength and stored; a refusal leaves its reason in
 * inputErrorInfo, which the next Update turns into the pop-up. The checks convert UTF-8 to UTF-16
 * first, so their lengths and ranges are in 16-bit units.
 */
#include "game/menus/TextInput.h"

#include <algorithm>
#include <initializer_list>
#include <utility>

#include "engine/core/GameObject.h"
#include "engine/input/TouchScreenKeyboard.h"
#include "engine/sprite/SpriteText.h"
#include "game/core/GameManager.h"
#include "game/core/save/SaveData_PlayerData.h"
#include "game/debug/DebugManager.h"
#include "game/language/AutoTextSetter.h"
#include "game/menus/NGWord.h"
#include "game/menus/PopUp.h"
#include "game/sound/SoundManager.h"

namespace tarn {

namespace {

// Both ends of a range count as inside. Units are tested singly, so a character stored as a
// surrogate pair is seen as its two halves.
bool AnyUnitIn(const std::u16string& word, std::initializer_list<std::pair<char16_t, char16_t>> ranges) {
    for (char16_t c : word)
        for (const auto& [lo, hi] : ranges)
            if (c >= lo && c <= hi) return true;
    return false;
}

// Only a to z change: 'b' (0x62) becomes 'B' (0x42), and full-width letters stay as they are.
char16_t FoldAsciiCase(char16_t c) {
    return c >= u'a' && c <= u'z' ? char16_t(c - u'a' + u'A') : c;
}

// Finds the entry at any position. An empty entry would match every non-empty word, so the list
// must not hold one.
bool ContainsIgnoringCase(const std::u16string& word, const std::u16string& entry) {
    auto same = [](char16_t a, char16_t b) { return FoldAsciiCase(a) == FoldAsciiCase(b); };
    return std::search(word.begin(), word.end(), entry.begin(), entry.end(), same) != word.end();
}

}  // namespace

// --- UTF-8 and UTF-16 ---

std::u16string TextInput::ToUtf16(const std::string& utf8) {
    std::u16string out;
    // Enough for any input, as no UTF-8 byte yields more than one unit.
    out.reserve(utf8.size());
    for (size_t i = 0; i < utf8.size();) {
        const auto c = static_cast<unsigned char>(utf8[i]);
        // The number of continuation bytes the lead byte announces, or -1 for a byte that cannot
        // lead. The bytes E3 81 82 give n = 2, and the loop builds 3, 0xC1, then 0x3042.
        int n = c < 0x80 ? 0 : (c >> 5) == 0x6 ? 1 : (c >> 4) == 0xE ? 2 : (c >> 3) == 0x1E ? 3 : -1;
        char32_t cp = n == 0 ? c : n == 1 ? (c & 0x1f) : n == 2 ? (c & 0x0f) : (c & 0x07);
        // The last continuation byte must lie inside the string before the loop reads it.
        bool whole = n >= 0 && i + size_t(n) < utf8.size();
        for (int k = 1; whole && k <= n; ++k) {
            const auto b = static_cast<unsigned char>(utf8[i + size_t(k)]);
            if ((b & 0xc0) != 0x80) whole = false;
            cp = (cp << 6) | (b & 0x3f);
        }
        if (!whole || cp > 0x10ffff || (cp >= 0xd800 && cp <= 0xdfff)) {
            // A broken byte from outside is one replacement character, never a lost name.
            out.push_back(u'\ufffd');
            // Steps one byte, not the announced length, so a good character right after a broken
            // lead is still read. A text ending in E3 81 gives two replacement characters.
            ++i;
            continue;
        }
        if (cp >= 0x10000) {
            // U+1F41F leaves 0xF41F, whose upper and lower ten bits give the pair D83D DC1F.
            cp -= 0x10000;
            out.push_back(char16_t(0xd800 + (cp >> 10)));
            out.push_back(char16_t(0xdc00 + (cp & 0x3ff)));
        } else {
            out.push_back(char16_t(cp));
        }
        i += size_t(n) + 1;
    }
    return out;
}

std::string TextInput::ToUtf8(const std::u16string& utf16) {
    std::string out;
    // Three bytes a unit is the most needed: a pair takes four bytes for its two units.
    out.reserve(utf16.size() * 3);
    for (size_t i = 0; i < utf16.size(); ++i) {
        char32_t cp = utf16[i];
        if (cp >= 0xd800 && cp <= 0xdbff && i + 1 < utf16.size() && utf16[i + 1] >= 0xdc00 &&
            utf16[i + 1] <= 0xdfff) {
            // Rejoins a pair, the reverse of the split in ToUtf16; the extra step of i keeps the
            // second half from being read again.
            cp = 0x10000 + ((cp - 0xd800) << 10) + (utf16[i + 1] - 0xdc00);
            ++i;
        } else if (cp >= 0xd800 && cp <= 0xdfff) {
            // A half without its partner has no UTF-8 form, so it is written as the replacement
            // character.
            cp = 0xfffd;
        }
        if (cp < 0x80) {
            out += char(cp);
        } else if (cp < 0x800) {
            // Two bytes hold 5 + 6 bits: U+00E9 becomes C3 A9. The longer forms add six bits with
            // each further byte.
            out += char(0xc0 | (cp >> 6));
            out += char(0x80 | (cp & 0x3f));
        } else if (cp < 0x10000) {
            out += char(0xe0 | (cp >> 12));
            out += char(0x80 | ((cp >> 6) & 0x3f));
            out += char(0x80 | (cp & 0x3f));
        } else {
            out += char(0xf0 | (cp >> 18));
            out += char(0x80 | ((cp >> 12) & 0x3f));
            out += char(0x80 | ((cp >> 6) & 0x3f));
            out += char(0x80 | (cp & 0x3f));
        }
    }
    return out;
}

// --- the checks ---

bool TextInput::WordChack(const std::string& word, InputErrorInfo& error) {
    // The first failing check decides the reason, so a single space is reported as a length error.
    // A name that is too long is not refused here; RemoveOutLength shortens it afterwards.
    if (IsLengthCheck(word)) {
        error = InputErrorInfo::LengthError;
        return true;
    }
    if (IsSpace(word)) {
        error = InputErrorInfo::SpaceError;
        return true;
    }
    // All four Japanese script checks share the one reason, and so one message.
    if (IsHalfKatakana(word) || IsHiragana(word) || IsFullwidthKatakana(word) || IsKanji(word)) {
        error = InputErrorInfo::HalfKatakana;
        return true;
    }
    if (IsNGWord(word)) {
        error = InputErrorInfo::NGWord;
        return true;
    }
    return false;
}

std::string TextInput::RemoveOutLength(const std::string& word, const std::string& inputtedName) {
    // After WordChack has passed a name, only full-width capitals or digits can bring the lower
    // limit, since kana and kanji were refused. Eleven ASCII letters are cut to ten.
    const size_t limit = size_t(IsFullwidth(word) ? MaxLengthDontHalfSize : MaxLengthAllHalfSize);
    const std::u16string tested = ToUtf16(inputtedName);
    if (tested.size() <= limit) return word;
    std::u16string cut = ToUtf16(word).substr(0, limit);
    // A cut between the two halves of a pair would leave half a character: it goes whole.
    if (!cut.empty() && cut.back() >= 0xd800 && cut.back() <= 0xdbff) cut.pop_back();
    return ToUtf8(cut);
}

bool TextInput::IsLengthCheck(const std::string& word) {
    // An empty name has length 0 and is refused here. A single character stored as a surrogate
    // pair counts as two and passes.
    const size_t length = ToUtf16(word).size();
    if (length >= size_t(MixLength)) return false;
    DebugManager::DebugLog("最小の文字数未満になっている");
    DebugManager::DebugLog("現在の文字数 : " + std::to_string(length));
    DebugManager::DebugLog("最小の文字数 : " + std::to_string(MixLength));
    return true;
}

bool TextInput::IsSpace(const std::string& word) {
    const std::u16string w = ToUtf16(word);
    // A space counts anywhere in the name, at its ends too; nothing is trimmed.
    if (w.find(u' ') != std::u16string::npos) {
        DebugManager::DebugLog("半角スペースが含まれている");
        return true;
    }
    if (w.find(u'\u3000') != std::u16string::npos) {
        DebugManager::DebugLog("全角スペースが含まれている");
        return true;
    }
    return false;
}

bool TextInput::IsHalfKatakana(const std::string& word) {
    if (!AnyUnitIn(ToUtf16(word), {{0xff65, 0xff9f}})) return false;
    DebugManager::DebugLog("半角カタカナが含まれている");
    return true;
}

bool TextInput::IsHiragana(const std::string& word) {
    // The long-vowel mark 0x30fc is used with both kana, so it is listed here and also falls in
    // the katakana range.
    return AnyUnitIn(ToUtf16(word), {{0x3041, 0x309f}, {0x30a0, 0x30a0}, {0x30fc, 0x30fc}});
}

bool TextInput::IsFullwidthKatakana(const std::string& word) {
    return AnyUnitIn(ToUtf16(word), {{0x30a0, 0x30ff}, {0x31f0, 0x31ff}, {0x3099, 0x309c}});
}

bool TextInput::IsKanji(const std::string& word) {
    // The main ideograph block, Extension A and the compatibility ideographs.
    return AnyUnitIn(ToUtf16(word), {{0x4e00, 0x9fcf}, {0x3400, 0x4dbf}, {0xf900, 0xfaff}});
}

bool TextInput::IsFullAlphabet(const std::string& word) {
    return AnyUnitIn(ToUtf16(word), {{0xff21, 0xff3a}});
}

bool TextInput::IsFullNumber(const std::string& word) {
    return AnyUnitIn(ToUtf16(word), {{0xff10, 0xff19}});
}

bool TextInput::IsFullwidth(const std::string& word) {
    // Half-width katakana is left out, so by itself it does not lower the length limit.
    return IsHiragana(word) || IsFullwidthKatakana(word) || IsKanji(word) || IsFullAlphabet(word) ||
           IsFullNumber(word);
}

bool TextInput::IsNGWord(const std::string& word) {
    // Entries match inside longer words as well. Japanese ones must match exactly, English ones in
    // any ASCII case.
    const std::u16string w = ToUtf16(word);
    for (const std::u16string& entry : NGWord::Japanese()) {
        if (w.find(entry) == std::u16string::npos) continue;
        DebugManager::DebugLog("NGワードが含まれている（日本語）");
        DebugManager::DebugLog("NGワード : " + ToUtf8(entry));
        return true;
    }
    for (const std::u16string& entry : NGWord::English()) {
        if (!ContainsIgnoringCase(w, entry)) continue;
        DebugManager::DebugLog("NGワードが含まれている（英語）");
        DebugManager::DebugLog("NGワード : " + ToUtf8(entry));
        return true;
    }
    return false;
}

// --- the field ---

void TextInput::ShowName(const std::string& name) {
    if (eng::SpriteText* text = nameText.Get()) {
        // Update calls this every frame; an unchanged name is not set and committed again.
        if (text->text() == name) return;
        text->set_text(name);
        text->Commit();
    }
}

void TextInput::OnEnable() {
    const std::string& name = GameManager::Instance()->PlayerData().Name();
    ShowName(name);
    // The keyboard opens with this text, so editing starts from the stored name.
    inputtedName = name;
    mUpdateFlag = true;
}

void TextInput::OnDisable() {
    // A keyboard left open by a closed window would keep the keys from the screens behind.
    if (keyboard) keyboard->Close();
    // Typing that was not finished is dropped: with no keyboard left, Update has nothing to check
    // or store.
    keyboard.reset();
    keyboardOpenFlg = false;
}

void TextInput::DispKeyboard() {
    SoundManager::Instance()->PlaySE("Decide");
    keyboard = eng::TouchScreenKeyboard::Open(inputtedName);
    keyboardOpenFlg = true;
}

void TextInput::ResetInputErrorInfo() {
    inputErrorInfo = InputErrorInfo::None;
    DebugManager::DebugLog("ResetInputErrorInfo 値をリセットしました");
}

void TextInput::Update() {
    // The reason was set at the end of an earlier Update, after the keyboard was done.
    if (inputErrorInfo != InputErrorInfo::None) {
        const std::string* file = nullptr;
        switch (inputErrorInfo) {
            case InputErrorInfo::LengthError:
                file = &lengthErrorTextFileName;
                break;
            case InputErrorInfo::SpaceError:
                file = &spaceErrorTextFileName;
                break;
            case InputErrorInfo::HalfKatakana:
                file = &halfKatakanaErrorTextFileName;
                break;
            case InputErrorInfo::NGWord:
                file = &nGWordErrorTextFileName;
                break;
            case InputErrorInfo::None:
                break;
        }
        if (file && !file->empty())
            if (AutoTextSetter* setter = autoTextSetter.Get()) setter->LoadText(0, *file);
        // Cleared so that one refusal opens the pop-up once and not on every frame.
        ResetInputErrorInfo();
        if (PopUp* popUp = errorPopUp.Get()) popUp->Open();
    }
    SaveData::PlayerData& player = GameManager::Instance()->PlayerData();
    // Polled before active, text and done are read below, so they are up to date for this frame.
    if (keyboard) keyboard->Poll();
    if (keyboard && keyboard->active()) {
        // The desktop keyboard has no line of its own: the field shows what is being typed.
        ShowName(keyboard->text() + "_");
    } else if (mUpdateFlag) {
        ShowName(player.Name());
    }
    // The flag ties the result to an opening by DispKeyboard and lets it be handled once.
    if (keyboard && keyboard->done() && keyboardOpenFlg) {
        DebugManager::DebugLog("this.keyboard.done 判定がtrue");
        inputtedName = keyboard->text();
        if (WordChack(inputtedName, inputErrorInfo)) {
            // Back to the stored name, so the next keyboard does not open with the refused text.
            inputtedName = player.Name();
        } else {
            // Cut before it is shown and stored, so the field and the record hold the same name.
            inputtedName = RemoveOutLength(inputtedName, inputtedName);
            ShowName(inputtedName);
            player.Name(inputtedName);
        }
        keyboardOpenFlg = false;
        keyboard.reset();
    }
}

}  // namespace tarn
