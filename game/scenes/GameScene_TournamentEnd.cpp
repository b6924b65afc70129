/*
 * Builds the tournament's closing rank window in code and hands its parts to the component that
 * runs it. Two local helpers place the objects and text labels. The filter and the panel start
 * hidden while the object carrying the component stays active, so the component has to show both.
 */
#include "game/scenes/GameScene_TournamentEnd.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/sprite/Sprite.h"
#include "engine/sprite/SpriteButton.h"
#include "engine/sprite/SpriteText.h"
#include "game/core/Utility.h"
#include "game/language/AutoTextSetter.h"
#include "game/language/LanguageManager.h"
#include "game/modes/TournamentEndNowRankGUI.h"
#include "game/screen/TouchBlocker.h"

namespace tarn {

namespace {
// The window is laid out on the 960 x 540 design screen and scaled to the screen as the HUD is.
eng::GameObject* EndRankPart(const char* name, eng::Transform* parent, float x, float y, float z) {
    eng::GameObject* go = eng::GameObject::Create(name, parent);
    go->transform()->set_localPosition({x, y, z});
    return go;
}
eng::SpriteText* EndRankLabel(const char* name, eng::Transform* parent, float x, float y, float size,
                              const std::string& text = {}) {
    auto* label = EndRankPart(name, parent, x, y, -0.1f)->AddComponent<eng::SpriteText>();
    label->set_fontSize(size);
    label->set_text(text);
    return label;
}
}  // namespace

TournamentEndNowRankGUI* BuildTournamentEndRank(eng::Transform* root, float z, eng::GameObject* log) {
    // Read once: the two captions chosen by it keep their language for as long as the window
    // exists.
    const bool jp = LanguageManager::Instance().IsJapanese();
    eng::GameObject* go = EndRankPart("TournamentEndNowRankGUI", root, 0, 0, z);
    const eng::Vector2 s = Utility::GetResolutionScale();
    // The one place the screen scale is applied, so everything below uses design units: at a scale
    // of 2 the title's y of 110 lands 220 above the middle.
    go->transform()->set_localScale({s.x, s.y, 1.0f});
    auto* window = go->AddComponent<TournamentEndNowRankGUI>();

    // A dark filter over the whole screen, the window in front of it.
    eng::GameObject* filter = EndRankPart("StandingsFilter", go->transform(), 0, 0, 0);
    filter->AddComponent<eng::Sprite>("Common", "window_filter");
    filter->transform()->set_localScale({40.0f, 40.0f, 1.0f});
    filter->AddComponent<TouchBlocker>();
    filter->SetActive(false);
    // Smaller z is nearer: -0.5 puts the panel before the filter at 0, and its labels and button
    // sit another 0.1 nearer.
    eng::GameObject* panel = EndRankPart("StandingsWindow", go->transform(), 0, 0, -0.5f);
    panel->AddComponent<eng::Sprite>("Common", "g_tournament_rank");
    eng::Transform* t = panel->transform();
    EndRankLabel("Title", t, 0, 110, 30, jp ? "大会の順位" : "Your tournament place");
    EndRankLabel("RankLabel", t, -120, 50, 24, jp ? "現在の順位" : "Place now");
    window->mRank = EndRankLabel("Rank", t, 110, 50, 36);
    // Created without text; the window keeps the setter on this object, not the label.
    eng::SpriteText* kind = EndRankLabel("ResultText", t, -120, -10, 24);
    window->mResultText = kind->gameObject()->AddComponent<AutoTextSetter>();
    window->mResult = EndRankLabel("Result", t, 110, -10, 32);
    eng::GameObject* ok = EndRankPart("StandingsOkButton", t, 0, -100, -0.1f);
    ok->AddComponent<eng::Sprite>("Hud", "button_ok");
    // The target is the root object, which carries the window component, and the method is found
    // by name, so renaming CloseFilter means changing this string too.
    ok->AddComponent<eng::SpriteButton>()->SetTarget(eng::SpriteButton::Event::Pressed, go, "CloseFilter");
    panel->SetActive(false);

    // The component was added before its parts existed, so these fields are set only from here on.
    window->m_Filter = filter;
    window->mParent = panel;
    window->m_OKButton = ok;
    window->m_LogObject = log;
    return window;
}

}  // namespace tarn
