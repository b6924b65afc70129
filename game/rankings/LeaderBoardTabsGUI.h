// Two lists of one board under two tab buttons, this week's and all time's (the big-fish and the
// experience boards): both lists are built at once, the weekly tab shows first, and a switch of tabs
// rebuilds nothing. The rows live until the container closes.
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace eng {
class Sprite;
}

namespace tarn {

class LeaderBoardGUI;

class LeaderBoardTabsGUI : public eng::Behaviour {
  public:
    eng::Ref<eng::GameObject> m_WeeklyRanking, m_AllRanking;  // the two tab pages
    eng::Ref<eng::Sprite> m_WeeklyButtou, m_AllButton;
    eng::Ref<eng::GameObject> mBackRectangle;

    // Both lists built, the weekly tab shown.
    void CreateScrollView();
    void ActiveWeeklyRanking() { ShowTab(true); }
    void ActiveAllRanking() { ShowTab(false); }
    // The row objects of both lists.
    void DestroyScrollView();

  protected:
    virtual LeaderBoardGUI* TabList(bool weekly) const = 0;

  private:
    void ShowTab(bool weekly);
};

}  // namespace tarn
