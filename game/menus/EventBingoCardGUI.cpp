/*
 * Turns random draws into a nine-cell card, keeps the card in the event record and paints it from
 * there. CreateRandomBingoCard takes its codes from DealCodes and stores them with cleared marks;
 * DrawBingoCard later reads codes and marks back, so the record is the only link between dealing
 * and drawing. Both halves share one encoding, code = 3 * kind + size, with size 0 for small, 1
 * for middle and 2 for big. A change to it has to be made on both sides together.
 */
#include "game/menus/EventBingoCardGUI.h"

#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/sprite/Sprite.h"
#include "game/core/Utility.h"
#include "game/core/save/SaveDataLink.h"
#include "game/core/save/SaveData_EventData.h"
#include "game/core/types/Tarn3Define.h"
#include "game/language/AutoTextSetter.h"
#include "game/language/LanguageManager.h"
#include "game/menus/MenuParts.h"
#include "game/sound/SoundManager.h"

namespace tarn {

// Works in two passes: first the order of the kinds, with kind 0 at a random place, then a size
// for each. Kinds 1 to 11 give codes from 3 to 35 and the bass is fixed at 2, so every code stays
// below BingoTypeCount.
std::array<BingoType, EventBingoCardGUI::CellNum> EventBingoCardGUI::DealCodes() {
    // The largemouth bass takes the cell A; the other eight cells get eight different kinds of 1 to
    // 11, in the order they are drawn. The draws are bounded so bad luck can never hang the menu.
    const int a = eng::Random::Range(0, 9);
    std::vector<int> kinds;
    kinds.reserve(CellNum);
    for (int draw = 0; draw < DrawLimit && kinds.size() < size_t(CellNum); ++draw) {
        const int b = eng::Random::Range(1, 12);
        // The next free place is kinds.size(), so kind 0 goes in exactly when that place is a, and
        // the b of that turn is dropped. With a = 2 and the draws 5, 5, 9, 4, 7 the list becomes
        // 5, 9, 0, 7.
        if (int(kinds.size()) == a) {
            kinds.push_back(0);
        } else if (std::find(kinds.begin(), kinds.end(), b) == kinds.end()) {
            kinds.push_back(b);
        }
    }
    if (kinds.size() < size_t(CellNum)) {
        // Never in practice: the card is completed with the unused kinds in ascending order, so it
        // still holds the bass and eight other kinds.
        eng::Log::Error(
            "CreateRandomBingoCard: the draws gave fewer than nine kinds; the rest are filled in");
        for (int k = 1; k < 12 && kinds.size() < size_t(CellNum); ++k) {
            // The bass may still be due here if the draws stopped short of place a. Adding it can
            // fill the ninth place, hence the second size test before k is added.
            if (int(kinds.size()) == a) kinds.push_back(0);
            if (kinds.size() < size_t(CellNum) && std::find(kinds.begin(), kinds.end(), k) == kinds.end())
                kinds.push_back(k);
        }
    }

    // Sizes: the bass is big; the others are drawn and moved so that the card ends with three
    // cells of each size.
    std::array<BingoType, CellNum> codes{};
    // These count the eight cells other than the bass, which is already big, so the limits are
    // three small, three middle and two big. A count that passes its limit is not taken back when
    // its cell is moved; it simply goes on reading as full.
    int smallCount = 0, middleCount = 0, bigCount = 0;
    for (int cell = 0; cell < CellNum; ++cell) {
        const int k = kinds[size_t(cell)];
        int c = 2;
        if (k != 0) {
            c = eng::Random::Range(3 * k, 3 * k + 3);
            switch (c - 3 * k) {
                case 1:
                    // A fourth middle cell becomes big while fewer than two are counted, otherwise
                    // small. For kind 5, a draw of 16 with three middle cells and one big already
                    // counted turns into 17, and bigCount rises to 2.
                    if (++middleCount >= 4) {
                        if (bigCount < 2) {
                            c += 1;
                            ++bigCount;
                        } else if (smallCount <= 2) {
                            c -= 1;
                            ++smallCount;
                        }
                    }
                    break;
                case 2:
                    if (++bigCount >= 3) {
                        if (middleCount <= 2) {
                            c -= 1;
                            ++middleCount;
                        } else if (smallCount <= 2) {
                            c -= 2;
                            ++smallCount;
                        }
                    }
                    break;
                default:
                    // The limits add up to the eight cells being sized, so when one size is full
                    // there is still room in one of the other two.
                    if (++smallCount >= 4) {
                        if (bigCount < 2) {
                            c += 2;
                            ++bigCount;
                        } else if (middleCount <= 2) {
                            c += 1;
                            ++middleCount;
                        }
                    }
                    break;
            }
        }
        codes[size_t(cell)] = BingoType(c);
    }
    return codes;
}

void EventBingoCardGUI::CreateRandomBingoCard() {
    // Tested before dealing, so without a record no numbers are drawn and nothing is saved.
    SaveData* store = SaveDataLink::Store();
    if (!store || !store->eventData) {
        eng::Log::Error("CreateRandomBingoCard: no event record to deal a card into");
        return;
    }
    SaveData::EventData& record = *store->eventData;
    const std::array<BingoType, CellNum> codes = DealCodes();
    for (int cell = 0; cell < CellNum; ++cell) {
        record.setBingoType(cell, codes[size_t(cell)]);
        // The marks belong to the old card's cells. Both the committed and the temporary ones are
        // cleared, or the new card would start with holes.
        record.setHoleBingo(cell, false);
        record.setTempIsBingoHole(cell, false);
    }
    SaveDataLink::Save();
}

void EventBingoCardGUI::DrawBingoCard() {
    SaveData* store = SaveDataLink::Store();
    if (!store || !store->eventData) return;
    const SaveData::EventData& record = *store->eventData;
    const std::string lang = LanguageManager::Instance().IsJapanese() ? "jp" : "en";
    for (int i = 0; i < CellNum; ++i) {
        MenuParts::SetShown(m_FishAndSizeDesignation[size_t(i)], false);
        MenuParts::SetShown(m_FishDesignation[size_t(i)], false);
    }
    for (const auto& line : m_BingoLine) MenuParts::SetShown(line, false);
    std::array<bool, CellNum> marks{};
    for (int i = 0; i < CellNum; ++i) {
        const auto cell = size_t(i);
        // The clamp keeps the kind within 0 to 11 whatever the record holds. Code 17, for example,
        // splits into kind 5 and size 2, a big cell.
        const int code = std::clamp(int(record.getBingoType(i)), 0, BingoTypeCount - 1);
        const int kind = code / 3, size = code % 3;
        const std::string icon = "fish_icon_" + Utility::TwoDigits(kind);
        const std::string name = "common/fish_name_" + Utility::TwoDigits(kind);
        if (size != 0) {
            MenuParts::SetShown(m_FishAndSizeDesignation[cell], true);
            if (eng::Sprite* s = m_FishAndSizeDesignationIcon[cell].Get()) s->SetSprite(icon);
            if (eng::Sprite* s = m_FishAndSizeDesignationSizeOverIcon[cell].Get())
                s->SetSprite((size == 1 ? "bingo_size_middle_" : "bingo_size_big_") + lang);
            if (AutoTextSetter* t = m_FishAndSizeDesignationAutoText[cell].Get()) t->LoadText(0, name);
        } else {
            MenuParts::SetShown(m_FishDesignation[cell], true);
            if (eng::Sprite* s = m_FishDesignationIcon[cell].Get()) s->SetSprite(icon);
            if (AutoTextSetter* t = m_FishDesignationAutoText[cell].Get()) t->LoadText(0, name);
        }
        marks[cell] = record.getHoleBingo(i);
        if (eng::Sprite* frame = m_BingoFrame[cell].Get())
            frame->SetSprite(marks[cell] ? "bingo_frame01_hole" : "bingo_frame01");
    }
    // A cell can belong to several lines, so one mark may complete more than one; a fully marked
    // card gives 8. The number sprite is set for a count of 0 as well.
    int count = 0;
    for (int l = 0; l < LineNum; ++l) {
        const auto& line = Tarn3Define::BingoLineIndex[l];
        if (marks[size_t(line[0])] && marks[size_t(line[1])] && marks[size_t(line[2])]) {
            MenuParts::SetShown(m_BingoLine[size_t(l)], true);
            ++count;
        }
    }
    if (eng::Sprite* num = m_BingoLineNum.Get()) num->SetSprite("num_b_" + std::to_string(count));
}

void EventBingoCardGUI::CloseBingoGUI() {
    SoundManager::Instance()->PlaySE("seCancel");
    gameObject()->SetActive(false);
}

}  // namespace tarn
