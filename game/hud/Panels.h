// The HUD manager's panel set.
#pragma once

#include "game/hud/BoatMoveGUI.h"
#include "game/hud/CastingGUI.h"
#include "game/hud/FightGUI.h"
#include "game/hud/GameMenuGUI.h"
#include "game/hud/LandingGUI.h"
#include "game/hud/ResultGUI.h"
#include "game/hud/RetrieveGUI.h"
