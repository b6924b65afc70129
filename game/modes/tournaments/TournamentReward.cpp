/*
 * Works out which past days still owe the player a reward, and pays it. A server day splits into a
 * tournament number (day modulo the tournament count) and a cycle (day divided by it), and the
 * pending checks compare both with the entry in the player record. Pay turns a final place into a
 * band, clears the entry's flag and books trophy, race count and coins. Its result then goes to
 * Announce, which only reports and pays nothing, so it belongs after a successful Pay.
 */
#include "game/modes/tournaments/TournamentReward.h"

#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/host/Host.h"
#include "game/core/GameManager.h"
#include "game/core/save/SaveData_PlayerData.h"
#include "game/online/NCMBEventManager.h"

namespace tarn {

// The remainder takes the sign of the day in C++, so a negative one is shifted up: day 37 gives 7,
// day -1 gives -1 and then 9.
int TournamentReward::TournamentOfDay(int day) {
    const int n = day % Tarn3Define::TournamentNum;
    return n < 0 ? n + Tarn3Define::TournamentNum : n;
}

// The flag alone is not enough, as the same tournament returns every ten days. Day 37 is
// tournament 7 in cycle 3, so an entry made for day 47 (cycle 4) does not mark it.
bool TournamentReward::IsPending(GameManager& gm, int day) {
    // Division cuts toward zero, so day -3 would otherwise pass as cycle 0 of tournament 7 and
    // match a real entry.
    if (day < 0) return false;
    const int n = TournamentOfDay(day);
    const SaveData::PlayerData& player = gm.PlayerData();
    return player.getTournamentParticipationFlag(n) &&
           player.getTournamentParticipationIndex(n) == day / Tarn3Define::TournamentNum;
}

std::array<bool, TournamentReward::SlotNum> TournamentReward::PendingSlots(GameManager& gm, int serverDay) {
    std::array<bool, SlotNum> marks{};
    for (int k = 0; k < SlotNum; ++k) marks[size_t(k)] = IsPending(gm, DayOfSlot(serverDay, k));
    return marks;
}

// Slots run backwards from yesterday, so the first hit is the latest day.
int TournamentReward::FirstPendingSlot(GameManager& gm, int serverDay) {
    for (int k = 0; k < SlotNum; ++k)
        if (IsPending(gm, DayOfSlot(serverDay, k))) return k;
    return -1;
}

// The limits are inclusive and tested in rising order: place 6 fails the first two and lands in
// band 2. A place of 0 or less would count as first, so Pay turns it away before coming here.
TournamentReward::Band TournamentReward::BandOf(int rank) {
    const auto& coin = Tarn3Define::TournamentRewardCoin;
    if (rank <= Tarn3Define::TournamentRank1) return {0, coin[0], TrophyType::Gold, "trophy_icon_m_gold"};
    if (rank <= Tarn3Define::TournamentRank5) return {1, coin[1], TrophyType::Gold, "trophy_icon_m_gold"};
    if (rank <= Tarn3Define::TournamentRank20)
        return {2, coin[2], TrophyType::Silver, "trophy_icon_m_silver"};
    if (rank <= Tarn3Define::TournamentRank100)
        return {3, coin[3], TrophyType::Boronze, "trophy_icon_m_bronze"};
    return {4, coin[4], TrophyType::Boronze, "trophy_icon_m_bronze"};
}

// The three texts are a heading, the sentence with the place and the tournament's name, and the
// trophy line. The number is wrapped first, so the name lookup stays in range.
TournamentReward::Texts TournamentReward::Descriptions(const Band& band, int tournament, bool english) {
    const int n = TournamentOfDay(tournament);
    const std::string name(english ? Tarn3Define::TournamentNameEn[n] : Tarn3Define::TournamentNameJp[n]);
    const std::string thanks(english ? Tarn3Define::TournamentTextEn03 : Tarn3Define::TournamentTextJp05);
    const std::string congratulation(english ? Tarn3Define::TournamentTextEn00
                                             : Tarn3Define::TournamentTextJp00);
    // Japanese puts the name first ("...カップで優勝しました！"), English after the verb.
    auto placed = [&](std::string_view jp, std::string_view en) {
        return english ? std::string(en) + name + "!" : name + std::string(jp);
    };
    const std::string gold(english ? Tarn3Define::TournamentTrophyTextEn00
                                   : Tarn3Define::TournamentTextTrophyJp00);
    const std::string silver(english ? Tarn3Define::TournamentTrophyTextEn01
                                     : Tarn3Define::TournamentTextTrophyJp01);
    const std::string bronze(english ? Tarn3Define::TournamentTrophyTextEn02
                                     : Tarn3Define::TournamentTextTrophyJp02);
    switch (band.index) {
        case 0:
            return {congratulation, placed(Tarn3Define::TournamentTextJp01, Tarn3Define::TournamentTextEn01),
                    gold};
        case 1:
            return {congratulation, placed(Tarn3Define::TournamentTextJp02, Tarn3Define::TournamentTextEn02),
                    gold};
        // English shares one phrase among bands 1 to 3, while Japanese has its own for each.
        case 2:
            return {congratulation, placed(Tarn3Define::TournamentTextJp03, Tarn3Define::TournamentTextEn02),
                    silver};
        case 3:
            return {thanks, placed(Tarn3Define::TournamentTextJp04, Tarn3Define::TournamentTextEn02), bronze};
        // Below 100th there is no heading and no tournament name; the thanks move into the second
        // text.
        default:
            return {"", thanks, bronze};
    }
}

std::string TournamentReward::PlaceText(int rank, bool english) {
    if (!english) return std::to_string(rank) + "位";
    const char* suffix = rank == 1 ? "st" : rank == 2 ? "nd" : rank == 3 ? "rd" : "th";
    return std::to_string(rank) + suffix;
}

// The end is exclusive: with a start on day 100 and six days, 100 to 105 count and 106 does not.
bool TournamentReward::CoinRaceCounts(int eventKind, int eventStartDay, int tournamentDay) {
    return eventKind == CoinRaceEvent && tournamentDay >= eventStartDay &&
           tournamentDay < eventStartDay + Tarn3Define::EventHoldingPeriodCul;
}

std::optional<TournamentReward::Payment> TournamentReward::Pay(GameManager& gm, int rank, int tournament) {
    // The number indexes the entries here and the name table in Announce, so it is checked before
    // either is touched.
    if (tournament < 0 || tournament >= Tarn3Define::TournamentNum) {
        eng::Log::Error(
            eng::Format("TournamentReward: tournament {0} does not exist; nothing paid", tournament));
        return std::nullopt;
    }
    if (rank <= 0) {
        eng::Log::Info(
            eng::Format("TournamentReward: no final place for tournament {0}; the reward waits", tournament));
        return std::nullopt;
    }
    SaveData::PlayerData& player = gm.PlayerData();
    if (!player.getTournamentParticipationFlag(tournament)) {
        eng::Log::Info(eng::Format("TournamentReward: tournament {0} is paid already", tournament));
        return std::nullopt;
    }
    Payment pay;
    pay.rank = rank;
    pay.tournament = tournament;
    // The day is rebuilt from the stored cycle, since the caller passes only the number: cycle 3
    // of tournament 7 gives day 37.
    pay.day = player.getTournamentParticipationIndex(tournament) * Tarn3Define::TournamentNum + tournament;
    pay.band = BandOf(rank);
    player.setTournamentParticipationFlag(tournament, false);
    gm.addTrophyNum(pay.band.trophy, tournament);
    // The day the tournament was held decides, not the day of the claim.
    pay.coinRace = CoinRaceCounts(gm.CurrentEvent(), gm.getStartEventDay(), pay.day);
    if (pay.coinRace) gm.AddEventData00(pay.band.coins);
    // The paid mark and the coins share the player record, so one save holds both: a kill before it
    // leaves the reward waiting, a kill after it has paid it once.
    gm.AddPlayerMoney(pay.band.coins);
    return pay;
}

void TournamentReward::Announce(const Payment& payment) {
    if (NCMBEventManager* backend = NCMBEventManager::Instance()) {
        if (payment.coinRace) backend->SendEventData();
        backend->SetProfileData(false);
    }
    eng::Host::Analytics().LogEvent(
        "TournamentReward", std::string(Tarn3Define::TournamentNameEn[payment.tournament]), "Label", 0);
}

}  // namespace tarn
