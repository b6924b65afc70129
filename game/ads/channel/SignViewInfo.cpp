/*
 * Loads or starts the sign-in week, builds one tile per day and records presses. Start runs
 * localSignInit before Init, because the tiles are drawn from SignDateList and SignNum. Press then
 * updates the tile and the list together, writes the week and finally raises m_Action. The date
 * comes from Today, which prefers a source set through SetToday to the device clock.
 */
#include "game/ads/channel/SignViewInfo.h"

#include <ctime>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/host/DeviceClock.h"
#include "engine/io/PlayerPrefs.h"
#include "engine/sprite/SpriteButton.h"

namespace tarn {

namespace {
struct SignInTodaySource {
    std::function<SignInWeek::Date()> today;
};
// The replacement date source lives in the engine's run state, not in a static of its own.
SignInTodaySource& SignInToday() {
    return eng::Engine::CurrentRunState<SignInTodaySource>();
}
}  // namespace

void SignViewInfo::SetToday(std::function<SignInWeek::Date()> today) {
    SignInToday().today = std::move(today);
}

SignInWeek::Date SignViewInfo::Today() {
    if (SignInToday().today) return SignInToday().today();
    // tm counts years from 1900 and months from 0, so tm_mon 2 becomes month 3.
    const std::tm local = eng::DeviceClock::LocalNow();
    return SignInWeek::Date{std::chrono::year(local.tm_year + 1900),
                            std::chrono::month(unsigned(local.tm_mon + 1)),
                            std::chrono::day(unsigned(local.tm_mday))};
}

void SignViewInfo::Start() {
    // A second Start would add another set of tiles and handlers.
    if (mBuilt) return;
    mBuilt = true;
    localSignInit();
    Init();
}

void SignViewInfo::localSignInit() {
    SignInWeek::Setup setup = SignInWeek::Begin(SignInWeek::Load(), Today());
    // A new week is stored at once, before any press, so the next load finds the same first day.
    if (setup.started) SignInWeek::Store(setup.week);
    SignDateList = std::move(setup.week);
    SignNum = setup.SignNum;
}

void SignViewInfo::Init() {
    // The base gets its panel and mask first, so the panel can open and close even when no tile
    // maker is set.
    UIManagerQbr::Init(GroupView.Get(), MaskBg.Get());
    if (!MakeTile) {
        eng::Log::Error("the sign-in panel has no tile maker; it shows no days");
        return;
    }
    const SignInWeek::Date today = Today();
    // Wraps the loaded fields in a Setup so that Pressable can judge them.
    SignInWeek::Setup setup{SignDateList, SignNum, false};
    for (int i = 0; i < SignInWeek::Days && i < int(SignDateList.size()); ++i) {
        const bool final = i == SignInWeek::Days - 1;
        eng::GameObject* group = (final ? FinalGroup : TopSixGroup).Get();
        // Without a group object the tile is placed under the panel's own transform.
        SignInItem* tile = MakeTile(final, group ? group->transform() : transform());
        if (!tile) continue;
        mTiles.emplace_back(tile);
        tile->index(i + 1);
        if (i < int(customList.size())) {
            const SignInData& style = customList[size_t(i)];
            tile->Bg(style.Bg);
            // All zeros is SignInData's default and means no colour was set, so the tile keeps its
            // own.
            if (!(style.BgColor == eng::Color(0, 0, 0, 0))) tile->BgColor(style.BgColor);
        }
        tile->isSignIn(SignDateList[size_t(i)].sign);
        // Must follow isSignIn, which shows the prompt on an unsigned tile; this hides it until
        // the day proves pressable.
        tile->isClick(false);
        tile->isRepair(false);
        // Days to come stop here: isNow would give them the make-up prompt.
        if (i > SignNum) continue;
        eng::Log::Debug("当前编号：" + std::to_string(i));
        tile->isNow(SignInWeek::IsToday(SignDateList[size_t(i)].dateVal, today));
        if (SignInWeek::Pressable(setup, i)) {
            tile->isClick(true);
            // The handler holds a reference and resolves it at the press, so a panel that is gone
            // by then is skipped.
            eng::Ref<SignViewInfo> self(this);
            if (auto* button = tile->GetComponent<eng::SpriteButton>())
                button->AddHandler(eng::SpriteButton::Event::Pressed, [self, i](eng::SpriteButton*) {
                    if (SignViewInfo* panel = self.Get()) panel->Press(i);
                });
        }
    }
}

void SignViewInfo::Press(int index) {
    if (index < 0 || index >= int(mTiles.size())) return;
    SignInItem* tile = mTiles[size_t(index)].Get();
    // isClick is cleared below, so a second press on a signed day ends here and raises no second
    // event.
    if (!tile || !tile->isClick()) return;
    eng::Log::Debug("点击了？？？？？");
    tile->isSignIn(true);
    SignDateList[size_t(index)].sign = true;
    eng::Log::Debug(SignDateList[size_t(index)].dateVal);
    tile->isClick(false);
    // The signed day is written before anyone is told, so a reward paid for it is never paid twice.
    SignInWeek::Store(SignDateList);
    eng::PlayerPrefs::Save();
    // Listeners get the day counted from 1, as the tile shows it, and true only for today's tile.
    m_Action.Invoke(tile->index(), tile->isNow());
}

}  // namespace tarn
