// The game's fixed numbers, tables and texts, read by every subsystem. Nothing writes them. Reals are
// single precision and the derived windows are computed in single precision, as the fight expects.
// Two-dimensional tables are [row][column].
#pragma once

#include <cstdint>
#include <string_view>

#include "engine/math/Color.h"
#include "engine/math/Vector3.h"

namespace tarn {

// Holds the constants that the rest of the game reads at compile time, with no instance and no
// state. The tables are tied together by position: a course, tournament, event, item, lure type or
// fight rating is a number, and that number picks the same entry in each table of its group. An
// entry inserted or moved in one table must therefore move in its companions, and in the
// enumeration that supplies the index. Table sizes are mostly written as literals beside the count
// constants, so changing a count resizes nothing. An initializer list longer than its array fails
// to compile, but a shorter one silently fills the rest with zeros or empty texts. As static
// constexpr members the tables are implicitly inline and need no definition in a source file.
struct Tarn3Define {
    // --- counts and limits of the data model ---
    static constexpr int CourseNum = 6;
    // Both tournament name tables have this many entries, so a new tournament needs a name in each
    // language.
    static constexpr int TournamentNum = 10;
    // Equals the sum of EventGroupMaxNum (3+2+4+1+4+1+2) and the last entry of EventGroupMaxTbl;
    // the per-event tables are sized to it as well.
    static constexpr int EventNum = 17;
    static constexpr int FaceTypeNum = 20;
    static constexpr int ClothesTypeNum = 20;
    // Matches ItemState::ItemTypeNum, which is declared separately; the two have to change
    // together.
    static constexpr int ItemKindMax = 10;
    static constexpr int ItemNumMax = 9;
    // LureLvHookRate has one row for each of these levels, so raising the limit without adding
    // rows would read past that table.
    static constexpr int LureLvMax = 10;
    static constexpr int MissionMaxNum = 20;
    // The largest seven-digit number. offsetWeeklyExp is exactly one more, so a value held to this
    // limit never reaches that offset.
    static constexpr int ExpMax = 9999999;
    static constexpr int MaxMissionTotalPoint = 9999999;
    static constexpr int MaxMissionTotalClear = 9999;
    static constexpr int Weekly = 7;
    static constexpr int OneDay = 24;
    // In the order of CourseType, from ThunderLake "tl" to RedRiver "rr". CourseType::None is -1
    // and must be ruled out before it is used as an index.
    static constexpr std::string_view StageNameTbl[6] = {"tl", "cl", "nw", "la", "sw", "rr"};
    // Entry i is the hour i + 6, so the last index, 13, gives 19.
    static constexpr int TimesOfDay[14] = {6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19};

    // --- units and language variants ---
    static constexpr std::string_view WeightUnit_jp = "g";
    static constexpr std::string_view WeightUnit_en = "lbs";
    static constexpr std::string_view LengthUnit_jp = "cm";
    static constexpr std::string_view LengthUnit_en = "in";
    // Grams in a pound, matching the units "g" and "lbs": 1000 g divided by this is about 2.205
    // lbs.
    static constexpr float OneLbs = 453.592f;
    // Centimetres in an inch: a 50 cm length divided by this is about 19.7 in.
    static constexpr float OneInch = 2.54f;
    static constexpr float FightEndDist_jp = 3.0f;
    // The same distance as FightEndDist_jp in another unit: 3.0 metres is about 9.84 feet. A
    // change to one has to be converted into the other, or the fight would end at a different
    // distance in each language.
    static constexpr float FightEndDist_en = 9.84f;
    static constexpr std::string_view FileName_jp = "_jp";
    static constexpr std::string_view FileName_en = "_en";
    static constexpr int Jp_Texture_Index = 0;
    static constexpr int En_Texture_Index = 1;
    // The steps are uneven: 500 up to 3000, then 1000 up to 10000. For a weight w in the list the
    // index is w / 500 - 1 up to 3000 and w / 1000 + 2 above it, so 3000 gives 5 and 4000 gives 6.
    static constexpr std::string_view MissionWeightFileName[13] = {
        "missions_text_500_en",  "missions_text_1000_en", "missions_text_1500_en", "missions_text_2000_en",
        "missions_text_2500_en", "missions_text_3000_en", "missions_text_4000_en", "missions_text_5000_en",
        "missions_text_6000_en", "missions_text_7000_en", "missions_text_8000_en", "missions_text_9000_en",
        "missions_text_10000_en"};
    static constexpr std::string_view ExtensionTime_30 = "button_reward_03";
    static constexpr std::string_view ExtensionTime_60 = "button_reward_06";
    static constexpr std::string_view TextFileName_30 = "_30";
    static constexpr std::string_view TextFileName_60 = "_60";
    static constexpr std::string_view MissionOpenText_Jp_00 = "レベル";
    static constexpr std::string_view MissionOpenText_Jp_01 = " がオープン!";
    // The level number goes between the 00 and 01 parts. The spaces belong to the texts: "Level "
    // and " opened!" around 5 read "Level 5 opened!", so trimming them would run the words
    // together.
    static constexpr std::string_view MissionOpenText_En_00 = "Level ";
    static constexpr std::string_view MissionOpenText_En_01 = " opened!";

    // --- reference screen (960 x 540) and fixed screen positions ---
    static constexpr float OriginalWidth = 960.0f;
    // The fixed positions below take both signs and stay within half the reference size, 480
    // across and 270 up, which fits an origin at the centre of the screen.
    static constexpr float OriginalHeight = 540.0f;
    static constexpr float RankingNumPosX[4] = {-418.0f, -389.0f, -360.0f, -332.0f};
    static constexpr float TopRankingNumPosX[2] = {-370.0f, -335.0f};
    static constexpr int DrawItemCount = 5;
    // Item numbers as in ItemType, one for each of the DrawItemCount slots: appeal-up, wide
    // appeal, professional rod, power reel and strong hook. The slot is not the item number; slot
    // 2 holds item 6.
    static constexpr int DrawIconID[5] = {0, 1, 6, 7, 8};
    // By slot, not by item number. Slot 0 is the rightmost and each further slot lies 52 to the
    // left.
    static constexpr float ItemIconFightX[5] = {448.0f, 396.0f, 344.0f, 292.0f, 240.0f};
    static constexpr float ItemIconFightY = 190.0f;
    // The same 52 spacing and right-to-left order as in the fight, here centred on 0.
    static constexpr float ItemIconBoatMoveX[5] = {104.0f, 52.0f, 0.0f, -52.0f, -104.0f};
    static constexpr float ItemIconBoatMoveY = -236.0f;
    static constexpr float MissionClearOkButtonPos = -112.0f;
    static constexpr float MissionFailedOkButtonPos = 0.0f;
    static constexpr float SkipButtonPosY[3] = {236.0f, 174.0f, 82.0f};
    static constexpr float FilterAlphaRate = 0.8f;
    static constexpr float MainCameraPerspective1 = 60.0f;
    static constexpr float MainCameraPerspective2 = 45.0f;
    static constexpr float ChangeBoatIpadPos = 0.4f;

    // --- online event calendar ---
    static constexpr int EventHoldingPeriod = 7;
    static constexpr int EventHoldingPeriodCul = 6;
    // The seven groups of EventGroupMax times the seven days of EventHoldingPeriod.
    static constexpr int EventsMaxNumDays = 49;
    static constexpr int EventGroupMax = 7;
    static constexpr int EventGroupMaxNum[7] = {3, 2, 4, 1, 4, 1, 2};
    // Running totals of EventGroupMaxNum: group g owns the events from entry g up to, but not
    // including, entry g + 1. Group 2 runs from 5 to 8, which are "Event02_00" to "Event02_03" in
    // the name table. The eighth entry closes the last group, so a change in a group's size shifts
    // every later entry.
    static constexpr int EventGroupMaxTbl[8] = {0, 3, 5, 9, 10, 14, 15, 17};
    // Each name carries its group and its place within the group, so event index =
    // EventGroupMaxTbl[group] + place: "Event04_02" is 10 + 2 = 12. The same index reads the two
    // maximum tables below.
    static constexpr std::string_view NiftyEventClassName[17] = {
        "Event00_00", "Event00_01", "Event00_02", "Event01_00", "Event01_01", "Event02_00",
        "Event02_01", "Event02_02", "Event02_03", "Event03_00", "Event04_00", "Event04_01",
        "Event04_02", "Event04_03", "Event05_00", "Event06_00", "Event06_01"};
    static constexpr int MaxEventData00Tbl[17] = {9999,   999999, 999999, 9999, 9999, 9999, 9999, 9999, 9999,
                                                  999999, 9999,   9999,   9999, 9999, 9999, 9999, 9999};
    static constexpr int MaxEventData01Tbl[17] = {999999, 999999, 999999, 9999999, 9999999, 999999,
                                                  999999, 999999, 999999, 999999,  999999,  999999,
                                                  999999, 999999, 999999, 999999,  999999};
    static constexpr int BingoMax = 9;
    static constexpr int BingoLineMax = 8;
    // Cells are numbered 0 to 8 row by row on a 3 by 3 card. The first three lines are the rows,
    // the next three the columns and the last two the diagonals; cell 4, the centre, lies on four
    // of them.
    static constexpr int BingoLineIndex[8][3] = {{0, 1, 2}, {3, 4, 5}, {6, 7, 8}, {0, 3, 6},
                                                 {1, 4, 7}, {2, 5, 8}, {0, 4, 8}, {2, 4, 6}};

    // --- numbers packed for leaderboards and presents ---
    static constexpr int GOLDNUM = 1000000;
    // GOLDNUM is a thousand times this, so a count weighted by SILVERNUM stays clear of the gold
    // digits only while it is below 1000.
    static constexpr int SILVERNUM = 1000;
    // Does not fit in 32 bits, so arithmetic with it has to stay in int64_t. It is 100000 times
    // FishNum, which leaves five decimal digits between the two.
    static constexpr int64_t FishNumIndexSort = 1000000000000;
    static constexpr int64_t FishNum = 10000000;
    // In hundredths, the form the replay log uses, this is 9999999, the largest value below
    // FishNum (10000000).
    static constexpr float RankingMaxWeight = 99999.99f;
    static constexpr float RankingMaxLength = 999.99f;
    static constexpr int RankingMaxFishNum = 9999;
    static constexpr int64_t offsetWeeklyExp = 10000000;
    static constexpr int MissionRankingSortNum = 10000;
    static constexpr int CoinPresentMessage = 1000000;
    static constexpr int CoinPresentNum = 1000;

    // --- tournaments ---
    static constexpr int TopRankerNum = 3;
    static constexpr int TopRankerDataNum = 10;
    // The catch arrays of TournamentReplayData take their size from that class's own constant of
    // the same name, so the two values must be kept equal.
    static constexpr int ReplayDataNum = 20;
    static constexpr int SelectReplayData = 10;
    static constexpr int NpcMaxNum = 2;
    static constexpr int PastTournamentNum = 8;
    static constexpr int TournamentRank1 = 1;
    static constexpr int TournamentRank5 = 5;
    static constexpr int TournamentRank20 = 20;
    static constexpr int TournamentRank100 = 100;
    // The four rank bounds above cut the entrants into five brackets, as many as there are amounts
    // here, falling from first place to those beyond rank 100; rank 12, for example, lies in the
    // third bracket.
    static constexpr int TournamentRewardCoin[5] = {2000, 1500, 1000, 500, 300};
    static constexpr std::string_view TournamentNameJp[10] = {
        "ウェットランドカップ", "トップウォーターリーダーズ", "サンダーレイクカップ",
        "レッドリバーカップ",   "ビッグバスコンペ",           "パイク釣り王決定戦",
        "レイクエイサーカップ", "爆釣トーナメント",           "サークルレイクカップ",
        "ニジマス王選手権"};
    // The same order as TournamentNameJp, so one tournament number reads either language: 5 is the
    // pike tournament in both.
    static constexpr std::string_view TournamentNameEn[10] = {
        "Wetland Cup",          "Topwater Leader's",         "Thunder Lake Cup", "Red River Cup",
        "Big Bass Competition", "Pike Fishing King Finals",  "Lake Acer Cup",    "Large Catch Tournament",
        "Circle Lake Cup",      "Rainbow Trout Championship"};
    static constexpr std::string_view TournamentTextJp00 = "おめでとうございます！";
    // This text and the three after it begin with a particle that follows the tournament's name,
    // so the name goes in front. The English texts end in a space and take the name after them.
    static constexpr std::string_view TournamentTextJp01 = "で優勝しました！";
    static constexpr std::string_view TournamentTextJp02 = "で上位入賞しました！";
    static constexpr std::string_view TournamentTextJp03 = "で入賞しました！";
    static constexpr std::string_view TournamentTextJp04 = "で100位内に入賞しました！";
    static constexpr std::string_view TournamentTextJp05 = "トーナメントへの参加お疲れ様でした。";
    static constexpr std::string_view TournamentTextTrophyJp00 = "ゴールドトロフィーを獲得！";
    static constexpr std::string_view TournamentTextTrophyJp01 = "シルバートロフィーを獲得！";
    static constexpr std::string_view TournamentTextTrophyJp02 = "ブロンズトロフィーを獲得！";
    static constexpr std::string_view TournamentTextEn00 = "Congratulation!";
    static constexpr std::string_view TournamentTextEn01 = "You've won in ";
    static constexpr std::string_view TournamentTextEn02 = "You've ranked in ";
    // The numbering does not carry over between languages. Japanese has three placing texts (02 to
    // 04) where English has one (02), so this text is the counterpart of Jp05.
    static constexpr std::string_view TournamentTextEn03 = "Thank you for joining this tournament.";
    static constexpr std::string_view TournamentTrophyTextEn00 = "You've earned a gold trophy!";
    static constexpr std::string_view TournamentTrophyTextEn01 = "You've earned a silver trophy!";
    static constexpr std::string_view TournamentTrophyTextEn02 = "You've earned a bronze trophy!";
    static constexpr int NpcFishingTimeIndexMax = 19;
    static constexpr int NpcFishingTimeIndexMaxX = 5;
    // One row is one schedule, and its times rise from left to right, all between 10 and 177. Keep
    // new rows ascending, since a catch log lists its catches in the order landed.
    static constexpr int NpcFishingTime[19][5] = {
        {26, 63, 109, 144, 172}, {16, 57, 102, 132, 169}, {30, 51, 88, 117, 158},  {24, 49, 75, 105, 143},
        {25, 47, 69, 124, 137},  {17, 38, 60, 87, 154},   {22, 41, 86, 109, 129},  {10, 33, 50, 99, 125},
        {20, 42, 53, 78, 141},   {15, 35, 48, 60, 104},   {49, 86, 109, 156, 175}, {32, 48, 99, 140, 168},
        {26, 47, 59, 80, 114},   {45, 69, 82, 138, 177},  {20, 40, 62, 86, 157},   {22, 43, 65, 89, 138},
        {18, 37, 56, 75, 116},   {26, 46, 68, 151, 174},  {19, 41, 54, 76, 104}};

    // --- player progression ---
    static constexpr int BaseExpNum = 15;
    // One level for each PlayerRankNum from Beginner to Champio, in rising order.
    static constexpr int PlayerRankLV[6] = {5, 10, 15, 20, 30, 100};
    static constexpr int FastStartCoin = 1000;
    static constexpr int MissionClearPointBase[3] = {10, 15, 20};

    // --- fight tuning ---
    static constexpr float AreaRange = 0.015f;
    // The perfect and great windows are widened by AreaRange once, in single precision.
    static constexpr float WidthRange[3][2] = {
        {0.455f - AreaRange, 0.545f + AreaRange}, {0.41f - AreaRange, 0.59f + AreaRange}, {0.275f, 0.725f}};
    static constexpr float HeightRange[3][2] = {
        {0.455f - AreaRange, 0.545f + AreaRange}, {0.41f - AreaRange, 0.59f + AreaRange}, {0.275f, 0.725f}};
    // Before the widening, the half-widths are 0.0625, 0.125 and 0.3125: the base 0.05, 0.1 and
    // 0.25 times ProfessionalRodCoefficient. The normal rod's 0.045, 0.09 and 0.225 are the same
    // base times 0.9.
    static constexpr float ProWidthRange[3][2] = {{0.4375f - AreaRange, 0.5625f + AreaRange},
                                                  {0.375f - AreaRange, 0.625f + AreaRange},
                                                  {0.1875f, 0.8125f}};
    // The unscaled base half-widths 0.05, 0.1 and 0.25. Unlike the other window tables, no row
    // here is widened by AreaRange.
    static constexpr float ProHeightRange[3][2] = {{0.45f, 0.55f}, {0.4f, 0.6f}, {0.25f, 0.75f}};
    static constexpr float NormalRodFreamX[2] = {-120.0f, 120.0f};
    // Listed from the higher value to the lower, the reverse of the X pair, and not symmetric
    // around 0: the frame spans 180 in height against 240 in width.
    static constexpr float NormalRodFreamY[2] = {100.0f, -80.0f};
    static constexpr float NormalRodCoefficient = 0.9f;
    // The window tables already contain the rod factors as finished numbers, so changing a
    // coefficient here does not move those windows; the tables have to be recalculated with it.
    static constexpr float ProfessionalRodCoefficient = 1.25f;
    static constexpr float RodHeightCoefficient = 0.9f;
    // Perfect, great, good, none: red, yellow, blue, white.
    static constexpr eng::Color TestFightFrameColor[4] = {eng::Color::red(), eng::Color::yellow(),
                                                          eng::Color::blue(), eng::Color::white()};
    // Limits of the seven bands of WeightTbl: band i lies between entries i and i + 1, hence one
    // entry more than there are factors. A weight of 1200 lies between 1000 and 1500, band 2,
    // factor 0.95. A weight above the last limit belongs to no band, so a search has to handle
    // that case.
    static constexpr float WeightRangeTbl[8] = {0.0f,    500.0f,  1000.0f, 1500.0f,
                                                2000.0f, 3000.0f, 5000.0f, 100000.0f};
    static constexpr float WeightTbl[7] = {1.0f, 0.975f, 0.95f, 0.925f, 0.9f, 0.875f, 0.85f};
    // Band limits for StaminaTbl, built like the weight bands: 0.5 lies between 0.35 and 0.65,
    // band 2, factor 0.3. The factor is highest in the lowest band.
    static constexpr float StaminaRangeTbl[5] = {0.0f, 0.1f, 0.35f, 0.65f, 1.0f};
    static constexpr float StaminaTbl[4] = {1.0f, 0.75f, 0.3f, 0.1f};
    // This table and the three after it have four entries, in the rating order perfect, great,
    // good, none.
    static constexpr float EvaluationTbl[4] = {2.0f, 1.2f, 1.0f, 0.0f};
    // The sign changes at the last entry: the first three ratings push the value one way and none
    // pushes it back. ReelOfHookDecreaseNum has the same pattern, so neither table may be treated
    // as a plain magnitude.
    static constexpr float PhysicalReel[4] = {2.0f, 1.0f, 0.5f, -2.0f};
    static constexpr float ReelOfHookDecreaseNum[4] = {50.0f, 25.0f, 10.0f, -25.0f};
    static constexpr float PhysicalFitnessSub[4] = {1.5f, 1.0f, 0.8f, 0.0f};
    // One row per player rank. The first column grows by 0.2 a rank and the second by 0.1, while
    // the other two stay at 1: row 3 is 1.6, 1.3, 1, 1.
    static constexpr float PlayerRankDamageRate[6][4] = {{1.0f, 1.0f, 1.0f, 1.0f}, {1.2f, 1.1f, 1.0f, 1.0f},
                                                         {1.4f, 1.2f, 1.0f, 1.0f}, {1.6f, 1.3f, 1.0f, 1.0f},
                                                         {1.8f, 1.4f, 1.0f, 1.0f}, {2.0f, 1.5f, 1.0f, 1.0f}};
    // One row per lure level, the lowest first. The first column falls evenly from 1 to 0.5 and
    // the second from 1 to 0.75, rounded to two decimals: row 4 is 1 - 4/18 = 0.78 and 1 - 4/36 =
    // 0.89. The last two columns do not change with level.
    static constexpr float LureLvHookRate[10][4] = {{1.0f, 1.0f, 1.0f, 1.0f},   {0.94f, 0.97f, 1.0f, 1.0f},
                                                    {0.89f, 0.94f, 1.0f, 1.0f}, {0.83f, 0.92f, 1.0f, 1.0f},
                                                    {0.78f, 0.89f, 1.0f, 1.0f}, {0.72f, 0.86f, 1.0f, 1.0f},
                                                    {0.67f, 0.83f, 1.0f, 1.0f}, {0.61f, 0.81f, 1.0f, 1.0f},
                                                    {0.56f, 0.78f, 1.0f, 1.0f}, {0.5f, 0.75f, 1.0f, 1.0f}};
    static constexpr float JumpSubHookGauge[5] = {100.0f, 50.0f, 25.0f, 50.0f, 50.0f};
    static constexpr float RepeatedWaitTimeMax = 7.5f;
    static constexpr float AutoReelSpeedRate = 4.0f;
    static constexpr float AutoReelAnimationRate = 2.0f;
    static constexpr float RetrieveSpeed = 0.01f;
    static constexpr float BiteDownWaitMax = 30.0f;
    static constexpr int WaitCountMax = 3;

    // --- lure tables, by lure type 0 PencilBait .. 9 CurlyTail ---
    static constexpr bool AmountMovementReeling[10] = {false, false, false, false, false,
                                                       false, false, true,  true,  false};
    // Read apart from the falling rates below: type 6 is false here although its two rates are 1.0
    // and 0.85.
    static constexpr bool IsFallLure[10] = {false, false, false, false, false, true, false, true, true, true};
    static constexpr bool IsActionDivingLure[10] = {false, false, true, true, true,
                                                    true,  true,  true, true, true};
    // Depths are negative below the surface, so the deeper value is the smaller number. The 0 of
    // types 0 and 1 goes with their false in IsActionDivingLure.
    static constexpr float MinActionDivingDepth[10] = {0.0f,  0.0f,  -0.5f, -0.7f, -0.7f,
                                                       -1.2f, -1.5f, -1.7f, -2.0f, -2.0f};
    static constexpr float SlowReelingFallLureDepthRate[10] = {0.0f, 0.0f, 0.0f, 0.0f, 0.7f,
                                                               1.0f, 1.0f, 1.0f, 1.0f, 1.0f};
    // Compared with slow reeling, fast reeling raises the rate for types 2 to 4 (type 4 from 0.7
    // to 0.8) and lowers it from type 5 on (1.0 to 0.85).
    static constexpr float FastReelingFallLureDepthRate[10] = {0.0f,  0.0f,  0.2f,  0.2f,  0.8f,
                                                               0.85f, 0.85f, 0.85f, 0.85f, 0.85f};
    // Never shallower than the type's MinActionDivingDepth, which leaves type 5, for example, the
    // range from -1.2 to -1.5. Changing either table must keep that order.
    static constexpr float LureMaxDepth[10] = {0.0f,  0.0f,  -1.0f, -1.0f, -1.5f,
                                               -1.5f, -2.0f, -2.0f, -2.3f, -2.3f};
    static constexpr eng::Vector3 LureShadowOffsetScale[10] = {
        {0.0f, 0.0f, 0.0f},   {0.0f, 0.0f, 0.0f},   {0.035f, 1.0f, 0.14f}, {0.05f, 1.0f, 0.12f},
        {0.04f, 1.0f, 0.18f}, {0.06f, 1.0f, 0.17f}, {0.05f, 1.0f, 0.13f},  {0.04f, 1.0f, 0.09f},
        {0.06f, 1.0f, 0.15f}, {0.03f, 1.0f, 0.23f}};
    static constexpr float LureShadowOffsetPosZ[10] = {0.0f,    0.0f,    -0.04f,  -0.03f, -0.05f,
                                                       -0.055f, -0.028f, -0.025f, -0.05f, -0.07f};
    static constexpr float RayHitDirection = 0.04f;
    static constexpr float ActionRayHitDirection = 0.125f;
    static constexpr int TutorialLureChangeNum[5] = {0, 2, 4, 6, 8};
    static constexpr int LureFastSelectRandomNum = 8;

    // --- fish, appeal and search ---
    static constexpr float FishActiveDistance = 50.0f;
    // All ten rows are equal, so at present only the column affects the result.
    static constexpr float DistanceCoefficient[10][3] = {
        {1.0f, 0.5f, 0.25f}, {1.0f, 0.5f, 0.25f}, {1.0f, 0.5f, 0.25f}, {1.0f, 0.5f, 0.25f},
        {1.0f, 0.5f, 0.25f}, {1.0f, 0.5f, 0.25f}, {1.0f, 0.5f, 0.25f}, {1.0f, 0.5f, 0.25f},
        {1.0f, 0.5f, 0.25f}, {1.0f, 0.5f, 0.25f}};
    static constexpr float SelectionMonsterMinRate = 0.33f;
    // With SelectionMonsterMinRate this cuts the range 0 to 1 into three nearly equal parts, as
    // many as there are monster sizes.
    static constexpr float SelectionMonsterMaxRate = 0.66f;
    static constexpr int MonsterS = 0;
    static constexpr int MonsterM = 1;
    static constexpr int MonsterL = 2;
    // Entries fall by 20 per row and rise by 20 per column. The rows add up to 240, 180 and 120,
    // so each entry is a chance of its own and not a share of 100.
    static constexpr float MonsterByteProbability[3][3] = {
        {60.0f, 80.0f, 100.0f}, {40.0f, 60.0f, 80.0f}, {20.0f, 40.0f, 60.0f}};
    static constexpr float WeightCorrectionNum = 0.002f;
    // Counted from a factor of 1, a hundred steps of WeightCorrectionNum reach this cap; the
    // length pair, 0.001 and 1.1, also takes a hundred.
    static constexpr float MaxWeightCorrectionNum = 1.2f;
    static constexpr float LengthCorrectionNum = 0.001f;
    static constexpr float MaxLengthCorrectionNum = 1.1f;
    static constexpr float LureFishDistanceMin = 0.5f;
    static constexpr float TargetCameraMaxRate = 1.0f;
    static constexpr float MinTargetRange = 5.0f;
    static constexpr float MaxTargetRange = 2.0f;
    static constexpr std::string_view InitPosChildName = "FishSchool_";
    // In FishType order from 0 to 11, so SmallFish, Num and Any have no entry and must not be used
    // as an index. "CatFish" and "SnakeHead" are capitalised differently from the enumerators, so
    // the texts cannot be derived from the enumerator names.
    static constexpr std::string_view InitPosFishName[12] = {
        "LargeMouthBass", "SmallMouthBass", "BlueGill", "CatFish", "Crappie", "StripedBass",
        "RainbowTrout",   "Carp",           "Pike",     "Tilapia", "Walleye", "SnakeHead"};
    static constexpr float FishPointInitDephtRate[4][2] = {
        {-0.3f, -1.0f}, {-1.0f, -1.5f}, {-1.5f, -2.0f}, {-2.0f, -2.3f}};
    // The midpoints of the four layers in FishPointInitDephtRate: (-0.3 - 1.0) / 2 = -0.65 for the
    // first. They are written out, so a change to a layer's limits has to be repeated here.
    static constexpr float averageMaxDepth[4] = {-0.65f, -1.25f, -1.75f, -2.15f};
    // Six rows, the number of courses; the columns are picked with MapAdjustIndexX and
    // MapAdjustIndexY, so row 5 gives 1.5 and 0.8.
    static constexpr float MapAdjustRate[6][2] = {{1.4f, 0.69f}, {1.8f, 1.0f},  {1.45f, 0.85f},
                                                  {1.0f, 0.67f}, {2.0f, 0.75f}, {1.5f, 0.8f}};
    static constexpr int MapAdjustIndexX = 0;
    static constexpr int MapAdjustIndexY = 1;

    // --- items and analytics texts ---
    static constexpr int ItemFlags[10] = {1, 2, 4, 8, 16, 32, 64, 128, 256, 512};
    // In ItemType order, but the texts are not the enumerator names: item 2, TargetCamera, is
    // "Target".
    static constexpr std::string_view Analytics_ItemName[10] = {
        "AppealUp",   "WideAppeal",      "Target",    "WideSonar",  "Hi-SpecSonar",
        "Hi-SpecMap", "ProfessionalRod", "PowerReel", "StrongHook", "ExtendTime"};
    static constexpr std::string_view Analytics_RewardSucces = "Succes_";
    static constexpr std::string_view Analytics_RewardFailure = "Failure_";
    static constexpr std::string_view BuyCoinText_En_01 = " coins.";

    // --- tutorial layout ---
    static constexpr int TutorialTextNumMax = 23;
    static constexpr std::string_view InstructionTextPass = "tutorial/tutorial_instruction_";
    // Upper window (true) for step 11 and steps 18 to 31.
    static constexpr bool IsTutorialActiveWindow[32] = {
        false, false, false, false, false, false, false, false, false, false, false,
        true,  false, false, false, false, false, false, true,  true,  true,  true,
        true,  true,  true,  true,  true,  true,  true,  true,  true,  true};

    // --- web pages (each behind the maker's web host, a setting) ---
    static constexpr std::string_view Html_Jp = "-jp.html";
    static constexpr std::string_view Html_En = ".html";
    // The guide, terms and privacy paths stop before the language ending: with Html_Jp this one
    // becomes "tarn2/terms/data/gp-jp.html", with Html_En "tarn2/terms/data/gp.html".
    static constexpr std::string_view DataInheritanceGuide_Google = "tarn2/terms/data/gp";
    static constexpr std::string_view DataInheritanceGuide_Ios = "tarn2/terms/data/ios";
    static constexpr std::string_view DataInheritanceGuide_Amazon = "tarn2/terms/data/amazon";
    static constexpr std::string_view TermsOfService_Google = "tarn2/terms/terms_of_service/gp";
    static constexpr std::string_view TermsOfService_Ios = "tarn2/terms/terms_of_service/ios";
    static constexpr std::string_view TermsOfService_Amazon = "tarn2/terms/terms_of_service/amazon";
    static constexpr std::string_view PrivacyPolicy_Google = "tarn2/terms/privacy_policy/gp";
    static constexpr std::string_view PrivacyPolicy_Ios = "tarn2/terms/privacy_policy/ios";
    static constexpr std::string_view PrivacyPolicy_Amazon = "tarn2/terms/privacy_policy/amazon";
    // Unlike the paths above, the three accounting paths already include the Japanese ending, so
    // Html_Jp or Html_En must not be added to them.
    static constexpr std::string_view Accounting_Google = "tarn2/terms/law/gp-jp.html";
    static constexpr std::string_view Accounting_Ios = "tarn2/terms/law/ios-jp.html";
    static constexpr std::string_view Accounting_Amazon = "tarn2/terms/law/amazon-jp.html";
};

}  // namespace tarn
