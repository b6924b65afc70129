/*
 * Supplies the row data and the tap handling for boards whose rows are profile records. WeeklyRows
 * selects between the weekly and the all-time list, and the other row methods go through Row, so a
 * subclass switches lists by overriding that one method.
 */
#include "game/rankings/ProfileRankingGUI.h"

#include "game/core/GameManager.h"
#include "game/core/types/cTournamentParams.h"
#include "game/sound/SoundManager.h"

namespace tarn {

namespace Rules = LeaderBoardRules;

// Null for an index outside 0..24 or an empty slot; callers turn that into picture 0, no id or an
// empty name.
const cTournamentParams* ProfileRankingGUI::Row(int i) const {
    GameManager* gm = GameManager::Instance();
    if (!gm || i < 0 || i >= Rules::RowNum) return nullptr;
    return (WeeklyRows() ? gm->SelectProfileWeekly() : gm->SelectProfile())[size_t(i)].get();
}

// The count must come from the same list that Row reads, or rows of one list would be cut off by
// the length of the other.
int ProfileRankingGUI::Received() const {
    GameManager* gm = GameManager::Instance();
    if (!gm) return 0;
    return WeeklyRows() ? gm->WeeklyRankingCount : gm->RankingCount;
}

int ProfileRankingGUI::RowFace(int i) const {
    const cTournamentParams* row = Row(i);
    return row ? row->mAvatarID : 0;
}

int ProfileRankingGUI::RowClothes(int i) const {
    const cTournamentParams* row = Row(i);
    return row ? row->mAvatarClothes : 0;
}

std::optional<std::string> ProfileRankingGUI::RowProfileId(int i) const {
    const cTournamentParams* row = Row(i);
    return row ? row->mProfileId : std::nullopt;
}

void ProfileRankingGUI::SetRowName(eng::GameObject* row, int i) const {
    const cTournamentParams* data = Row(i);
    SetText(row, "Name", data ? data->mName.value_or("") : std::string());
}

void ProfileRankingGUI::OpenProfile(int index) {
    if (WasDrag()) return;
    if (index < 0 || index > OwnIndex) return;
    m_IndexNum = index;
    // Index 25 is settled first, so no row is looked up for it. A listed row with the player's own
    // id is treated the same way and opens card 25.
    const bool own = index == OwnIndex || IsOwnId(RowProfileId(index));
    // The listed profile is the card: nothing to fetch, and the own record opens the own card.
    if (!own) SetFrame(index, 1);
    OpenCard(own ? OwnIndex : index);
    if (SoundManager* sound = SoundManager::Instance()) sound->PlaySE("seButton");
}

}  // namespace tarn
