/*
 * Carries the life of a ranking board from opening to closing. BeginOpen sends the requests and
 * sets a flag, Update polls the backend's open-request count and calls Build when it reaches zero,
 * and Build makes the rows from the values the subclass supplies and fills the own row. A tap
 * takes the same route: OpenProfile requests a card and sets a second flag, and Update calls
 * ProfileArrived. Data rows and drawn positions are separate numberings, linked through
 * m_CountNum.
 */
#include "game/rankings/LeaderBoardGUI.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/math/Color.h"
#include "engine/sprite/Sprite.h"
#include "engine/sprite/SpriteButton.h"
#include "engine/sprite/SpriteText.h"
#include "game/core/GameManager.h"
#include "game/core/Utility.h"
#include "game/core/save/SaveData_NiftyCloudData.h"
#include "game/core/save/SaveData_PlayerData.h"
#include "game/core/types/Tarn3Define.h"
#include "game/device/AppInfo.h"
#include "game/online/NCMBEventManager.h"
#include "game/rankings/LeaderBoardRow.h"
#include "game/sound/SoundManager.h"

namespace tarn {

namespace Rules = LeaderBoardRules;

namespace {
// The frame pictures of a row: [0] normal, [1] while its card is on the way.
constexpr const char* kBoardLine[2] = {"ranking_line_0", "ranking_line_1"};

void PlayBoardSE(const char* name) {
    if (SoundManager* sound = SoundManager::Instance()) sound->PlaySE(name);
}

// The own place's digits stand at the 960 grid's places times native width / 960. The board's
// panel is already scaled to the screen, so the factor is taken relative to that scale.
float NativeWidthScale() {
    AppInfo* info = AppInfo::IsCreateAlive() ? AppInfo::Instance() : nullptr;
    const float width = info ? info->NativeResolution().x : 0.0f;
    const float f = width > 0.0f ? width / Tarn3Define::OriginalWidth : 1.0f;
    const float panel = Utility::GetResolutionScale().x;
    // A native width of 1920 on a panel scaled by 1.5 gives 1920 / 960 / 1.5, about 1.33. An
    // unknown width counts as factor 1 before the division.
    return panel > 0.0f ? f / panel : f;
}
}  // namespace

bool LeaderBoardGUI::BoardEnglish() {
    GameManager* gm = GameManager::Instance();
    return gm && gm->CheckLanguage();
}

// The fields are stored before SendRequests, so an override can rely on them. Whatever else a
// subclass's requests depend on has to be set before this call.
void LeaderBoardGUI::BeginOpen(OpenType openType, int day) {
    mLoading = true;
    mOpenType = openType;
    mEventCourseDay = day;
    SendRequests();
    gameObject()->SetActive(true);
}

void LeaderBoardGUI::Update() {
    NCMBEventManager* backend = NCMBEventManager::IsCreateAlive() ? NCMBEventManager::Instance() : nullptr;
    // Without a living backend the count is 0, so a waiting board is built at once instead of
    // waiting forever.
    const int open = backend ? backend->GetSyncConnectingCount() : 0;
    if (mLoading && open == 0) {
        // Cleared first so that one opening leads to one build.
        mLoading = false;
        if (mParent) mParent->SetActive(true);
        Build();
        // The previous screen is hidden only after the build, so it stays up while the data is on
        // its way.
        if (mReturnTo) mReturnTo->SetActive(false);
    }
    if (mLoadProfileFlag && open == 0) {
        mLoadProfileFlag = false;
        ProfileArrived();
    }
    // Recorded ahead of the early returns below, because WasDrag measures every tap against this
    // point.
    if (eng::Input::GetMouseButtonDown(0)) pushPos = eng::Input::mousePosition();
    GameManager* gm = GameManager::Instance();
    if (!mContent) return;
    eng::Transform* content = mContent->transform();
    if (gm && gm->IsOpenBackKeyWindowFlag) {
        // The list holds still while the back-key window is open.
        if (IsShown()) {
            // Only the height is put back; the value is the one saved at the end of the last pass
            // that ran without the window.
            eng::Vector3 p = content->position();
            p.y = mSaveContentPosY;
            content->set_position(p);
        }
        return;
    }
    if (IsShown()) LeaderBoardRow::Scroll(*this);
    // Saved after Scroll, so it holds the position the list really ended up at.
    mSaveContentPosY = content->position().y;
}

// The own index wins over the board it was tapped on. A board not named in the switch counts as
// Fetched, so a new one whose card can be filled from its list needs a case here.
LeaderBoardGUI::CardSource LeaderBoardGUI::CardSourceOf(int index, OpenProfileNum from) {
    if (index == OwnIndex) return CardSource::Own;
    switch (from) {
        case OpenProfileNum::MissionRanking:
        case OpenProfileNum::LMBMonsterRanking:
        case OpenProfileNum::SMBMonsterRanking:
        case OpenProfileNum::TrophyRanking:
        case OpenProfileNum::AllExpRanking:
            return CardSource::Listed;
        case OpenProfileNum::ExpWeeklyRanking:
            return CardSource::ListedWeekly;
        default:
            return CardSource::Fetched;
    }
}

void LeaderBoardGUI::ProfileArrived() {
    if (mParent) mParent->SetActive(false);
    if (openProfileCard) openProfileCard(*this, m_IndexNum, CardNumber());
}

void LeaderBoardGUI::DestroyRows() {
    if (!m_ScrollViewContent) return;
    eng::Transform* t = m_ScrollViewContent->transform();
    // Going from the last child down keeps the remaining indices valid even if a destroyed child
    // leaves the list at once.
    for (int i = t->childCount() - 1; i >= 0; --i) eng::Destroy(t->GetChild(i)->gameObject());
}

// Rows are found by name, so the name has to be put together exactly as Build does it. The number
// is the drawn position, not the data row.
eng::GameObject* LeaderBoardGUI::RowObject(int position) const {
    if (!m_ScrollViewContent || position < 0) return nullptr;
    eng::Transform* t = m_ScrollViewContent->transform()->Find(RowName() + std::to_string(position));
    return t ? t->gameObject() : nullptr;
}

// Empty ids never match, so an entrant without an id is not taken for a player who has none
// either.
bool LeaderBoardGUI::IsOwnId(const std::optional<std::string>& id) const {
    GameManager* gm = GameManager::Instance();
    if (!gm || !id || id->empty()) return false;
    const auto& own = gm->NiftyCloudData().ProfileId();
    return own && *own == *id;
}

void LeaderBoardGUI::SetText(eng::GameObject* row, const char* child, const std::string& text) {
    eng::Transform* t = row ? row->transform()->Find(child) : nullptr;
    if (eng::SpriteText* label = t ? t->gameObject()->GetComponent<eng::SpriteText>() : nullptr)
        label->set_text(text);
}

void LeaderBoardGUI::Build() {
    // The received count is limited at both ends: a negative one draws nothing, and one above
    // RowNum is cut, which keeps dataRow within the RowNum range that SetFrame accepts.
    const int n = std::clamp(Received(), 0, Rules::RowNum);
    if (mContent && IsShown()) {
        eng::Vector3 p = mContent->transform()->localPosition();
        p.y = 0.0f;
        mContent->transform()->set_localPosition(p);
    }
    const eng::Vector2 s = Utility::GetResolutionScale();
    const auto valid = [this](int i) { return IsValid(i); };
    // The height and the row mapping use the same validity test and the same row limit, so the
    // scroll area fits the rows that are drawn.
    const Rules::ListSize size = Rules::ListHeight(n, valid, s.y);
    mContentHeight = size.height;
    // A build replaces the rows of the last one.
    DestroyRows();
    mDrawn = Rules::MapRows(n, size.rowLimit, valid, [this](int i, int j) { return SamePlace(i, j); });
    // Stays -1 when no drawn row carries the player's id, which tells OwnRank to look elsewhere.
    int listPlace = -1;
    for (const Rules::DrawnRow& d : mDrawn) {
        eng::GameObject* row =
            LeaderBoardRow::Make(*this, RowName() + std::to_string(d.position), d.position, s);
        LeaderBoardRow::SetPlace(row, d.place);
        LeaderBoardRow::SetPictures(row, RowFace(d.dataRow), RowClothes(d.dataRow));
        FillCells(row, d.dataRow);
        const std::optional<std::string> id = RowProfileId(d.dataRow);
        if (ShowsProfileButton())
            if (eng::Transform* button = row->transform()->Find("ProfileButton"))
                button->gameObject()->SetActive(id && !id->empty());
        if (IsOwnId(id)) listPlace = d.place;
        if (eng::Transform* frame = row->transform()->Find("Frame"))
            if (auto* sprite = frame->gameObject()->GetComponent<eng::Sprite>())
                sprite->SetSprite(kBoardLine[0]);
        // The message names the data row. If data row 3 is drawn at position 2 because an earlier
        // one was skipped, the object's name ends in 2, the tap sends TouchRanker3 and
        // m_CountNum[3] is 2.
        LeaderBoardRow::Wire(row, gameObject(), "TouchRanker" + std::to_string(d.dataRow));
        m_CountNum[size_t(d.dataRow)] = d.position;
    }
    // Has to follow the loop, since the own place is known only once all rows have been compared.
    BuildOwnRow(listPlace);
}

void LeaderBoardGUI::BuildOwnRow(int listPlace) {
    // Stored before OwnHasNoRecord is asked, because the event board's answer depends on the own
    // place.
    mOwnPlace = OwnRank(listPlace);
    const Rules::OwnDigits digits =
        Rules::OwnPlaceDigits(mOwnPlace, OwnHasNoRecord(), NativeWidthScale(), OwnSingleDigit());
    for (size_t i = 0; i < digits.size(); ++i) {
        eng::Sprite* sprite = m_PlayerRankNum[i].Get();
        if (!sprite) continue;
        sprite->gameObject()->SetActive(digits[i].shown);
        if (!digits[i].shown) continue;
        sprite->SetSprite(digits[i].sprite);
        eng::Transform* t = sprite->transform();
        eng::Vector3 p = t->localPosition();
        // Only x changes here; y and z keep the values set on the sprite.
        p.x = digits[i].x;
        t->set_localPosition(p);
        t->set_localScale({digits[i].scale, digits[i].scale, 1.0f});
    }
    GameManager* gm = GameManager::Instance();
    if (m_PlayerName && gm) m_PlayerName->set_text(gm->PlayerName());
    if (gm) {
        const auto& player = gm->PlayerData();
        if (mPlayerFace) mPlayerFace->SetSprite(LeaderBoardRow::FaceSprite(player.getEquipFace()));
        if (mPlayerClothes)
            mPlayerClothes->SetSprite(LeaderBoardRow::ClothesSprite(player.getEquipClothes()));
    }
    FillOwnTexts();
}

// Goes from data row to position through m_CountNum and then to the object by name. An index out
// of range or a row that is not found is ignored.
void LeaderBoardGUI::SetFrame(int dataRow, int line) {
    if (dataRow < 0 || dataRow >= Rules::RowNum) return;
    eng::GameObject* row = RowObject(m_CountNum[size_t(dataRow)]);
    eng::Transform* frame = row ? row->transform()->Find("Frame") : nullptr;
    if (auto* sprite = frame ? frame->gameObject()->GetComponent<eng::Sprite>() : nullptr)
        sprite->SetSprite(kBoardLine[line == 0 ? 0 : 1]);
}

// Only vertical movement counts, and a distance of exactly TapSlop is already a drag. This keeps a
// scroll that ends on a row from opening a card.
bool LeaderBoardGUI::WasDrag() const {
    return std::abs(eng::Input::mousePosition().y - pushPos.y) >= TapSlop;
}

void LeaderBoardGUI::OpenCard(int index) {
    if (mParent) mParent->SetActive(false);
    if (openProfileCard)
        openProfileCard(*this, index, CardNumber());
    else
        eng::Log::Error(
            eng::Format("{0}: no profile card is set up; the card of row {1} stays shut", RowName(), index));
}

void LeaderBoardGUI::OpenProfile(int index) {
    if (WasDrag()) return;
    if (index < 0 || index > OwnIndex) {
        eng::Log::Error(eng::Format("{0}: a tap on row {1}, which no board has", RowName(), index));
        return;
    }
    // Kept for later steps: ProfileArrived opens the card of this row, and CloseProfile resets its
    // frame.
    m_IndexNum = index;
    if (index == OwnIndex) {
        OpenCard(OwnIndex);
    } else {
        const std::optional<std::string> id = RowProfileId(index);
        // Only this board takes the own card for an own listed record; on other boards using this
        // method, the player's listed row is fetched like any other.
        if (IsOwnId(id) && CardNumber() == OpenProfileNum::TournamentRankingMaxLength) {
            // The own record in the list: the own card, with nothing to fetch.
            OpenCard(OwnIndex);
        } else if (!id || id->empty()) {
            // Returns before the sound, so a tap on such a row gives no response at all.
            return;  // a computer entrant has no card
        } else {
            // The frame stays lit while the request runs and the card is open, until CloseProfile
            // sets it back.
            SetFrame(index, 1);
            if (NCMBEventManager* backend = NCMBEventManager::Instance()) backend->GetOwnProfileData(*id);
            mLoadProfileFlag = true;
        }
    }
    PlayBoardSE("seButton");
}

void LeaderBoardGUI::CloseProfile() {
    if (mParent) mParent->SetActive(true);
    // OwnIndex stands for the row beneath the list, which has no list frame to reset.
    if (m_IndexNum != OwnIndex) SetFrame(m_IndexNum, 0);
}

// Hides the panel as well; closeRectangle alone leaves mParent as it is.
void LeaderBoardGUI::CloseBoard() {
    if (mParent) mParent->SetActive(false);
    closeRectangle();
}

void LeaderBoardGUI::closeRectangle() {
    if (mBackRectangle) mBackRectangle->SetActive(false);
    gameObject()->SetActive(false);
    if (mReturnTo) mReturnTo->SetActive(true);
    PlayBoardSE("seCancel");
}

void LeaderBoardGUI::LoadMainMenu() {
    if (GameManager* gm = GameManager::Instance()) gm->LoadGameToTitle();
}

}  // namespace tarn
