// The seven-day sign-in panel: six day tiles in a top row and the larger seventh below, opened and
// closed with the zoom. The week's rules are SignInWeek's; the panel builds its tiles once, when it
// starts, and a press on a pressable tile signs that day and raises m_Action (day, today).
#pragma once

#include <chrono>
#include <functional>
#include <vector>

#include "engine/core/MethodTable.h"
#include "engine/ui/UIEvent.h"
#include "game/ads/channel/SignInItem.h"
#include "game/ads/channel/SignInWeek.h"
#include "game/ads/channel/UIManagerQbr.h"

namespace tarn {

// A tile's look as the scene sets it; the panel applies the background and its colour.
struct SignInData {
    std::string Bg;
    eng::Color BgColor{0, 0, 0, 0};
};

class SignViewInfo : public UIManagerQbr {
  public:
    static constexpr const char* SetSignTitle = "签到领好礼";
    static constexpr const char* SetSignTitleEN = "Sign in and receive gifts";

    eng::Ref<eng::GameObject> GroupView;
    eng::Ref<eng::GameObject> MaskBg;
    eng::Ref<eng::GameObject> TopSixGroup;
    eng::Ref<eng::GameObject> FinalGroup;
    std::vector<SignInData> customList;
    // The tile maker the scene installs: the larger final tile for the seventh day.
    std::function<SignInItem*(bool final, eng::Transform* parent)> MakeTile;

    eng::ui::UIEvent<int, bool> m_Action;
    std::vector<SignInDate> SignDateList;
    int SignNum = 0;

    // The local calendar day; a test sets its own.
    static void SetToday(std::function<SignInWeek::Date()> today);
    static SignInWeek::Date Today();

    void Show() { UIManagerQbr::Show(Jtran::Zoom); }
    void Hide() { UIManagerQbr::Hide(Jtran::Zoom); }
    void Start() override;

    const std::vector<eng::Ref<SignInItem>>& Tiles() const { return mTiles; }
    // A press on tile `index` (0 to 6); one that is not pressable is ignored.
    void Press(int index);

  private:
    void localSignInit();
    void Init();

    std::vector<eng::Ref<SignInItem>> mTiles;
    bool mBuilt = false;

    TARN_METHODS(SignViewInfo, Show, Hide);
};

}  // namespace tarn
