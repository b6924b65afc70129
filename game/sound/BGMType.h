// The two music channels of the sound manager.
#pragma once

namespace tarn {

enum class BGMType : int { Primary = 0, Secondary = 1, Num = 2 };

}  // namespace tarn
