#include "game/menus/EventBingoCardGUI.h"

#include <algorithm>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "game/core/save/SaveDataLink.h"
#include "game/core/save/SaveData_EventData.h"

namespace tarn {

void EventBingoCardGUI::CreateRandomBingoCard() {
    SaveData* store = SaveDataLink::Store();
    if (!store || !store->eventData) {
        eng::Log::Error("CreateRandomBingoCard: no event record to deal a card into");
        return;
    }
    SaveData::EventData& record = *store->eventData;

    // The largemouth bass takes the cell A; the other eight cells get eight different kinds of 1 to
    // 11, in the order they are drawn. The draws are bounded so bad luck can never hang the menu.
    const int a = eng::Random::Range(0, 9);
    std::vector<int> kinds;
    kinds.reserve(9);
    for (int draw = 0; draw < 99999 && kinds.size() < 9; ++draw) {
        const int b = eng::Random::Range(1, 12);
        if (int(kinds.size()) == a) {
            kinds.push_back(0);
        } else if (std::find(kinds.begin(), kinds.end(), b) == kinds.end()) {
            kinds.push_back(b);
        }
    }
    if (kinds.size() < 9) {
        eng::Log::Error(
            "CreateRandomBingoCard: the draws gave fewer than nine kinds; the card is left as it was");
        return;
    }

    // Sizes: the bass is big; the others are drawn and moved so that the card ends with three
    // cells of each size.
    int smallCount = 0, middleCount = 0, bigCount = 0;
    for (int cell = 0; cell < 9; ++cell) {
        const int k = kinds[size_t(cell)];
        int c = 2;
        if (k != 0) {
            c = eng::Random::Range(3 * k, 3 * k + 3);
            switch (c - 3 * k) {
                case 1:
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
        record.setBingoType(cell, BingoType(c));
    }
    for (int cell = 0; cell < 9; ++cell) {
        record.setHoleBingo(cell, false);
        record.setTempIsBingoHole(cell, false);
    }
    SaveDataLink::Save();
}

}  // namespace tarn
