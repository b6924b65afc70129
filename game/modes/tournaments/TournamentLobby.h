// The rules behind the tournament lobby: the lobby day of the current, next and past tournaments,
// every text the lobby draws (time left, fishing day, season shown, course picture, record, place
// and keeper size), the top three with their shared places, and the draw of the two replay rivals
// and the start point when the player goes fishing. The screen only shows what these give.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>

#include "game/core/types/GameManagerTypes.h"
#include "game/core/types/Tarn3Define.h"

namespace tarn {

class TournamentTopRankerData;

class TournamentLobby {
  public:
    using Condition = GameManagerTypes::TournamentConditionType;

    // The ranges of the two rival slots: rival A replays one of the five best entries, rival B one
    // of places 6 to 10.
    static constexpr int randomMin = 0, randomMax = 5, randomMinUnder = 5, randomMaxUnder = 10;
    static constexpr int OneDay = 24;  // hours added to the next tournament's time left
    static constexpr int index0 = 0, index1 = 1;
    static constexpr int StartPointNum = 9;  // start points drawn from each course's nine
    static constexpr int TopSlotNum = Tarn3Define::TopRankerNum;
    // The lobby's empty value: three blanks either side of a hyphen.
    static constexpr const char* Dash = "   -   ";

    // The lobby day: server day + index for the current (0) and next (1) tournaments; for a past
    // one (0 yesterday .. 7) server day - pastIndex - 1, ten days later while that is negative.
    static int LobbyDay(int serverDay, int index, bool past, int pastIndex);

    // "5時間7分" / "29Hour7Minute" for the next tournament: no blanks, the next one a day later.
    static std::string TimeLeftText(int hour, int minute, bool next, bool jp);
    // 6 and 0 give "06:00".
    static std::string ClockText(int hour, int minute);
    // The season the lobby names: the wetlands have no winter (spring is shown), the river no
    // spring or summer (autumn is shown).
    static int ShownSeason(int course, int season);
    // "tournaments_stage_thunder_s" and its kin; a weather without its own picture shows the sunny one.
    static std::string CoursePicture(int course, int weather);
    static std::string TournamentPicture(int tournamentNum, bool jp);

    // "位", or st, nd, rd for 1, 2, 3 and th for every other value (11, 21, 0, -1 ...).
    static std::string RankUnit(int place, bool jp);

    // One slot of the top three.
    struct TopSlot {
        bool taken = false;
        std::string name = Dash;
        int face = 0, clothes = 0;
        int place = 0;  // 0 while empty
        int slot = 0;
        // "num_b_" + the place, or + the slot's number while empty.
        std::string PlaceSprite() const;
        std::string FaceSprite() const;
        std::string ClothesSprite() const;
    };
    using TopRankers = std::array<std::unique_ptr<TournamentTopRankerData>, Tarn3Define::TopRankerDataNum>;
    // The best three entrants of the lobby cycle among the `received` records, best first: a record
    // of another cycle, without a name or beyond the boards' caps is passed over; equal scores share
    // a place (1, 1, 3). Picture ids outside the twenty pictures become 0.
    static std::array<TopSlot, TopSlotNum> TopThree(const TopRankers& rows, int received, int cycle,
                                                    Condition condition);
    // Whether a score's condition value lies within the boards' caps.
    static bool WithinCaps(int64_t value, Condition condition);

    // The player's entry counts for this occurrence: entered in its cycle, and in cycle 0 (where a
    // never-used slot reads cycle 0 too) also joined.
    static bool Entered(int participationIndex, int cycle, bool joined);
    // The own record of the stored condition value `value`: capped values show the cap unconverted,
    // a player not entered the dash, else count, length or weight (inches and pounds in English).
    static std::string RecordText(Condition condition, int64_t value, bool entered, bool jp);
    static std::string RankText(bool entered, int place);
    // The keeper size of the row as the lobby shows it, " - " when the row has none.
    static std::string KeeperSizeText(float keeperCm, float drawKeeperIn, bool jp);

    // The text files of the record's labels by condition and language.
    struct RecordLabels {
        std::string kind;  // "" hides the kind label
        std::string unit;
        bool totalWeight = false;  // the second line of the total-weight label is shown
    };
    static RecordLabels Labels(Condition condition, bool jp);

    // The draw of going fishing: rival A's entry, rival B's and the start point.
    struct Pick {
        int a = 0, b = 0, k = 0;
    };
    static Pick DrawRivalsAndStart();
    // The analytics action: "Tournament " + the tournament number.
    static std::string AnalyticsAction(int serverDay, int index);
    // A record value as the tournament screens show it: two decimals.
    static std::string TwoDecimals(double value);
};

}  // namespace tarn
