// The standings board of versus missions and tournaments: a row per participant with its place,
// face and clothes icons, name and score. When the standings change the rows swap with a short
// slide (the climber out to the right, up past the others, back in), one change at a time; the
// rival-catch notices wait while a swap runs, and a swap waits while a notice plays.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/MethodTable.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "game/core/Singleton.h"

namespace eng {
class BaseSprite;
class Sprite;
class SpriteText;
}  // namespace eng

namespace tarn {

class AutoTextSetter;

class MissionMoveGUI : public Singleton<MissionMoveGUI> {
  public:
    using Standings = std::array<int, 3>;
    static constexpr float mPosX = 0.0f;
    static constexpr float mMoveRight = 50.0f;
    static constexpr float mMoveRightTime = 0.5f;
    static constexpr float RowStep = 61.0f;
    std::array<float, 3> mPosY{0.0f, -61.0f, -122.0f};

    // Scene references, indexed by participant id (0 the player, 1 and 2 the rivals).
    std::array<eng::Ref<eng::GameObject>, 3> m_MissionMove;
    std::array<eng::Ref<eng::SpriteText>, 3> m_MissionDisplayFishNum, m_MissionDisplayWeight,
        m_MissionDisplayWeightUnit, m_MissionDisplayLength, m_MissionDisplayLengthUnit, mNameText;
    std::array<eng::Ref<AutoTextSetter>, 3> mNameTextSetter;
    std::array<eng::Ref<eng::Sprite>, 3> m_MissionDisplayRank, mFaceTexture, mClothesTexture;
    // Each row's three score panels ("FishNum", "Weight", "Length").
    std::array<eng::Ref<eng::GameObject>, 3> mFishNumPanel, mWeightPanel, mLengthPanel;
    std::vector<eng::Ref<eng::BaseSprite>> m_HideTexture;
    std::vector<eng::Ref<eng::SpriteText>> m_HideText;

    // Shows or hides everything the board draws; hidden, it still follows the standings.
    virtual void RenderEnabled(bool valFlag);
    bool IsShown() const { return mShown; }

    bool IsAnimetion() const { return mIsAnimetion; }
    void IsAnimetion(bool animating) { mIsAnimetion = animating; }
    // A rival's catch, or a queued catch notice starting: the standings are evaluated again.
    virtual void UpdateFlag();
    void SetUpdateRankingFlag(bool flag);
    // Snaps the rows to the current standings and ends any swap under way (the landing screen
    // closing calls it).
    virtual void SetForcingRanking();

    // The steps of a swap, named in the rows' move completions.
    void RankUpStartMoveRight(const Standings& now);
    void RankUpAndRankDownMoveStart();
    void RankUpEndMoveRight();
    void RankDownMove();
    void MiddleRankUpMove();
    void RankUpEndMoveUp();
    void RankDownEndMove();
    void MiddleRankUpEndMove();
    void RankUpEndMove();

    // What tests and the scene read of the board.
    bool IsLive() const { return mIsUpdate; }
    bool RankChangePending() const { return mRankChangeFlag; }
    const Standings& ShownStandings() const { return mCulMissionRanking; }
    int RankUpIndex() const { return mRankUpIndex; }
    int RankUpMiddleIndex() const { return mRankUpMiddleIndex; }
    const Standings& RankDownIndex() const { return mRankDownIndex; }
    float MoveTime() const { return mMoveTime; }
    // Where a row at rest in place p stands in the board's frame.
    eng::Vector3 RestPosition(int place) const;
    int UpdateCount() const { return mUpdateCount; }
    int ForcingRankingCount() const { return mForcingRankingCount; }
    // The score texts of a participant's measure ("3", "2.20", ..): count, weight, length.
    static std::string ScoreText(float value, bool english, bool length);

    void Start() override;
    void Update() override;

    TARN_METHODS(MissionMoveGUI, RankUpAndRankDownMoveStart, RankUpEndMoveUp, RankUpEndMove, RankDownEndMove,
                 MiddleRankUpEndMove);

  private:
    void SetUpRows(int n);
    void SetUpRow(int id);
    void BeginSwap();
    void QueueNewest(const Standings& now);
    void ShowPlaces(const Standings& standings);
    void MoveRow(int id, const eng::Vector3& from, const eng::Vector3& to, const char* completion);
    void RefreshScores();
    eng::Vector3 Point(float x, int place) const;

    bool mShown = true;
    bool mSetUp = false;
    int mParticipantNum = 0;
    eng::Vector2 mScale = eng::Vector2(1, 1);
    std::array<eng::Vector3, 3> mRowStart{};
    float mMoveTime = 0.0f;
    int mRankUpIndex = -1, mRankUpIndexMovePoint = -1, mRankUpNowPoint = -1;
    int mRankUpMiddleIndex = -1, mRankUpMiddleIndexMovePoint = -1, mRankMiddleUpNowPoint = -1;
    Standings mRankDownIndex{-1, -1, -1}, mRankDownIndexMovePoint{-1, -1, -1};
    bool mIsAnimetion = false;
    bool mIsRankUp = false;
    bool mRankChangeFlag = false;
    bool mUpdateRankingFlag = false;
    std::array<Standings, 3> mNextRank{};
    int mNextRankIndex = -1;
    Standings mMissionRankingNow{-1, -1, -1}, mTempMissionRankingNow{-1, -1, -1},
        mMissionRankingOld{-1, -1, -1}, mCulMissionRanking{-1, -1, -1}, mCulMissionRankingOld{-1, -1, -1};
    bool mIsUpdate = false;
    int mUpdateCount = 0;
    int mForcingRankingCount = 0;
};

}  // namespace tarn
