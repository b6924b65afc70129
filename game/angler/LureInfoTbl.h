// The lure tables the fish read: each lure type's appeal power and appeal range by level, the notice
// chance of each distance band and the appeal kept after a failed notice. The angler's shop values
// join them with the angler code.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "game/angler/BassLure.h"
#include "game/core/Singleton.h"

namespace tarn {

class LureInfoTbl : public Singleton<LureInfoTbl> {
  public:
    // A release list of the action buttons' block.
    struct ActionCommand {
        std::vector<BassLure::ActionType> m_ReleaseActionType;
    };
    struct LureInfo {
        float AppealPowerInit = 1.0f;
        float AppealPowerAdd = 0.1f;
        float AppealRangeInit = 1.0f;
        float AppealRangeAdd = 0.05f;
        // The action buttons' block (until the full tables land): the action and sprite name part of
        // each of the five buttons, and the release lists (list i is released at level i + 1).
        std::vector<BassLure::ActionType> m_ActionType;
        std::vector<std::string> ActionTexture;
        std::vector<LureInfoTbl::ActionCommand> ActionCommand;
    };

    std::array<LureInfo, BassLure::LureTypeNum> m_LureInfo{};
    // Percent chance of a notice in distance bands 0, 1 and 2.
    std::array<float, 3> m_NoticeProbability{30.0f, 20.0f, 10.0f};
    // A fish that fails to notice keeps this share of its appeal.
    float m_NotNoticeRate = 0.9f;

    // Init + level index × add; an index of 0 or less gives the initial value. A lure type outside
    // the table reads as 0, with an error line.
    float getLurePowerLv(int lureType, int levelIndex) const;
    float getLureRangeLv(int lureType, int levelIndex) const;

    // --- the action buttons' lookups (until the full tables land) ---
    LureInfoTbl();
    // A copy of the lure's record; a lure type outside the table is an error line and an empty record.
    LureInfo getLureInfo(int index) const;
    // The action is released for the lure at that level: it is in one of the lists 0 .. level - 1.
    bool isLureActionCommand(int index, int lv, BassLure::ActionType actionType) const;
    // The index of the first release list after list 0 that holds the action, else 0.
    int getLureActionLv(int index, BassLure::ActionType actionType) const;
};

}  // namespace tarn
