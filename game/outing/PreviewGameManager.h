// The course preview's manager. For now the start that the outing calls once it is prepared; the
// preview's casts grow here.
#pragma once

#include "game/core/Singleton.h"

namespace tarn {

class PreviewGameManager : public Singleton<PreviewGameManager> {
  public:
    void PreviewStart() { ++mStartCount; }
    int StartCount() const { return mStartCount; }

  private:
    int mStartCount = 0;
};

}  // namespace tarn
