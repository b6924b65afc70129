#include "game/angler/LureInfoTbl.h"

#include "engine/core/Format.h"
#include "engine/core/Log.h"

namespace tarn {

namespace {
bool CheckLure(int lureType, const char* what) {
    if (lureType >= 0 && lureType < BassLure::LureTypeNum) return true;
    eng::Log::Error(eng::Format("LureInfoTbl.{0}: lure type {1} is not 0 to 9", what, lureType));
    return false;
}
}  // namespace

float LureInfoTbl::getLurePowerLv(int lureType, int levelIndex) const {
    if (!CheckLure(lureType, "getLurePowerLv")) return 0.0f;
    const LureInfo& info = m_LureInfo[size_t(lureType)];
    return levelIndex <= 0 ? info.AppealPowerInit
                           : info.AppealPowerInit + float(levelIndex) * info.AppealPowerAdd;
}

float LureInfoTbl::getLureRangeLv(int lureType, int levelIndex) const {
    if (!CheckLure(lureType, "getLureRangeLv")) return 0.0f;
    const LureInfo& info = m_LureInfo[size_t(lureType)];
    return levelIndex <= 0 ? info.AppealRangeInit
                           : info.AppealRangeInit + float(levelIndex) * info.AppealRangeAdd;
}

// ---------------------------------------------------------------- action buttons

namespace {
using A = BassLure::ActionType;
struct ButtonRow {
    A actions[5];
    const char* textures[5];
    int releaseLevel[5];  // 1 for the actions of list 0
};
// Each lure reels and pauses on its first button; its other actions open as the lure is strengthened.
const ButtonRow kButtons[BassLure::LureTypeNum] = {
    {{A::LeeRingAndPause, A::DogWalk, A::Jerk, A::Hopping, A::Dive},
     {"fast", "dog_walk", "jerk", "hopping", "dive"},
     {1, 1, 2, 4, 6}},
    {{A::LeeRingAndPause, A::DogWalk, A::Jerk, A::Hopping, A::Slalom},
     {"fast", "dog_walk", "jerk", "hopping", "slalom"},
     {1, 1, 2, 4, 6}},
    {{A::LeeRingAndPause, A::Twitch, A::Jerk, A::Dancing, A::Jigging},
     {"fast", "twitch", "jerk", "dancing", "jigging"},
     {1, 1, 2, 4, 6}},
    {{A::LeeRingAndPause, A::Twitch, A::Jerk, A::Dancing, A::Jigging},
     {"fast", "twitch", "jerk", "dancing", "jigging"},
     {1, 1, 2, 4, 6}},
    {{A::LeeRingAndPause, A::Twitch, A::Jerk, A::Dancing, A::Jigging},
     {"fast", "twitch", "jerk", "dancing", "jigging"},
     {1, 1, 2, 4, 6}},
    {{A::LeeRingAndPause, A::LiftAndFall, A::Search, A::Wave, A::Tornado},
     {"fast", "lift_fall", "search", "wave", "tornado"},
     {1, 1, 2, 4, 6}},
    {{A::LeeRingAndPause, A::Twitch, A::Jerk, A::Dancing, A::Jigging},
     {"fast", "twitch", "jerk", "dancing", "jigging"},
     {1, 1, 2, 4, 6}},
    {{A::LeeRingAndPause, A::LiftAndFall, A::Wave, A::Flash, A::Tornado},
     {"fast", "lift_fall", "wave", "flash", "tornado"},
     {1, 1, 2, 4, 6}},
    {{A::LeeRingAndPause, A::LiftAndFall, A::BottomBumping, A::Step, A::Tornado},
     {"fast", "lift_fall", "bottombumping", "step", "tornado"},
     {1, 1, 2, 4, 6}},
    {{A::LeeRingAndPause, A::LiftAndFall, A::BottomBumping, A::Snake, A::Tornado},
     {"fast", "lift_fall", "bottombumping", "snake", "tornado"},
     {1, 1, 2, 4, 6}},
};
constexpr int kReleaseLists = 10;
}  // namespace

LureInfoTbl::LureInfoTbl() {
    for (int t = 0; t < BassLure::LureTypeNum; ++t) {
        LureInfo& info = m_LureInfo[size_t(t)];
        const ButtonRow& row = kButtons[t];
        info.ActionCommand.assign(kReleaseLists, {});
        for (int b = 0; b < 5; ++b) {
            info.m_ActionType.push_back(row.actions[b]);
            info.ActionTexture.push_back(row.textures[b]);
            info.ActionCommand[size_t(row.releaseLevel[b] - 1)].m_ReleaseActionType.push_back(row.actions[b]);
        }
    }
}

LureInfoTbl::LureInfo LureInfoTbl::getLureInfo(int index) const {
    if (!CheckLure(index, "getLureInfo")) return {};
    return m_LureInfo[size_t(index)];
}

bool LureInfoTbl::isLureActionCommand(int index, int lv, BassLure::ActionType actionType) const {
    if (lv < 1 || !CheckLure(index, "isLureActionCommand")) return false;
    const auto& lists = m_LureInfo[size_t(index)].ActionCommand;
    if (int(lists.size()) < lv) return false;
    for (int i = 0; i < lv; ++i)
        for (BassLure::ActionType a : lists[size_t(i)].m_ReleaseActionType)
            if (a == actionType) return true;
    return false;
}

int LureInfoTbl::getLureActionLv(int index, BassLure::ActionType actionType) const {
    if (!CheckLure(index, "getLureActionLv")) return 0;
    const auto& lists = m_LureInfo[size_t(index)].ActionCommand;
    // A lure with fewer than ten lists is searched as far as it goes.
    for (size_t i = 1; i < lists.size() && i < size_t(kReleaseLists); ++i)
        for (BassLure::ActionType a : lists[i].m_ReleaseActionType)
            if (a == actionType) return int(i);
    return 0;
}

}  // namespace tarn
