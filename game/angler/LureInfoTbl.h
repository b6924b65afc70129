// The lure types' table for the rest of the outing: per lure its button actions and the level each is
// released at, its appeal power and range by level, its casting range box by course and level and
// where it hangs in a fight; and the fish's notice chances by distance band. "Data/LureInfoTbl",
// read when the scene's component is created.
#pragma once

#include <array>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/math/Vector3.h"
#include "game/angler/BassLure.h"
#include "game/core/Singleton.h"

namespace tarn {

class TableJsonReader;

class LureInfoTbl : public Singleton<LureInfoTbl> {
  public:
    static constexpr const char* AssetPath = "Data/LureInfoTbl";
    static constexpr const char* UnreadableText =
        "the lure table could not be read; every lure has one action and the neutral appeal";
    static constexpr int LureTypeNum = BassLure::LureTypeNum;
    static constexpr int ActionButtonNum = 5;
    static constexpr int CourseNum = 6;
    static constexpr int ReleaseListNum = 10;  // list i is released at level i + 1
    // The wide-appeal item, whose box grows by m_AddSize.
    static constexpr int WideAppealItem = 1;

    // The level formulas: Init plus one Add per level step.
    struct LureAddPowerRange {
        float AppealPowerInit = 1.0f;
        float AppealRangeInit = 5.0f;
        float AppealPowerAdd = 0.1f;
        float AppealRangeAdd = 0.5f;
        float AppealPowerReinforcementAddDraw = 0.1f;
        float AppealRangeReinforcementAddDraw = 0.5f;
    };
    // One course's range box half sizes, by level (entry 0 is level 1).
    struct BoxScale {
        std::vector<eng::Vector3> boxSize;
    };
    struct ActionCommand {
        std::vector<BassLure::ActionType> m_ReleaseActionType;
    };
    struct LureInfo {
        int actionNum = 0;
        std::vector<BassLure::ActionType> m_ActionType;  // one per action button
        std::vector<float> AppealPower, AppealRange;     // kept from the data; the formulas rule
        LureAddPowerRange AppealData;
        std::vector<std::string> ActionTexture;  // per button, the sprite name after "button_action_"
        std::vector<BoxScale> BoxScaleSize;      // per course
        std::vector<tarn::LureInfoTbl::ActionCommand> ActionCommand;
        eng::Vector3 m_FightLurePosOffset;  // the anchor's local position while a fish is on
    };

    std::vector<LureInfo> m_LureInfo = std::vector<LureInfo>(LureTypeNum);
    eng::Vector3 m_AddSize;
    float m_AppealPowerMax = 3.0f;
    float m_AppealRangeMax = 15.0f;
    // Percent chance of a notice in distance bands 0, 1 and 2.
    std::array<float, 3> m_NoticeProbability{30.0f, 20.0f, 10.0f};
    // A fish that fails to notice keeps this share of its appeal.
    float m_NotNoticeRate = 0.9f;

    void Awake() override;

    const std::vector<LureInfo>& getLureInfo() const { return m_LureInfo; }
    // A copy of a lure's record; a lure outside the table is an error line and record 0 (or a neutral
    // record when there is none).
    LureInfo getLureInfo(int index) const;
    // The action is released for the lure at level lv (lists 0 .. lv − 1); a lure with fewer lists
    // than the level releases nothing.
    bool isLureActionCommand(int index, int lv, BassLure::ActionType actionType) const;
    // The first release list after list 0 that holds the action, else 0.
    int getLureActionLv(int index, BassLure::ActionType actionType) const;
    // The casting range box for a course and level; lv −1 is the player's saved level of the lure.
    eng::Vector3 getLureRangeBox(int stageindex, int luretype, int lv) const;
    // Init + lv × add, added one step at a time; lv ≤ 0 gives Init. A lure type outside the table
    // reads as 0, with an error line.
    float getLurePowerLv(int luretype, int lv) const;
    float getLureRangeLv(int luretype, int lv) const;
    float getLurePowerLvReinforcement(int luretype, int lv) const;
    float getLureRangeLvReinforcement(int luretype, int lv) const;
    float getLurePowerMax() const { return m_AppealPowerMax; }
    float getLureRangeMax() const { return m_AppealRangeMax; }

    // Ten records of five button actions, ten release lists and six courses of at least one box each;
    // a short list is padded (an empty action, an empty release list, a box of zero size) with an
    // error line, so every lookup stays inside the table.
    void Read(TableJsonReader& r, const nlohmann::json& json);

  private:
    const LureInfo* Record(int index, const char* what) const;
};

}  // namespace tarn
