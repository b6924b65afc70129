// A label that shows a text file of the game language: "Text/jp/<name>" or "Text/en/<name>", with
// pages for paged texts. It fills the sprite-font text or the canvas text on its own object.
#pragma once

#include <optional>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/math/Color.h"

namespace eng {
class SpriteText;
namespace ui {
class Text;
}
}  // namespace eng

namespace tarn {

class AutoTextSetter : public eng::Behaviour {
  public:
    static constexpr const char* RootPath = "Text/";

    // Designer values.
    std::string textFileName;
    int pageNum = 0;
    bool isLoop = false;
    bool isNoLocalization = false;
    bool isNotUnderBar = false;
    bool isDual = false;

    void Awake() override;

    void setTextFileName(const std::string& textName, int index);
    void LoadText(int page) { LoadText(page, textFileName); }
    void LoadText(int page, const std::string& readFile);
    void NextPage();
    void PrevPage();
    int CurrentPage() const { return mCurrentPage; }
    int PageNum() const { return pageNum; }
    bool IsLasPage() const { return pageNum == mCurrentPage + 1; }
    void SetText(const std::string& text);
    void DirectSetText(const std::string& text) { SetText(text); }
    void SetTextColor(const eng::Color& color);

    // The localised path of a text; "Missing:" + path in the error log and nothing when absent.
    static std::optional<std::string> GetLocalizationText(const std::string& path, int page, int pageMax,
                                                          bool IsNotUnderBar, bool IsDigit);
    static std::string LocalizedPath(const std::string& path, int page, int pageMax, bool IsNotUnderBar,
                                     bool IsDigit);
    // The text at that path as it is, with the replacements the texts have always had.
    static std::optional<std::string> GetText(const std::string& path);

    TARN_METHODS(AutoTextSetter, NextPage, PrevPage);

  private:
    bool FindLabels();

    eng::Ref<eng::SpriteText> mTextMesh;
    eng::Ref<eng::ui::Text> mText;
    int mCurrentPage = 0;
};

}  // namespace tarn
