// The bingo card of the weekly bingo event: deals a new card into the event record, and draws the
// card with its committed marks, its complete lines and their count whenever it is shown.
#pragma once

#include <array>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/MethodTable.h"
#include "engine/core/Ref.h"
#include "game/core/types/SaveEnums.h"

namespace eng {
class Sprite;
}

namespace tarn {

class AutoTextSetter;

class EventBingoCardGUI : public eng::Behaviour {
  public:
    using BingoType = tarn::BingoType;
    static constexpr int BingoTypeCount = 36;
    static constexpr int CellNum = 9;
    static constexpr int LineNum = 8;
    // Every card holds three cells of each size.
    static constexpr int BigSizeNum = 3;
    static constexpr int MiddleSizeNum = 3;
    static constexpr int AllSizeNum = 3;
    static constexpr int DrawLimit = 99999;

    // Per cell: the object of a middle or big cell with its fish, size and name, the object of a
    // small cell with its fish and name, and the frame.
    std::array<eng::Ref<eng::GameObject>, CellNum> m_FishAndSizeDesignation, m_FishDesignation;
    std::array<eng::Ref<eng::Sprite>, CellNum> m_FishAndSizeDesignationIcon,
        m_FishAndSizeDesignationSizeOverIcon, m_FishDesignationIcon, m_BingoFrame;
    std::array<eng::Ref<AutoTextSetter>, CellNum> m_FishAndSizeDesignationAutoText, m_FishDesignationAutoText;
    std::array<eng::Ref<eng::GameObject>, LineNum> m_BingoLine;
    eng::Ref<eng::Sprite> m_BingoLineNum;

    void OnEnable() override { DrawBingoCard(); }

    // Deals a new card into the game's event record, clears all its marks and saves all files.
    static void CreateRandomBingoCard();
    // The nine cell codes of a deal from the shared generator's draws (upper bound excluded).
    static std::array<BingoType, CellNum> DealCodes();
    // Draws the card from the event record: cells, committed marks, lines and their count.
    void DrawBingoCard();
    void CloseBingoGUI();

    TARN_METHODS(EventBingoCardGUI, CloseBingoGUI);
};

}  // namespace tarn
