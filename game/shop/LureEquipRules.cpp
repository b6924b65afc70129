/*
 * Pure functions over lure numbers, with no state of their own; the restriction checks share
 * IsRestricted.
 */
#include "game/shop/LureEquipRules.h"

#include <cstddef>

namespace tarn::LureEquipRules {

bool IsRestricted(Restriction r) {
    return int(r) >= 0 && int(r) < int(Restriction::ALL);
}

bool IsAllowed(int lure, Restriction r) {
    // The range check must come first: -1 / 2 is 0 in C++, so lure -1 would otherwise pass under
    // condition 0.
    if (lure < 0 || lure >= LureNum) return false;
    return !IsRestricted(r) || lure / 2 == int(r);
}

int StartLure(Restriction r) {
    return IsRestricted(r) ? 2 * int(r) : 2;
}

int RandomPick(int drawn, const Owned& owned, int current) {
    // Drawn 5 with lures 0 and 2 owned tries 5, 4, 3, then returns 2.
    for (int n = drawn < LureNum ? drawn : LureNum - 1; n >= 0; --n)
        if (owned[std::size_t(n)]) return n;
    return current;
}

bool IsFrameLocked(int frame, Restriction r, const Owned& owned) {
    if (!IsRestricted(r)) return false;
    if (frame != int(r)) return true;
    return !owned[std::size_t(2 * frame)] && !owned[std::size_t(2 * frame + 1)];
}

bool LockOffersBuy(bool isLooked, bool isSpecificLook) {
    return isLooked && !isSpecificLook;
}

}  // namespace tarn::LureEquipRules
