// The debug revision label. It stays across scene loads, as the persistent managers do, only while
// the debug flag for the revision label is set; otherwise it removes itself at creation.
#pragma once

#include "game/core/Singleton.h"

namespace tarn {

class RevisionTextManager : public Singleton<RevisionTextManager> {
  public:
    void Awake() override;
};

}  // namespace tarn
