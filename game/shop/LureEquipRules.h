// What the outing's lure equip window allows, apart from its widgets: the pair a mission's or
// tournament's lure condition leaves open, the first cast's random pick, and which frames and locks
// are shut.
#pragma once

#include <array>

#include "game/core/types/GameManagerTypes.h"

namespace tarn::LureEquipRules {

inline constexpr int LureNum = 10;
using Owned = std::array<bool, LureNum>;
using Restriction = GameManagerTypes::LureConditionType;

// ALL (and anything past it) restricts nothing; condition r leaves lures 2r and 2r + 1.
bool IsRestricted(Restriction r);
bool IsAllowed(int lure, Restriction r);
// The lure an outing starts with: 2r under a restriction, 2 otherwise.
int StartLure(Restriction r);

// The random pick draws `drawn` from 0 to 7. A lure not owned gives way to the highest owned lure
// below it, and with none the current lure stays (never an unowned or negative lure).
int RandomPick(int drawn, const Owned& owned, int current);

// A frame other than the restriction's is shut; the restriction's own frame only when neither of
// its two lures is owned.
bool IsFrameLocked(int frame, Restriction r, const Owned& owned);

// A lock opens the buy only for a lure not owned that the restriction allows.
bool LockOffersBuy(bool isLooked, bool isSpecificLook);

}  // namespace tarn::LureEquipRules
