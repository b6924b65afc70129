/*
 * Builds a weekly and an all-time list under two tab buttons and switches between them by page
 * visibility alone. CreateScrollView fills both lists through TabList, which the concrete board
 * supplies, so ShowTab has only sprites and pages to change.
 */
#include "game/rankings/LeaderBoardTabsGUI.h"

#include "engine/sprite/Sprite.h"
#include "game/rankings/LeaderBoardGUI.h"
#include "game/sound/SoundManager.h"

namespace tarn {

namespace {
void ShowTabPart(const eng::Ref<eng::GameObject>& part, bool shown) {
    if (part) part->SetActive(shown);
}
void TabSprites(const eng::Ref<eng::Sprite>& weekly, const eng::Ref<eng::Sprite>& all, bool weeklyOn) {
    if (weekly) weekly->SetSprite(weeklyOn ? "button_weekly_on" : "button_weekly_off");
    if (all) all->SetSprite(weeklyOn ? "button_all_off" : "button_all_on");
}
}  // namespace

void LeaderBoardTabsGUI::CreateScrollView() {
    // The all-time page is shown while its list is built, then hidden behind the weekly one.
    ShowTabPart(m_WeeklyRanking, true);
    if (LeaderBoardGUI* weekly = TabList(true)) weekly->ActiveRanking();
    ShowTabPart(m_AllRanking, true);
    TabSprites(m_WeeklyButtou, m_AllButton, true);
    if (LeaderBoardGUI* all = TabList(false)) all->ActiveRanking();
    ShowTabPart(m_AllRanking, false);
    ShowTabPart(mBackRectangle, false);
}

// A tap on the tab already shown sets the same state again and still plays the sound.
// CreateScrollView sets up the first tab itself, so opening does not pass through here.
void LeaderBoardTabsGUI::ShowTab(bool weekly) {
    TabSprites(m_WeeklyButtou, m_AllButton, weekly);
    ShowTabPart(m_WeeklyRanking, weekly);
    ShowTabPart(m_AllRanking, !weekly);
    if (SoundManager* sound = SoundManager::Instance()) sound->PlaySE("seButton");
}

void LeaderBoardTabsGUI::DestroyScrollView() {
    // A null list for one tab does not keep the other from being destroyed.
    for (const bool weekly : {true, false})
        if (LeaderBoardGUI* list = TabList(weekly)) list->DestroyScrollView();
}

}  // namespace tarn
