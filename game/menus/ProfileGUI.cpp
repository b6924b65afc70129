/*
 * Fills one panel with either the player's own card or another player's, and steers the way back.
 * The own card reads live values from GameManager, while another card reads a cTournamentParams
 * row whose numbers are checked before they are drawn. mOpenProfileNum ties the paths together:
 * Profile lets Update refresh the name and makes CloseProfile show the main menu, and another
 * value makes it run mCloseProfile instead. Both cards share the same widgets, so each one
 * switches the name editing on or off for itself.
 */
#include "game/menus/ProfileGUI.h"

#include <algorithm>
#include <cstdio>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/sprite/Sprite.h"
#include "engine/sprite/SpriteText.h"
#include "game/core/GameManager.h"
#include "game/core/Utility.h"
#include "game/core/save/SaveData_PlayerData.h"
#include "game/core/types/FishTypes.h"
#include "game/core/types/Tarn3Define.h"
#include "game/core/types/cTournamentParams.h"
#include "game/language/AutoTextSetter.h"
#include "game/menus/TextInput.h"
#include "game/sound/SoundManager.h"

namespace tarn {

namespace {

constexpr int kProfileNameChars = 12;
// Ranks 0 to 5 have a text of their own; ShowRank uses text 0 for a rank such as 6 or -1.
constexpr int kProfileRankNum = 6;

// An unset label is skipped, so a scene need not wire every text.
void ProfileSay(const eng::Ref<eng::SpriteText>& label, const std::string& text) {
    if (eng::SpriteText* t = label.Get()) t->set_text(text);
}

// A count of another player's card: what no game can hold shows 0.
int ProfileCount(int v, int max) {
    // The limit itself still counts: with a max of 99, 99 stays 99, but 100 and -1 both become 0
    // instead of being clamped.
    return v < 0 || v > max ? 0 : v;
}

// Pads with zeros to the width the sprite names use: 7 becomes 007.
std::string ProfileThreeDigits(int n) {
    char buf[8];
    std::snprintf(buf, sizeof buf, "%03d", n);
    return buf;
}

}  // namespace

// Outside English the grams are printed unconverted, so 1500 gives 1500.00. The unit label is set
// separately and must be chosen by the same language flag.
std::string ProfileGUI::WeightText(float grams, bool english) {
    double w = grams;
    if (english) w /= double(Tarn3Define::OneLbs);
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.2f", w);
    return buf;
}

std::string ProfileGUI::FaceSprite(int face) {
    return "icon_character" + ProfileThreeDigits(face < 0 || face >= Tarn3Define::FaceTypeNum ? 0 : face);
}

std::string ProfileGUI::ClothesSprite(int clothes) {
    return "icon_character_body" +
           ProfileThreeDigits(clothes < 0 || clothes >= Tarn3Define::ClothesTypeNum ? 0 : clothes);
}

void ProfileGUI::Awake() {
    GameManager* gm = GameManager::Instance();
    if (gm) ProfileSay(m_PlayerName, gm->PlayerName());
    mOpenProfileNum = OpenProfileNum::Profile;
    // Without a GameManager the Japanese pictures are used.
    const bool english = gm && gm->CheckLanguage();
    for (int i = 0; i < TournamentNum; ++i)
        if (eng::Sprite* icon = mDrawTournamentIcon[size_t(i)].Get())
            icon->SetSprite(english ? mLanguageTexture_en[size_t(i)] : mLanguageTexture_jp[size_t(i)]);
    if (eng::GameObject* content = mContent.Get()) {
        const eng::Vector3 p = content->transform()->localPosition();
        content->transform()->set_localPosition({p.x, 0, p.z});
    }
}

void ProfileGUI::Update() {
    GameManager* gm = GameManager::Instance();
    if (!gm) return;
    if (mOpenProfileNum == OpenProfileNum::Profile) ProfileSay(m_PlayerName, gm->PlayerName());
    if (eng::GameObject* content = mContent.Get()) {
        eng::Transform* t = content->transform();
        // While the back-key window is open, the content is put back each frame at the last height
        // seen before it opened, so scrolling does not carry it away.
        if (gm->IsOpenBackKeyWindowFlag) {
            const eng::Vector3 p = t->position();
            t->set_position({p.x, mSaveContentPosY, p.z});
        } else {
            mSaveContentPosY = t->position().y;
        }
    }
}

void ProfileGUI::Open() {
    gameObject()->SetActive(true);
    if (eng::GameObject* back = mBackRectangle.Get()) back->SetActive(false);
}

void ProfileGUI::ShowRank(int rank) {
    if (AutoTextSetter* t = m_RankText.Get())
        t->LoadText(
            0, "common/player_rank_" + Utility::TwoDigits(rank < 0 || rank >= kProfileRankNum ? 0 : rank));
}

void ProfileGUI::ShowOwnCard() {
    GameManager* gm = GameManager::Instance();
    const bool english = gm->CheckLanguage();
    // Resets the mode to Profile, so a caller that opens this card from a list has to set its own
    // mode afterwards.
    mOpenProfileNum = OpenProfileNum::Profile;
    SaveData::PlayerData& player = gm->PlayerData();
    ProfileSay(m_RankLv, "LV " + std::to_string(player.LV()));
    ProfileSay(m_RankExpNum, std::to_string(gm->PlayerEXP()));
    ShowRank(int(gm->PlayerRank()));
    for (AutoTextSetter* unit : {mLMBMaxWeightUnitText.Get(), mSMBMaxWeightUnitText.Get()})
        if (unit) unit->LoadText(0, english ? "common/weight_unit" : "common/weight_unit_jp");
    ProfileSay(m_LargeBassMaxWeightText,
               WeightText(gm->getMaxWeight(int(FishType::LargeMouthBass)), english));
    ProfileSay(m_LargeBassMonsterSizeNumText,
               std::to_string(gm->monsterSizeFishing(int(FishType::LargeMouthBass))));
    ProfileSay(m_SmallBassMaxWeightText,
               WeightText(gm->getMaxWeight(int(FishType::SmallMouthBass)), english));
    ProfileSay(m_SmallBassMonsterSizeNumText,
               std::to_string(gm->monsterSizeFishing(int(FishType::SmallMouthBass))));
    ProfileSay(m_MissionClearNum, std::to_string(gm->getMissionClearNum()));
    ProfileSay(m_MissionStarNum, std::to_string(gm->getSumStarNum()));
    for (int t = 0; t < TournamentNum; ++t) {
        ProfileSay(m_GoldTrophyNum[size_t(t)], std::to_string(gm->getGoldTrophyNum(t)));
        ProfileSay(m_SilverTrophyNum[size_t(t)], std::to_string(gm->getSilverTrophyNum(t)));
        ProfileSay(m_BronzeTrophyNum[size_t(t)], std::to_string(gm->getBronzeTrophyNum(t)));
    }
    // ShowCard switches both of these off, so they are switched on again here.
    if (eng::GameObject* edit = m_ButtonNameEdit.Get()) edit->SetActive(true);
    if (TextInput* input = m_TextInput.Get()) input->SetUpDateFlag(true);
    if (eng::Sprite* s = m_ProfilePlayerIcon.Get()) s->SetSprite(FaceSprite(player.getEquipFace()));
    if (eng::Sprite* s = m_ClothesIcon.Get()) s->SetSprite(ClothesSprite(player.getEquipClothes()));
}

void ProfileGUI::ShowCard(const cTournamentParams& r, OpenProfileNum openProfileNum) {
    GameManager* gm = GameManager::Instance();
    const bool english = gm && gm->CheckLanguage();
    mOpenProfileNum = openProfileNum;
    // Another game's values: held to what a game can have, the name as plain text.
    m_RankingName = Utility::PlainText(r.mName.value_or(std::string()), kProfileNameChars);
    ProfileSay(m_RankLv, "Lv " + std::to_string(ProfileCount(r.mLv, 99)));
    ProfileSay(m_RankExpNum, std::to_string(ProfileCount(r.mExp, Tarn3Define::ExpMax)));
    ShowRank(r.mRank);
    for (AutoTextSetter* unit : {mLMBMaxWeightUnitText.Get(), mSMBMaxWeightUnitText.Get()})
        if (unit) unit->LoadText(0, english ? "common/weight_unit" : "common/weight_unit_jp");
    // NaN fails both comparisons and so also becomes 0, as do negative weights and those of 1.0e6
    // and more.
    auto weight = [](float g) { return g >= 0.0f && g < 1.0e6f ? g : 0.0f; };
    ProfileSay(m_LargeBassMaxWeightText, WeightText(weight(r.mLMBmaxWeight), english));
    ProfileSay(m_LargeBassMonsterSizeNumText, std::to_string(ProfileCount(r.mLMBmonsterNum, 99999)));
    ProfileSay(m_SmallBassMaxWeightText, WeightText(weight(r.mSMBmaxWeight), english));
    ProfileSay(m_SmallBassMonsterSizeNumText, std::to_string(ProfileCount(r.mSMBmonsterNum, 99999)));
    ProfileSay(m_MissionClearNum, std::to_string(ProfileCount(r.mMissionClearNum, 120)));
    ProfileSay(m_MissionStarNum, std::to_string(ProfileCount(r.mMissionStarNum, 360)));
    for (int t = 0; t < TournamentNum; ++t) {
        // One number packs the three trophy counts, and a negative one counts as none. Gold is
        // taken out first and silver from the rest: 2 * GOLDNUM + SILVERNUM gives 2 gold, 1 silver
        // and no bronze. The bronze remainder depends on GOLDNUM being a multiple of SILVERNUM.
        const int v = std::max(r.mTournamentTrophyNum[size_t(t)], 0);
        const int gold = v / Tarn3Define::GOLDNUM;
        const int silver = (v - gold * Tarn3Define::GOLDNUM) / Tarn3Define::SILVERNUM;
        const int bronze = v % Tarn3Define::SILVERNUM;
        ProfileSay(m_GoldTrophyNum[size_t(t)], std::to_string(gold));
        ProfileSay(m_SilverTrophyNum[size_t(t)], std::to_string(silver));
        ProfileSay(m_BronzeTrophyNum[size_t(t)], std::to_string(bronze));
    }
    ProfileSay(m_PlayerName, m_RankingName);
    if (eng::Sprite* s = m_ProfilePlayerIcon.Get()) s->SetSprite(FaceSprite(r.mAvatarID));
    if (eng::Sprite* s = m_ClothesIcon.Get()) s->SetSprite(ClothesSprite(r.mAvatarClothes));
    // The name on this card belongs to another player, so renaming is closed off.
    if (eng::GameObject* edit = m_ButtonNameEdit.Get()) edit->SetActive(false);
    if (TextInput* input = m_TextInput.Get()) input->SetUpDateFlag(false);
}

void ProfileGUI::openProfileGUI() {
    Open();
    ShowOwnCard();
}

// OwnIndex equals the length of rows, so one range check both sends the own row to the own card
// and keeps the array access within 0 to 24.
void ProfileGUI::OpenListed(const std::array<std::unique_ptr<cTournamentParams>, 25>& rows, int index,
                            OpenProfileNum openProfileNum) {
    // 25, the own-rank row, and a row the list did not fill open the own card.
    if (index < 0 || index >= OwnIndex || !rows[size_t(index)]) {
        openProfileGUI();
        // Set after openProfileGUI, which has just written Profile; otherwise closing would show
        // the main menu instead of running the opener's return.
        mOpenProfileNum = openProfileNum;
        return;
    }
    Open();
    ShowCard(*rows[size_t(index)], openProfileNum);
}

void ProfileGUI::openProfileGUI(int index, OpenProfileNum openProfileNum) {
    OpenListed(GameManager::Instance()->SelectProfile(), index, openProfileNum);
}

void ProfileGUI::openProfileExpWeeklyGUI(int index, OpenProfileNum openProfileNum) {
    OpenListed(GameManager::Instance()->SelectProfileWeekly(), index, openProfileNum);
}

// WeeklySelectProfile has to be filled before this is called with an index other than 25, and
// filled again for the next opening, because CloseProfile empties it.
void ProfileGUI::openOwnProfileGUI(int index, OpenProfileNum openProfileNum) {
    if (index == OwnIndex) {
        openProfileGUI();
        mOpenProfileNum = openProfileNum;
        return;
    }
    Open();
    ShowCard(GameManager::Instance()->WeeklySelectProfile, openProfileNum);
}

void ProfileGUI::closeProfileGUI() {
    gameObject()->SetActive(false);
    CloseProfile();
    SoundManager::Instance()->PlaySE("seCancel");
}

// Closes as closeProfileGUI does, and also hides mBackRectangle and mCanvas.
void ProfileGUI::closeRectangle() {
    if (eng::GameObject* back = mBackRectangle.Get()) back->SetActive(false);
    if (eng::GameObject* canvas = mCanvas.Get()) canvas->SetActive(false);
    gameObject()->SetActive(false);
    CloseProfile();
    SoundManager::Instance()->PlaySE("seCancel");
}

void ProfileGUI::CloseProfile() {
    if (mOpenProfileNum == OpenProfileNum::Profile) {
        if (eng::GameObject* menu = m_MainMenuGUI.Get()) menu->SetActive(true);
    } else {
        // Moved out before the call, so the return runs once and may install a new mCloseProfile
        // without losing it.
        std::function<void()> back = std::move(mCloseProfile);
        mCloseProfile = nullptr;
        if (back) back();
    }
    // Comes after the return has run, so that callback can still read the selected profile, but a
    // profile it stores there is wiped.
    if (GameManager* gm = GameManager::Instance()) gm->WeeklySelectProfile.Initialize();
}

}  // namespace tarn
