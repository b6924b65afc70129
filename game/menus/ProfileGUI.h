// The profile screen: one player's card (level, experience, rank title, the best bass of both
// kinds with their monster counts, missions and stars, the trophies of every tournament, the face
// and clothes). The own card is built from the save and carries the name field through which the
// player renames; another player's card comes from a leaderboard row and is a snapshot, its values
// held to what a game can show and its name drawn as plain text. Closing returns to the opener.
#pragma once

#include <array>
#include <functional>
#include <memory>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/MethodTable.h"
#include "engine/core/Ref.h"
#include "game/core/types/OpenProfileNum.h"

namespace eng {
class Sprite;
class SpriteText;
}  // namespace eng

namespace tarn {

class AutoTextSetter;
class TextInput;
class cTournamentParams;

class ProfileGUI : public eng::Behaviour {
  public:
    static constexpr int TournamentNum = 10;
    static constexpr int OwnIndex = 25;
    using OpenProfileNum = tarn::OpenProfileNum;

    // --- texts and pictures ---
    eng::Ref<eng::SpriteText> m_PlayerName, m_RankLv, m_RankExpNum;
    eng::Ref<AutoTextSetter> m_RankText;
    eng::Ref<eng::SpriteText> m_LargeBassMaxWeightText, m_LargeBassMonsterSizeNumText,
        m_SmallBassMaxWeightText, m_SmallBassMonsterSizeNumText, m_MissionClearNum, m_MissionStarNum;
    eng::Ref<AutoTextSetter> mLMBMaxWeightUnitText, mSMBMaxWeightUnitText;
    std::array<eng::Ref<eng::SpriteText>, TournamentNum> m_GoldTrophyNum, m_SilverTrophyNum,
        m_BronzeTrophyNum;
    eng::Ref<eng::Sprite> m_ProfilePlayerIcon, m_ClothesIcon;
    eng::Ref<eng::GameObject> m_ButtonNameEdit;
    eng::Ref<TextInput> m_TextInput;
    std::array<eng::Ref<eng::Sprite>, TournamentNum> mDrawTournamentIcon;
    std::array<std::string, TournamentNum> mLanguageTexture_jp, mLanguageTexture_en;
    eng::Ref<eng::GameObject> mContent, mBackRectangle, mCanvas, m_MainMenuGUI;
    float mSaveContentPosY = 0.0f;
    std::string m_RankingName;
    OpenProfileNum mOpenProfileNum = OpenProfileNum::Profile;
    // The return of a leaderboard opener, installed by whoever opened the card from a row.
    std::function<void()> mCloseProfile;

    void Awake() override;
    void Update() override;

    void openProfileGUI();
    void openProfileGUI(int index, OpenProfileNum openProfileNum);
    void openProfileExpWeeklyGUI(int index, OpenProfileNum openProfileNum);
    void openOwnProfileGUI(int index, OpenProfileNum openProfileNum);
    void closeProfileGUI();
    void closeRectangle();
    void CloseProfile();

    // A best weight in grams as the card shows it: pounds in English, two decimals.
    static std::string WeightText(float grams, bool english);
    // The sprite of a face or clothes id; an id no game has shows picture 0.
    static std::string FaceSprite(int face);
    static std::string ClothesSprite(int clothes);

    TARN_METHODS(ProfileGUI, closeProfileGUI, closeRectangle);

  private:
    void OpenListed(const std::array<std::unique_ptr<cTournamentParams>, 25>& rows, int index,
                    OpenProfileNum openProfileNum);
    void Open();
    void ShowOwnCard();
    void ShowCard(const cTournamentParams& card, OpenProfileNum openProfileNum);
    void ShowRank(int rank);
};

}  // namespace tarn
