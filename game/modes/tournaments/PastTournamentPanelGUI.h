// Stands in for the lobby's view of a finished tournament until the lobby shows past days: the
// tournament's name, the claim of its reward while a reward waits, and the way back to the index.
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/MethodTable.h"
#include "engine/core/Ref.h"

namespace eng {
class SpriteText;
}

namespace tarn {

class TournamentPastIndexGUI;
class TournamentRewardClaim;

class PastTournamentPanelGUI : public eng::Behaviour {
  public:
    eng::Ref<eng::SpriteText> mTitleText;
    eng::Ref<TournamentPastIndexGUI> mTournamentPastIndexGUI;
    eng::Ref<TournamentRewardClaim> mClaim;

    // The tournament of server day - 1 - `index`; its reward is claimed when `rewardFlag`.
    void openPastTournamentGUI(int index, bool rewardFlag);
    // The back button: the index again. A claim still asking is dropped; the reward keeps waiting.
    void closePastTournamentGUI();

    TARN_METHODS(PastTournamentPanelGUI, closePastTournamentGUI);
};

}  // namespace tarn
