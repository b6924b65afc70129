/*
 * Works out what the rank window shows after an outing: ReadOuting takes the catch log's values,
 * and CountedRecord sets them against the saved score and formats the better one. The saved score
 * packs its fields into one integer, which is split by division and remainder. The day rules are
 * left to TournamentCalendar.
 */
#include "game/modes/tournaments/TournamentEndRank.h"

#include "game/angler/PlayerManager.h"
#include "game/core/GameManager.h"
#include "game/core/types/Tarn3Define.h"
#include "game/modes/tournaments/TournamentCalendar.h"
#include "game/modes/tournaments/TournamentLobby.h"

namespace tarn {

namespace {
constexpr int64_t kEndCycleWeight = 1000000000000;
constexpr int64_t kEndFieldWeight = 10000000;
}  // namespace

TournamentEndRank::Outing TournamentEndRank::ReadOuting(PlayerManager& pm, FishType target) {
    const bool any = target == FishType::Any;
    Outing o;
    o.maxLength = any ? pm.getTournamentMaxLength() : pm.getTournamentMaxLength(target);
    o.top3Weight = any ? pm.getTournamentTotalWeightTop3() : pm.getTournamentTotalWeightTop3(target);
    o.fishNum = any ? pm.getFishNum() : pm.getFishNum(target);
    return o;
}

std::string TournamentEndRank::PlaceText(int place, bool jp) {
    // Only -1 is written as a dash; the unit is appended in either case.
    return (place == -1 ? std::string(" - ") : std::to_string(place)) + TournamentLobby::RankUnit(place, jp);
}

TournamentEndRank::Record TournamentEndRank::CountedRecord(Condition condition, int64_t savedScore,
                                                           bool sameCycle, const Outing& outing, bool jp) {
    const int64_t v = savedScore % kEndCycleWeight;
    Record r;
    // A condition outside these three would return an empty value and label.
    switch (condition) {
        case Condition::MaxLength: {
            const double saved = double(v / kEndFieldWeight) * 0.01;
            // The comparison is made in centimetres and the change to inches comes after it, so
            // both sides share one unit. A saved score of another cycle is ignored.
            double shown = sameCycle && saved > double(outing.maxLength) ? saved : double(outing.maxLength);
            if (!jp) shown /= double(Tarn3Define::OneInch);
            r.value = TournamentLobby::TwoDecimals(shown) +
                      std::string(jp ? Tarn3Define::LengthUnit_jp : Tarn3Define::LengthUnit_en);
            r.label = "common/length";
            break;
        }
        case Condition::TotalWeight: {
            // Total weight uses the whole remainder as hundredths of a gram: 123456 is 1234.56 g.
            const double saved = double(v) * 0.01;
            double shown = sameCycle && saved > double(outing.top3Weight) ? saved : double(outing.top3Weight);
            if (!jp) shown /= double(Tarn3Define::OneLbs);
            r.value = TournamentLobby::TwoDecimals(shown) +
                      std::string(jp ? Tarn3Define::WeightUnit_jp : Tarn3Define::WeightUnit_en);
            r.label = "common/total_weight";
            break;
        }
        case Condition::FishNum: {
            // The saved count already adds up every outing of the occurrence.
            const int64_t saved = v / kEndFieldWeight;
            // The larger count is taken, not the sum: 12 saved and 5 caught now shows 12, since
            // adding would count this outing twice.
            const int64_t shown = sameCycle && saved > outing.fishNum ? saved : outing.fishNum;
            r.value = std::to_string(shown) + (jp ? "匹" : "");
            r.label = "common/total_fish_num";
            break;
        }
    }
    return r;
}

int TournamentEndRank::PlayedDay(const GameManager& gm) {
    // A lobby opened on server day 14 with index 1 played day 15.
    return TournamentCalendar::TournamentDay(gm.GetStartTournamentDayNum, gm.TournamentIndex);
}

bool TournamentEndRank::PanelShown(int tournamentNum, int serverDayNow) {
    return TournamentCalendar::IsOpen(tournamentNum, serverDayNow);
}

}  // namespace tarn
