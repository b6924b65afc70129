/*
 * Loads a text, either by language and page or straight from a path, and writes it to whichever
 * label its object carries. The page steps and setTextFileName lead to LoadText, which finds the
 * labels if needed, remembers the file name and hands the text to SetText. The static functions
 * build the path and read the file without touching a label.
 */
#include "game/language/AutoTextSetter.h"

#include "engine/core/Log.h"
#include "engine/io/Resources.h"
#include "engine/sprite/SpriteText.h"
#include "engine/ui/Text.h"
#include "game/language/LanguageManager.h"

namespace tarn {

namespace {
// The search resumes behind the inserted text, so a replacement that contains the searched text,
// such as "a" to "aa", still ends. The searched text must not be empty, or the loop would never
// finish.
void ReplaceAll(std::string& text, const std::string& from, const std::string& to) {
    for (size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
}
}  // namespace

void AutoTextSetter::Awake() {
    // Labels found already mean that a LoadText came before Awake; its text stays instead of being
    // replaced by page 0.
    if (!mTextMesh && !mText) {
        FindLabels();
        if (!textFileName.empty()) LoadText(0);
    }
}

bool AutoTextSetter::FindLabels() {
    mTextMesh = GetComponent<eng::SpriteText>();
    mText = GetComponent<eng::ui::Text>();
    return mTextMesh || mText;
}

void AutoTextSetter::setTextFileName(const std::string& textName, int index) {
    if (textName.empty()) return;
    textFileName = textName;
    LoadText(index, textName);
}

void AutoTextSetter::LoadText(int page, const std::string& readFile) {
    if (readFile.empty()) return;
    if (!mTextMesh && !mText) {
        // Finding the labels late also shows page 0 of the remembered file first.
        if (!FindLabels()) return;
        // The nested call goes only one level deep, as the labels are known by now. The requested
        // text then replaces page 0.
        if (!textFileName.empty() && readFile != textFileName) LoadText(0, textFileName);
    }
    textFileName = readFile;
    std::optional<std::string> text =
        isNoLocalization ? GetText(readFile)
                         : GetLocalizationText(readFile, page, pageNum, isNotUnderBar, isDual);
    // A missing file empties the label, so no text of the previous page stays behind.
    SetText(text.value_or(std::string()));
}

void AutoTextSetter::NextPage() {
    int page = mCurrentPage + 1;
    // With 3 pages, the step from page 2 gives 3 and becomes 0 in a loop, or else stays at 2. With
    // pageNum 0 the result would be -1, which the next line lifts to 0.
    if (page >= pageNum) page = isLoop ? 0 : pageNum - 1;
    mCurrentPage = page < 0 ? 0 : page;
    LoadText(mCurrentPage);
}

void AutoTextSetter::PrevPage() {
    int page = mCurrentPage - 1;
    if (page < 0) page = isLoop ? pageNum - 1 : 0;
    mCurrentPage = page < 0 ? 0 : page;
    LoadText(mCurrentPage);
}

void AutoTextSetter::SetText(const std::string& text) {
    if (eng::SpriteText* mesh = mTextMesh.Get()) {
        mesh->set_text(text);
        mesh->Commit();
    }
    if (eng::ui::Text* label = mText.Get()) label->set_text(text);
}

void AutoTextSetter::SetTextColor(const eng::Color& color) {
    if (eng::SpriteText* mesh = mTextMesh.Get()) mesh->set_color(color);
    if (eng::ui::Text* label = mText.Get()) label->set_color(color);
}

std::string AutoTextSetter::LocalizedPath(const std::string& path, int page, int pageMax, bool IsNotUnderBar,
                                          bool IsDigit) {
    std::string full =
        std::string(RootPath) + (LanguageManager::Instance().IsJapanese() ? "jp/" : "en/") + path;
    // Only texts of two or more pages carry a number. Page 3 of "help" in Japanese gives
    // "Text/jp/help_3", with IsDigit "Text/jp/help_03", and with IsNotUnderBar as well
    // "Text/jp/help03".
    if (pageMax >= 2) {
        std::string number = std::to_string(page);
        if (IsDigit && page >= 0 && page < 10) number = "0" + number;
        full += (IsNotUnderBar ? "" : "_") + number;
    }
    return full;
}

std::optional<std::string> AutoTextSetter::GetLocalizationText(const std::string& path, int page, int pageMax,
                                                               bool IsNotUnderBar, bool IsDigit) {
    const std::string full = LocalizedPath(path, page, pageMax, IsNotUnderBar, IsDigit);
    auto asset = eng::Resources::LoadText(full, false);
    if (!asset) {
        eng::Log::Error("Missing:" + full);
        return std::nullopt;
    }
    return asset->text;
}

std::optional<std::string> AutoTextSetter::GetText(const std::string& path) {
    // The path is used as given, without RootPath, language folder or page number.
    auto asset = eng::Resources::LoadText(path, false);
    if (!asset) {
        eng::Log::Error("Missing:" + path);
        return std::nullopt;
    }
    std::string text = asset->text;
    ReplaceAll(text, "Largemouth低音", "大口黑鲈");
    ReplaceAll(text, "墙眼", "碧古鱼");
    ReplaceAll(text, "Walleye", "碧古鱼");
    return text;
}

}  // namespace tarn
