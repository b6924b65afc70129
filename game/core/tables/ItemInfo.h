// The shop and effect values of one in-game item: a copy is handed out on every read.
#pragma once

#include <string>

#include "engine/core/Format.h"

namespace tarn {

struct ItemInfo {
    int price = 0;          // coins for one purchase
    int purchaseNum = 0;    // items added to the stock by one purchase
    float time = 0.0f;      // length of the item's effect once used
    float coefficient = 0;  // strength of the effect, read by the item manager

    std::string ToString() const {
        return eng::Format("price:{0} purchaseNum:{1} time:{2} coefficient:{3}", price, purchaseNum, time,
                           coefficient);
    }
    friend bool operator==(const ItemInfo&, const ItemInfo&) = default;
};

}  // namespace tarn
