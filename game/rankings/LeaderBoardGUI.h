// The screen every leaderboard is built on: opened with its requests, it waits until the backend's
// blocking count is 0, builds its rows (at most 20 of the 25 records, invalid ones skipped) and the
// player's own row, scrolls, and opens a profile card from a tapped row. Each board says which
// requests it sends, which records count, what a row shows, the own row and how a card opens.
#pragma once

#include <array>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/MethodTable.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"
#include "game/core/types/OpenProfileNum.h"
#include "game/rankings/LeaderBoardRules.h"

namespace eng {
class Sprite;
class SpriteText;
}  // namespace eng

namespace tarn {

class AutoTextSetter;

class LeaderBoardGUI : public eng::Behaviour {
  public:
    enum class OpenType { PauseState = 0, LandingState = 1 };
    // The numbers by which a profile card returns to the board that opened it.
    using OpenProfileNum = tarn::OpenProfileNum;
    // Where a card's profile comes from: the player's own, the listed row of the profile boards
    // (all-time or weekly list), or the one the board fetched into GameManager's WeeklySelectProfile.
    enum class CardSource { Own, Listed, ListedWeekly, Fetched };
    static CardSource CardSourceOf(int index, OpenProfileNum from);
    static constexpr const char* SpriteCollectionName = "Menu";
    static constexpr int OwnIndex = LeaderBoardRules::OwnIndex;
    // Moves of the pointer up to this many pixels between press and release still make a tap.
    static constexpr float TapSlop = 5.0f;

    // --- scene objects (set by the scene's builder) ---
    eng::Ref<eng::GameObject> mParent;                     // the board's visible panel
    eng::Ref<eng::GameObject> mContent;                    // the scrolled list content
    eng::Ref<eng::GameObject> m_ScrollViewContent;         // parent of the row objects
    eng::Ref<eng::GameObject> mBackRectangle;              // backdrop, hidden on close
    std::array<eng::Ref<eng::Sprite>, 4> m_PlayerRankNum;  // own place: thousands .. units
    eng::Ref<eng::SpriteText> m_PlayerName;
    eng::Ref<eng::Sprite> mPlayerFace, mPlayerClothes;
    eng::Ref<AutoTextSetter> mTournamentName;  // the title, where the board has one
    // The own row's value texts (two, three on the trophy board) and their units, in the order the
    // board names them.
    std::array<eng::Ref<eng::SpriteText>, 3> mPlayerValue;
    std::array<eng::Ref<eng::SpriteText>, 2> mPlayerUnit;
    // The screen the board hides once its list is shown and shows again when it closes.
    eng::Ref<eng::GameObject> mReturnTo;

    // --- hooks the scene's builder installs ---
    // Opens the profile card: `index` 25 the player's own, another the row's profile (the fetched
    // one, or the listed one for boards that read profile rows); the card calls CloseProfile back.
    std::function<void(LeaderBoardGUI& board, int index, OpenProfileNum from)> openProfileCard;

    // --- state, as the screen keeps it ---
    std::array<int, LeaderBoardRules::RowNum> m_CountNum;  // display position of each data row, -1 none
    int m_IndexNum = 0;
    eng::Vector3 pushPos;
    bool mLoadProfileFlag = false;
    int mEventCourseDay = 0;
    float mSaveContentPosY = 0.0f;
    bool mLoading = false;
    OpenType mOpenType = OpenType::PauseState;
    float mContentHeight = LeaderBoardRules::FixHeight;  // the list's height as the build set it
    // The pointer's height in the last frame while it holds the list (NaN when not held).
    float mScrollPointerY = 0.0f;
    bool mScrollHeld = false;

    LeaderBoardGUI() { m_CountNum.fill(-1); }

    // The game language is English: pounds, inches and the English units.
    static bool BoardEnglish();

    // A list of a tab container: every entry of m_CountNum back to -1, then the list and the own row.
    virtual void ActiveRanking() {
        m_CountNum.fill(-1);
        Build();
    }
    // Every row object of the list (the tab container's close).
    void DestroyScrollView() { DestroyRows(); }

    void Update() override;
    // Hiding the board takes its rows away.
    void OnDisable() override { DestroyRows(); }

    // The rows of one build, in display order (for the screen and the tests).
    const std::vector<LeaderBoardRules::DrawnRow>& DrawnRows() const { return mDrawn; }
    // The own place the last build showed (-1 none).
    int OwnPlace() const { return mOwnPlace; }
    eng::GameObject* RowObject(int position) const;
    bool IsShown() const { return mParent && mParent->activeInHierarchy(); }

    // A text cell of a row: its child name and where it stands; numbers stand right-aligned.
    struct RowCell {
        const char* name;
        float x;
        bool rightAligned;
    };
    // The row resource's value cells and units, beside the shared children.
    virtual std::vector<RowCell> RowCells() const = 0;

    // The row buttons: TouchRanker0 .. TouchRanker24 tap data rows, TouchRanker25 the own row.
    void TouchRanker0() { OpenProfile(0); }
    void TouchRanker1() { OpenProfile(1); }
    void TouchRanker2() { OpenProfile(2); }
    void TouchRanker3() { OpenProfile(3); }
    void TouchRanker4() { OpenProfile(4); }
    void TouchRanker5() { OpenProfile(5); }
    void TouchRanker6() { OpenProfile(6); }
    void TouchRanker7() { OpenProfile(7); }
    void TouchRanker8() { OpenProfile(8); }
    void TouchRanker9() { OpenProfile(9); }
    void TouchRanker10() { OpenProfile(10); }
    void TouchRanker11() { OpenProfile(11); }
    void TouchRanker12() { OpenProfile(12); }
    void TouchRanker13() { OpenProfile(13); }
    void TouchRanker14() { OpenProfile(14); }
    void TouchRanker15() { OpenProfile(15); }
    void TouchRanker16() { OpenProfile(16); }
    void TouchRanker17() { OpenProfile(17); }
    void TouchRanker18() { OpenProfile(18); }
    void TouchRanker19() { OpenProfile(19); }
    void TouchRanker20() { OpenProfile(20); }
    void TouchRanker21() { OpenProfile(21); }
    void TouchRanker22() { OpenProfile(22); }
    void TouchRanker23() { OpenProfile(23); }
    void TouchRanker24() { OpenProfile(24); }
    void TouchRanker25() { OpenProfile(OwnIndex); }

    virtual void OpenProfile(int index);
    // Back from a card: the panel again, the tapped row's frame as before.
    void CloseProfile();
    // The back button: the panel goes, then closeRectangle.
    void CloseBoard();
    // The second half of closing: back to the opener.
    virtual void closeRectangle();
    // A button that leaves for the title.
    void LoadMainMenu();

  protected:
    // The board's row resource name ("TournamentRankingMaxLengthLog"), also its row objects' stem.
    virtual const char* RowName() const = 0;
    virtual OpenProfileNum CardNumber() const = 0;
    // The list and own-place requests.
    virtual void SendRequests() = 0;
    virtual int Received() const = 0;
    virtual bool IsValid(int i) const = 0;
    virtual bool SamePlace(int i, int j) const = 0;
    // The row's own cells (values, units, name); the frame, places, pictures and buttons are shared.
    virtual void FillCells(eng::GameObject* row, int i) const = 0;
    virtual int RowFace(int i) const = 0;
    virtual int RowClothes(int i) const = 0;
    virtual std::optional<std::string> RowProfileId(int i) const = 0;
    // The own row's values and the test that shows the minus sign; `listPlace` -1 when not listed.
    virtual int OwnRank(int listPlace) const = 0;
    virtual bool OwnHasNoRecord() const = 0;
    virtual void FillOwnTexts() = 0;
    virtual LeaderBoardRules::SingleDigit OwnSingleDigit() const {
        return LeaderBoardRules::SingleDigit::AtMinus;
    }
    // The row's "ProfileButton" shows only for rows with a profile (the mission board leaves it).
    virtual bool ShowsProfileButton() const { return true; }

    // A fetched profile has arrived (or its request ended): the panel goes and the card opens.
    virtual void ProfileArrived();
    // Every row object of the list.
    void DestroyRows();

    // Starts an opening: the requests, the day, the object shown.
    void BeginOpen(OpenType openType, int day);
    // The list and the own row.
    void Build();
    void SetFrame(int dataRow, int line);
    bool IsOwnId(const std::optional<std::string>& id) const;
    // A touch that moved as far as a scroll of the list.
    bool WasDrag() const;
    void OpenCard(int index);
    static void SetText(eng::GameObject* row, const char* child, const std::string& text);

  private:
    void BuildOwnRow(int listPlace);

    std::vector<LeaderBoardRules::DrawnRow> mDrawn;
    int mOwnPlace = -1;
};

}  // namespace tarn

// The method table of a board: its 26 row buttons, the card's return and its own buttons.
#define TARN_LEADERBOARD_METHODS(Class, ...)                                                                \
    TARN_METHODS(Class, TouchRanker0, TouchRanker1, TouchRanker2, TouchRanker3, TouchRanker4, TouchRanker5, \
                 TouchRanker6, TouchRanker7, TouchRanker8, TouchRanker9, TouchRanker10, TouchRanker11,      \
                 TouchRanker12, TouchRanker13, TouchRanker14, TouchRanker15, TouchRanker16, TouchRanker17,  \
                 TouchRanker18, TouchRanker19, TouchRanker20, TouchRanker21, TouchRanker22, TouchRanker23,  \
                 TouchRanker24, TouchRanker25, CloseProfile, closeRectangle, LoadMainMenu, __VA_ARGS__)

// The steps of a board that lists its own class of records with an own row beneath: its requests,
// the rows received, which count and which tie, a row's cells, pictures and profile, the own row.
#define TARN_LEADERBOARD_RECORD_STEPS                              \
    void SendRequests() override;                                  \
    int Received() const override;                                 \
    bool IsValid(int i) const override;                            \
    bool SamePlace(int i, int j) const override;                   \
    void FillCells(eng::GameObject* row, int i) const override;    \
    int RowFace(int i) const override;                             \
    int RowClothes(int i) const override;                          \
    std::optional<std::string> RowProfileId(int i) const override; \
    int OwnRank(int listPlace) const override;                     \
    bool OwnHasNoRecord() const override;                          \
    void FillOwnTexts() override
