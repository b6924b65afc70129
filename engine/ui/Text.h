// Canvas text. Plain text only: nothing in it is read as markup, so a player's name shows exactly as
// typed. Labels do not catch touches unless asked to, so a caption never blocks the button under it.
#pragma once

#include <string>

#include "engine/ui/Graphic.h"
#include "engine/ui/TextAnchor.h"

namespace eng::ui {

class Text : public Graphic {
  public:
    Text() : Graphic(false) {}

    const std::string& text() const { return m_Text; }
    void set_text(const std::string& t) { m_Text = t; }
    const std::string& font() const { return m_Font; }
    void set_font(const std::string& f) { m_Font = f; }
    int fontSize() const { return m_FontSize; }
    void set_fontSize(int size) { m_FontSize = size > 0 ? size : m_FontSize; }
    TextAnchor alignment() const { return m_Alignment; }
    void set_alignment(TextAnchor a) { m_Alignment = a; }
    float lineSpacing() const { return m_LineSpacing; }
    void set_lineSpacing(float s) { m_LineSpacing = s; }

  private:
    std::string m_Text;
    std::string m_Font = "Default";
    int m_FontSize = 14;
    TextAnchor m_Alignment = TextAnchor::UpperLeft;
    float m_LineSpacing = 1;
};

}  // namespace eng::ui
