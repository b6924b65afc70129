// The rod types by which the angler and the computer anglers choose their rod model.
#pragma once

namespace tarn {

class LureInfo {
  public:
    enum class RodType { Fly = 0, Lure = 1, Num = 2 };
};

}  // namespace tarn
