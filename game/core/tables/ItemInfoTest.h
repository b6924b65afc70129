// The value of the sample key-value table: the same four fields as an item's record.
#pragma once

#include <string>

#include "engine/core/Format.h"

namespace tarn {

struct ItemInfoTest {
    int price = 0;
    int purchaseNum = 0;
    float time = 0.0f;
    float coefficient = 0;

    std::string ToString() const {
        return eng::Format("price:{0} purchaseNum:{1} time:{2} coefficient:{3}", price, purchaseNum, time,
                           coefficient);
    }
    friend bool operator==(const ItemInfoTest&, const ItemInfoTest&) = default;
};

}  // namespace tarn
