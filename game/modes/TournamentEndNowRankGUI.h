// The tournament standings window at the end of an outing. For now its opening, its OK and the flags
// the weigh-in sets; the rows come with the tournament screens.
#pragma once

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/MethodTable.h"
#include "engine/core/Ref.h"
#include "game/core/Singleton.h"

namespace tarn {

class TournamentEndNowRankGUI : public Singleton<TournamentEndNowRankGUI> {
  public:
    static constexpr const char* ReturnMenuMessage = "ReturnMenu";

    // The entry has been sent: the window may ask for the standings.
    bool SendTournamentDataFlag = false;
    // The message its OK button sends ("ReturnMenu": back to the menu). Without one the OK closes the
    // window, so what it stood over (the end's catch list) leads on.
    std::string OkButtonMessage;
    // Scene references: the filter with the window, and its OK button.
    eng::Ref<eng::GameObject> m_Filter, m_OKButton;

    virtual void OpenFilter();
    void CloseFilter();
    // The OK with "ReturnMenu": the outing ends and the main menu follows.
    void ReturnMenu();
    int OpenCount() const { return mOpenCount; }
    bool IsOpen() const { return m_Filter && m_Filter->activeSelf(); }
    // The OK button says what its press does now.
    void Update() override;

  private:
    int mOpenCount = 0;

    TARN_METHODS(TournamentEndNowRankGUI, OpenFilter, CloseFilter, ReturnMenu);
};

}  // namespace tarn
