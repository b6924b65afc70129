// The notice that a past tournament's reward waits. Until the tournament result screen is built its
// Yes only closes the notice: the reward stays waiting (and the main menu's mark stays) for it.
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/MethodTable.h"
#include "engine/core/Ref.h"

namespace tarn {

class TournamentInformationWindowGUI : public eng::Behaviour {
  public:
    eng::Ref<eng::GameObject> mFilter;
    void OpenWindow();
    void TouchYes();
    TARN_METHODS(TournamentInformationWindowGUI, TouchYes);
};

}  // namespace tarn
