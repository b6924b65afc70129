// Sprite-font text: a line (or lines) of plain text drawn with a font of the 2D kit. Nothing in the
// text is read as markup. A change shows once the text is committed: Commit() rebuilds at once,
// otherwise the late step of the frame does.
#pragma once

#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/ColorTarget.h"
#include "engine/math/Vector3.h"
#include "engine/ui/TextAnchor.h"

namespace eng {

class SpriteText : public Behaviour, public IColorTarget {
  public:
    enum class Alignment { Left, Center, Right };

    const std::string& text() const { return m_Text; }
    void set_text(const std::string& text);
    // The text that is drawn (the last committed one).
    const std::string& displayedText() const { return m_Displayed; }
    // Rebuilds the drawn text now, so it shows in this frame's drawing.
    void Commit();
    bool NeedsCommit() const { return m_Dirty; }
    // Counts rebuilds, so the renderer knows when to rebuild its mesh.
    int version() const { return m_Version; }

    const std::string& font() const { return m_Font; }
    void set_font(const std::string& font) { m_Font = font; }
    // Height of a line in pixels before scale.
    float fontSize() const { return m_FontSize; }
    void set_fontSize(float size) { m_FontSize = size > 0 ? size : m_FontSize; }

    Color color() const { return m_Color; }
    void set_color(const Color& c) { m_Color = c; }
    Color GetColor() const override { return m_Color; }
    void SetColor(const Color& c) override { m_Color = c; }

    TextAnchor anchor() const { return m_Anchor; }
    void set_anchor(TextAnchor a) { m_Anchor = a; }
    Alignment alignment() const { return m_Alignment; }
    void set_alignment(Alignment a) { m_Alignment = a; }
    const Vector3& scale() const { return m_Scale; }
    void set_scale(const Vector3& s) { m_Scale = s; }
    // The most characters drawn (0: no limit); longer text is cut at commit.
    int maxChars() const { return m_MaxChars; }
    void set_maxChars(int n) { m_MaxChars = n < 0 ? 0 : n; }
    bool rendererEnabled() const { return m_RendererEnabled; }
    void set_rendererEnabled(bool on) { m_RendererEnabled = on; }

    void LateUpdate() override;

  private:
    std::string m_Text;
    std::string m_Displayed;
    bool m_Dirty = false;
    int m_Version = 0;
    std::string m_Font = "Default";
    float m_FontSize = 32;
    Color m_Color = Color::white();
    TextAnchor m_Anchor = TextAnchor::MiddleCenter;
    Alignment m_Alignment = Alignment::Left;
    Vector3 m_Scale = Vector3(1, 1, 1);
    int m_MaxChars = 0;
    bool m_RendererEnabled = true;
};

// The first n characters (code points) of UTF-8 text; never cuts a character in half.
std::string Utf8Prefix(const std::string& text, size_t n);
size_t Utf8Length(const std::string& text);

}  // namespace eng
