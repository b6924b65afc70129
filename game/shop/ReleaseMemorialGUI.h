// The release present window lives with the coin present's window.
#pragma once

#include "game/shop/CoinPresentGUI.h"
