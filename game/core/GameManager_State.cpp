// The values scenes leave for each other, the per-outing counters and a few small services: the game
// language, the document folder, the device maker, the rivals' fishing-time order and the share image.
#include "engine/core/Format.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/host/Host.h"
#include "engine/render/PngWriter.h"
#include "engine/render/RenderSystem.h"
#include "game/core/Common.h"
#include "game/core/GameManager.h"
#include "game/language/LanguageManager.h"

namespace tarn {

namespace {
// Adds one to slot `i` of a counter row; a slot the row does not have is a log line.
template <size_t N>
void Count(std::array<int, N>& row, int i, const char* what) {
    // The test runs on the signed value, before the cast to size_t, which would turn -1 into a
    // huge index.
    if (i < 0 || i >= int(N)) {
        eng::Log::Error(eng::Format("GameManager: {0} has no slot {1}", what, i));
        return;
    }
    ++row[size_t(i)];
}
// The counterpart of Count for reading: a slot outside the row reads as 0 and, unlike in Count,
// leaves no log line.
template <size_t N>
int Read(const std::array<int, N>& row, int i) {
    return i >= 0 && i < int(N) ? row[size_t(i)] : 0;
}
// Takes any enum and uses its numeric value as the slot, so the order of the enum's values decides
// where a position is kept. A value outside the row is dropped silently.
template <size_t N, typename E>
void SetSlot(std::array<float, N>& row, E list, float y) {
    const int i = int(list);
    if (i >= 0 && i < int(N)) row[size_t(i)] = y;
}
// A list without a slot gives 0.0f, so callers need no check of their own.
template <size_t N, typename E>
float GetSlot(const std::array<float, N>& row, E list) {
    const int i = int(list);
    return i >= 0 && i < int(N) ? row[size_t(i)] : 0.0f;
}
// Makes only the rows that are still null. Existing rows keep their object and contents, so
// pointers to them stay good across calls, and a caller can use each returned row without a null
// check.
template <typename T, size_t N>
std::array<std::unique_ptr<T>, N>& Filled(std::array<std::unique_ptr<T>, N>& rows) {
    for (auto& row : rows)
        if (!row) row = std::make_unique<T>();
    return rows;
}
}  // namespace

bool GameManager::CheckLanguage() const {
    return !LanguageManager::Instance().IsJapanese();
}

std::string GameManager::GetDocumentPath() {
    return Common::GetDocumentPath();
}

// The comparison is exact, including upper and lower case.
bool GameManager::KindleCheck() const {
    return eng::Host::Device().deviceMaker() == "Amazon";
}

// Scales a margin of 15 at a screen height of 540: a height of 1080 gives 30. The cast comes
// before the division, so heights that are no multiple of 540 keep their fraction.
float GameManager::getScrollViewPosMargin() const {
    return float(eng::Screen::height()) / 540.0f * 15.0f;
}

// Sets each entry to its own index. ShuffleNpcFishingTimeIndex only moves values about, so the row
// needs this start to hold each index once.
void GameManager::InitNpcFishingTimeIndex() {
    for (int i = 0; i < NpcFishingTimeIndexMax; ++i) mNpcFishingTimeIndex[size_t(i)] = i;
}

void GameManager::ShuffleNpcFishingTimeIndex() {
    // Each place swaps with any place, as the rivals' tables were tuned with: a permutation, if not
    // an even one.
    for (int i = 0; i < NpcFishingTimeIndexMax; ++i) {
        // j may equal i, which leaves the entry in place, and a later step can undo an earlier
        // one. With three entries 0, 1, 2 and draws 2, 1, 0 the row goes to 2, 1, 0, stays so, and
        // ends as 0, 1, 2 again.
        const int j = eng::Random::Range(0, NpcFishingTimeIndexMax);
        std::swap(mNpcFishingTimeIndex[size_t(i)], mNpcFishingTimeIndex[size_t(j)]);
    }
}

// An index outside the row is logged and answered with 0, which is also an ordinary entry, so the
// result alone does not show the error.
int GameManager::NpcFishingTimeIndex(int i) const {
    if (i < 0 || i >= NpcFishingTimeIndexMax) {
        eng::Log::Error(eng::Format("GameManager: no rival fishing-time entry {0}", i));
        return 0;
    }
    return mNpcFishingTimeIndex[size_t(i)];
}

// Returns before anything is shared: the picture, the file and the share sheet follow over later
// frames in ShareSequence.
void GameManager::ShareAction() {
    StartCoroutine(ShareSequence());
}

eng::Coroutine GameManager::ShareSequence() {
    const int width = eng::Screen::width();
    const int height = eng::Screen::height();
    // The screen is read at the end of the frame, when its drawing is complete.
    co_await eng::WaitForEndOfFrame{};
    eng::Image picture = eng::RenderSystem::ReadScreen();
    // A picture that does not have the size noted before the wait, after a failed read or a resize
    // for instance, is replaced by a new image of that size, so the steps below go on either way.
    if (picture.width != width || picture.height != height) picture = eng::Image(width, height);
    const std::string path = GetDocumentPath() + ShareImageName;
    const bool written = eng::PngWriter::Write(path, picture);
    if (!written) eng::Log::Warning("GameManager: no share image could be written; sharing the text alone");
    co_await eng::WaitForSeconds{2.0f};
    co_await eng::WaitForEndOfFrame{};
    // The path is passed on only if the file was written; otherwise it is empty, so an older image
    // at the same path is not offered in its place.
    eng::Host::ShareSheet().Share({"Tarnwade \n", shareStoreUrl + " \n", written ? path : std::string()});
}

// ------------------------------------------------------------------ per-outing counters

void GameManager::FishSizeNum(int size) {
    // The argument picks the slot to raise by one; it is not an amount. The other counter methods
    // below work the same way.
    Count(mFishSizeNum, size, "FishSizeNum");
}
int GameManager::GetFishSizeNum(int size) const {
    return Read(mFishSizeNum, size);
}
void GameManager::StageFishNum(int slot) {
    Count(mStageFishNum, slot, "StageFishNum");
}
int GameManager::GetStageFishNum(int slot) const {
    return Read(mStageFishNum, slot);
}
void GameManager::PositionType(int type) {
    Count(mPositionType, type, "PositionType");
}
int GameManager::GetPositionType(int type) const {
    return Read(mPositionType, type);
}
// Adds one despite the "Set" in its name: three calls with slot 2 raise that slot by three.
void GameManager::SetOverKeeperSizeNum(int slot) {
    Count(mOverKeeperSizeNum, slot, "SetOverKeeperSizeNum");
}
int GameManager::GetOverKeeperSizeNum(int slot) const {
    return Read(mOverKeeperSizeNum, slot);
}
void GameManager::SetOverWeightNum(int slot) {
    Count(mOverWeightNum, slot, "SetOverWeightNum");
}
int GameManager::GetOverWeightNum(int slot) const {
    return Read(mOverWeightNum, slot);
}

// LoadGameScene calls this before it changes the scene. LoadGameToTitle does not, so the counts of
// an outing outlast the way back to the menu.
void GameManager::ResetOutingCounters() {
    mFishSizeNum.fill(0);
    mStageFishNum.fill(0);
    mDeepFishGroupAddMax = mDeepFishGroupAdd = mDeepFishAdd = 0;
    mPositionType.fill(0);
    mOverKeeperSizeNum.fill(0);
    mOverWeightNum.fill(0);
}

// ------------------------------------------------------------------ remembered positions and marks

void GameManager::SetShopScrollBarPosY(ShopNum list, float y) {
    SetSlot(mShopScrollBarPosY, list, y);
}
float GameManager::GetShopScrollBarPosY(ShopNum list) const {
    return GetSlot(mShopScrollBarPosY, list);
}
void GameManager::SetSettingScrollBarPosY(SettingView list, float y) {
    SetSlot(mSettingScrollBarPosY, list, y);
}
float GameManager::GetSettingScrollBarPosY(SettingView list) const {
    return GetSlot(mSettingScrollBarPosY, list);
}
void GameManager::SetTitleShopScrollBarPosY(TitleShopNum list, float y) {
    SetSlot(mTitleShopScrollBarPosY, list, y);
}
float GameManager::GetTitleShopScrollBarPosY(TitleShopNum list) const {
    return GetSlot(mTitleShopScrollBarPosY, list);
}

// A type outside the row is logged and changes nothing, while getAllDirectionGUIDisp answers the
// same type with false and no log line.
void GameManager::setDirectionGUIDisp(int type, bool flag) {
    if (type < 0 || type >= int(mDirectionGUIDisp.size())) {
        eng::Log::Error(eng::Format("GameManager: no direction mark {0}", type));
        return;
    }
    mDirectionGUIDisp[size_t(type)] = flag;
}
void GameManager::setAllDirectionGUIDisp(bool flag) {
    mDirectionGUIDisp.fill(flag);
}
bool GameManager::getAllDirectionGUIDisp(int type) const {
    // The range tests must stand before the read: && stops at the first false one, so the row is
    // never indexed with a bad type.
    return type >= 0 && type < int(mDirectionGUIDisp.size()) && mDirectionGUIDisp[size_t(type)];
}

// ------------------------------------------------------------------ backend result holders

std::array<std::unique_ptr<cTournamentParams>, GameManager::RankingRowNum>& GameManager::SelectProfile() {
    // The reference gives write access to the manager's own rows. If a caller resets one, the next
    // call puts a new object in its place.
    return Filled(mSelectProfile);
}
std::array<std::unique_ptr<cTournamentParams>, GameManager::RankingRowNum>&
GameManager::SelectProfileWeekly() {
    return Filled(mSelectProfileWeekly);
}
std::array<std::unique_ptr<TournamentTopRankerData>, GameManager::TopRankerDataNum>&
GameManager::setTournamentTopRankerData() {
    return Filled(mTournamentTopRankerData);
}
// All rows exist after the first call, so a non-null row does not mean that a record has arrived.
// WaitTournamentReplayData goes by TournamentReplayDataNumNpc instead.
std::array<std::unique_ptr<TournamentReplayData>, GameManager::SelectReplayData>&
GameManager::TournamentReplayDataNpc() {
    return Filled(mTournamentReplayDataNpc);
}

namespace {
// The result is not kept: with no subscriber at this moment it is only logged, and a screen that
// subscribes later does not receive it. Whoever offers a video has to stay subscribed until it
// closes.
void RaiseRewardResult(const Signal<bool>& closed, bool earned) {
    if (closed.SubscriberCount() == 0) {
        eng::Log::Warning(earned ? "a rewarded video was earned with no screen to take it; nothing granted"
                                 : "a rewarded video closed unearned with no screen offering it");
        return;
    }
    closed.Raise(earned);
}
}  // namespace

void GameManager::RewardSucces() {
    RaiseRewardResult(RewardVideoClosed, true);
}

void GameManager::RewardFailure() {
    RaiseRewardResult(RewardVideoClosed, false);
}

}  // namespace tarn
