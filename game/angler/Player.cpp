#include "game/angler/Player.h"

namespace tarn {}  // namespace tarn
