// The outing's catch list: one row per landed fish, newest first. Opened from the HUD during play
// (back or quit) and at the end of the outing (only OK, which leaves the outing).
#pragma once

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/MethodTable.h"
#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "game/hud/GUIBase.h"

namespace tarn {

class FishLogGUI : public eng::Behaviour {
  public:
    enum class OpenType { PauseState = 0, LandingState };
    static constexpr int ViewMax = 5;
    static constexpr float AddHeightValue = 60.0f;
    static constexpr float ReferenceWidth = 480.0f;
    static constexpr float ReferenceHeight = -30.0f;
    static constexpr float FixHeight = 300.0f;
    static constexpr eng::Color BlueColor{0.5686f, 0.6196f, 0.7647f, 1.0f};
    // The children of a row that take its colour, and the rest of its texts.
    static constexpr const char* RowTexts[7] = {"Time",       "FishType", "Image",     "Weight",
                                                "WeightUnit", "Length",   "LengthUnit"};

    // Scene references.
    eng::Ref<GUIBase> m_BoatMoveGUI, m_CastingGUI;
    eng::Ref<eng::GameObject> m_AnotherWindowCamera, m_CastingCamera;
    std::vector<eng::Ref<eng::GameObject>> m_HideGameObject, m_ResultHideGameObject;
    std::string m_DescriptionText;  // the localised text file shown above the list
    eng::Ref<eng::GameObject> m_ScrollViewContent;
    eng::Vector2 m_ContentSize;                // of the content rectangle
    std::vector<std::string> m_FishIconImage;  // HUD sprite per kind
    eng::Ref<eng::GameObject> m_OkButton, m_QuitButton, m_BackButton;
    std::string m_QuitButtonSprite;
    eng::Ref<eng::GameObject> m_CameraFream, m_TargetCameraFream, m_TargetCameraText, m_TargetIcon;

    bool mIsActiveBoatMoveGUI = false;
    OpenType mOpenType = OpenType::PauseState;

    void OpenFishLog(OpenType openType);
    void CloseFishLog();
    void LoadMainMenu();

    // The two-decimal text of a shown weight or length, rounded (the result screen truncates).
    static std::string RoundedText(float value);
    // The text of a row's child ("Time", "Weight", ...), and its colour; empty without the row. The
    // kind's name is read from its localised text file, the icon is a sprite of the HUD.
    static std::string RowText(eng::GameObject* row, const char* child);
    static eng::Color RowColor(eng::GameObject* row, const char* child);

    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

  private:
    void BuildRows();
    eng::GameObject* MakeRow(int index, const eng::Vector2& scale);

    TARN_METHODS(FishLogGUI, CloseFishLog, LoadMainMenu);
};

}  // namespace tarn
