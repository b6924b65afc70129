/*
 * Loads the lure rows from JSON and answers questions about them by lure type and level: appeal
 * power and range, released actions and the casting range box. Lookups go through one bounds check
 * that logs a bad lure type, and each then returns its own neutral answer. Reading pads every row
 * to full size, one box or more per course and ten release lists, and the lookups lean on that
 * padding. The range box also depends on the saved lure level and on the active items, not on the
 * table alone.
 */
#include "game/angler/LureInfoTbl.h"

#include <algorithm>

#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "game/core/GameManager.h"
#include "game/core/save/SaveData_PlayerData.h"
#include "game/core/tables/DesignerTable.h"
#include "game/core/tables/TableJsonReader.h"
#include "game/core/types/ItemState.h"
#include "game/fish/FishGameState.h"

namespace tarn {

namespace {
using ActionType = BassLure::ActionType;

float AddSteps(float init, float add, int lv) {
    // One addition per level, as the strengthening dialog has always drawn it.
    float value = init;
    // With init 1.0, add 0.25 and lv 3 the result is 1.75; a level of 0 or less leaves init
    // unchanged. Multiplying instead could differ in the last bits of the float.
    for (int i = 0; i < lv; ++i) value += add;
    return value;
}

bool Holds(const LureInfoTbl::ActionCommand& list, ActionType action) {
    const auto& a = list.m_ReleaseActionType;
    return std::find(a.begin(), a.end(), action) != a.end();
}
}  // namespace

void LureInfoTbl::Awake() {
    LoadTable(*this);
}

// The shared bounds check of the lookups; what names the calling lookup in the error line. The
// pointer leads into m_LureInfo and is good only until the next Read reassigns it.
const LureInfoTbl::LureInfo* LureInfoTbl::Record(int index, const char* what) const {
    if (index >= 0 && index < int(m_LureInfo.size())) return &m_LureInfo[size_t(index)];
    eng::Log::Error(eng::Format("LureInfoTbl.{0}: lure type {1} is not in the table", what, index));
    return nullptr;
}

LureInfoTbl::LureInfo LureInfoTbl::getLureInfo(int index) const {
    if (const LureInfo* info = Record(index, "getLureInfo")) return *info;
    // An unknown lure type gets the first row, and a default row only when the table is empty, so
    // callers cannot tell a bad index from lure 0 except by the error line.
    return m_LureInfo.empty() ? LureInfo{} : m_LureInfo[0];
}

// Release lists add up over the levels: lv 3 searches lists 0, 1 and 2. The debug flag
// isAllLureFull makes the answer true whatever the lists hold. A level below 1 returns before the
// table is touched and so logs nothing, and a level above the number of lists searches none of
// them.
bool LureInfoTbl::isLureActionCommand(int index, int lv, ActionType actionType) const {
    const DebugParams* debug = FishGameState::Debug();
    bool released = debug && debug->isAllLureFull;
    if (lv < 1) return released;
    const LureInfo* info = Record(index, "isLureActionCommand");
    if (!info || int(info->ActionCommand.size()) < lv) return released;
    for (int i = 0; i < lv; ++i)
        if (Holds(info->ActionCommand[size_t(i)], actionType)) released = true;
    return released;
}

int LureInfoTbl::getLureActionLv(int index, ActionType actionType) const {
    const LureInfo* info = Record(index, "getLureActionLv");
    if (!info) return 0;
    const int lists = std::min(int(info->ActionCommand.size()), ReleaseListNum);
    if (lists < ReleaseListNum)
        eng::Log::Error(eng::Format("LureInfoTbl.getLureActionLv: lure {0} has {1} release lists, not 10",
                                    index, int(info->ActionCommand.size())));
    // The search starts at list 1, so 0 stands for an action found only in list 0 as well as for
    // one found nowhere. An action first found in list 3 returns 3, while isLureActionCommand
    // reports it from lv 4 on, since that call counts lists from 1.
    for (int i = 1; i < lists; ++i)
        if (Holds(info->ActionCommand[size_t(i)], actionType)) return i;
    return 0;
}

eng::Vector3 LureInfoTbl::getLureRangeBox(int stageindex, int luretype, int lv) const {
    // A course outside the range gives a zero box without an error line, unlike a bad lure type or
    // a row that has no box for the course.
    if (stageindex < 0 || stageindex >= CourseNum) return {};
    const LureInfo* info = Record(luretype, "getLureRangeBox");
    if (!info) return {};
    if (stageindex >= int(info->BoxScaleSize.size()) ||
        info->BoxScaleSize[size_t(stageindex)].boxSize.empty()) {
        eng::Log::Error(eng::Format("LureInfoTbl.getLureRangeBox: lure {0} has no box for course {1}",
                                    luretype, stageindex));
        return {};
    }
    const std::vector<eng::Vector3>& boxes = info->BoxScaleSize[size_t(stageindex)].boxSize;
    // Only -1 asks for the saved level; the game manager is not needed for any other value.
    if (lv == -1) lv = GameManager::Instance()->PlayerData().getLureLv(luretype);
    // Levels count from 1, so lv 1 reads boxes[0]. A level outside the list takes the first box,
    // not the nearest: with three boxes, lv 4 gives boxes[0]. This path also returns before the
    // WideAppeal enlargement below.
    if (lv <= 0 || lv > int(boxes.size())) return boxes[0];
    eng::Vector3 box = boxes[size_t(lv - 1)];
    if (const ItemState* items = ItemState::Scene(); items && items->IsActive(ItemType::WideAppeal))
        box += m_AddSize;
    return box;
}

// With AppealPowerInit 10 and AppealPowerAdd 2, lv 3 gives 16. A lure type outside the table gives
// 0, which is also a possible table value.
float LureInfoTbl::getLurePowerLv(int luretype, int lv) const {
    const LureInfo* info = Record(luretype, "getLurePowerLv");
    return info ? AddSteps(info->AppealData.AppealPowerInit, info->AppealData.AppealPowerAdd, lv) : 0.0f;
}

float LureInfoTbl::getLureRangeLv(int luretype, int lv) const {
    const LureInfo* info = Record(luretype, "getLureRangeLv");
    return info ? AddSteps(info->AppealData.AppealRangeInit, info->AppealData.AppealRangeAdd, lv) : 0.0f;
}

// Starts from the same initial value as getLurePowerLv but climbs by the reinforcement step, so
// the two agree at level 0 and drift apart above it wherever the steps differ.
float LureInfoTbl::getLurePowerLvReinforcement(int luretype, int lv) const {
    const LureInfo* info = Record(luretype, "getLurePowerLvReinforcement");
    return info ? AddSteps(info->AppealData.AppealPowerInit, info->AppealData.AppealPowerReinforcementAddDraw,
                           lv)
                : 0.0f;
}

float LureInfoTbl::getLureRangeLvReinforcement(int luretype, int lv) const {
    const LureInfo* info = Record(luretype, "getLureRangeLvReinforcement");
    return info ? AddSteps(info->AppealData.AppealRangeInit, info->AppealData.AppealRangeReinforcementAddDraw,
                           lv)
                : 0.0f;
}

// ---------------------------------------------------------------- reading

namespace {
// Num is a count, so the highest action value is one below it.
constexpr int kActionMax = int(ActionType::Num) - 1;

std::vector<ActionType> ReadActions(TableJsonReader& r, const nlohmann::json& obj, const std::string& at,
                                    const char* key, int expected) {
    std::vector<int> raw = r.IntArray(obj, at, key, expected, 0, kActionMax);
    std::vector<ActionType> actions;
    for (int a : raw) actions.push_back(ActionType(a));
    return actions;
}
}  // namespace

void LureInfoTbl::Read(TableJsonReader& r, const nlohmann::json& json) {
    // Rows from an earlier Read are dropped here, which ends the life of pointers handed out by
    // Record.
    m_LureInfo.assign(LureTypeNum, LureInfo{});
    r.RejectUnknown(json, "",
                    {"m_LureInfo", "m_AddSize", "m_AppealPowerMax", "m_AppealRangeMax", "m_NoticeProbability",
                     "m_NotNoticeRate"});
    m_AddSize = r.Vector(json, "", "m_AddSize");
    m_AppealPowerMax = r.Float(json, "", "m_AppealPowerMax", 0.0f, 1e6f);
    m_AppealRangeMax = r.Float(json, "", "m_AppealRangeMax", 0.0f, 1e6f);
    std::vector<float> notice = r.FloatArray(json, "", "m_NoticeProbability", 3, 0.0f, 100.0f);
    for (size_t i = 0; i < 3; ++i) m_NoticeProbability[i] = notice[i];
    m_NotNoticeRate = r.Float(json, "", "m_NotNoticeRate", 0.0f, 1.0f);

    const nlohmann::json* rows = r.Array(json, "", "m_LureInfo", LureTypeNum);
    // The loop runs over the lure types, not over the rows in the file, so that a missing row is
    // padded as well and m_LureInfo keeps one entry per type.
    for (size_t t = 0; t < size_t(LureTypeNum); ++t) {
        LureInfo& info = m_LureInfo[t];
        const bool present = rows && t < rows->size();
        if (!present) {
            // A lure the file lacks still answers every lookup: one empty box per course, ten empty lists.
            info.m_ActionType.assign(ActionButtonNum, ActionType::None);
            info.ActionTexture.assign(ActionButtonNum, "none");
            info.BoxScaleSize.assign(CourseNum, BoxScale{{eng::Vector3()}});
            info.ActionCommand.assign(ReleaseListNum, ActionCommand{});
            continue;
        }
        const std::string at = TableJsonReader::Join("m_LureInfo", t);
        const nlohmann::json& row = (*rows)[t];
        r.RejectUnknown(row, at,
                        {"actionNum", "m_ActionType", "AppealPower", "AppealRange", "AppealData",
                         "ActionTexture", "BoxScaleSize", "ActionCommand", "m_FightLurePosOffset"});
        info.actionNum = r.Int(row, at, "actionNum", 0, ActionButtonNum);
        info.m_ActionType = ReadActions(r, row, at, "m_ActionType", ActionButtonNum);
        info.AppealPower = r.FloatArray(row, at, "AppealPower");
        info.AppealRange = r.FloatArray(row, at, "AppealRange");
        // Without an AppealData member the row keeps the default values of LureAddPowerRange.
        if (const nlohmann::json* data = r.Member(row, at, "AppealData")) {
            const std::string here = TableJsonReader::Join(at, "AppealData");
            r.RejectUnknown(*data, here,
                            {"AppealPowerInit", "AppealRangeInit", "AppealPowerAdd", "AppealRangeAdd",
                             "AppealPowerReinforcementAddDraw", "AppealRangeReinforcementAddDraw"});
            LureAddPowerRange& d = info.AppealData;
            d.AppealPowerInit = r.Float(*data, here, "AppealPowerInit", 0.0f, 1e6f);
            d.AppealRangeInit = r.Float(*data, here, "AppealRangeInit", 0.0f, 1e6f);
            d.AppealPowerAdd = r.Float(*data, here, "AppealPowerAdd", 0.0f, 1e6f);
            d.AppealRangeAdd = r.Float(*data, here, "AppealRangeAdd", 0.0f, 1e6f);
            d.AppealPowerReinforcementAddDraw =
                r.Float(*data, here, "AppealPowerReinforcementAddDraw", 0.0f, 1e6f);
            d.AppealRangeReinforcementAddDraw =
                r.Float(*data, here, "AppealRangeReinforcementAddDraw", 0.0f, 1e6f);
        }
        info.ActionTexture.clear();
        if (const nlohmann::json* textures = r.Array(row, at, "ActionTexture", ActionButtonNum)) {
            for (size_t b = 0; b < size_t(ActionButtonNum); ++b) {
                // Exactly ActionButtonNum names are pushed, however many the file has. An entry
                // that is present but not a text gets its own error line; one past the end of the
                // array just becomes "none".
                const bool text = b < textures->size() && (*textures)[b].is_string();
                if (b < textures->size() && !text)
                    r.Error(TableJsonReader::Join(TableJsonReader::Join(at, "ActionTexture"), b),
                            "not a text; \"none\" is used");
                info.ActionTexture.push_back(text ? (*textures)[b].get<std::string>() : "none");
            }
        } else {
            info.ActionTexture.assign(ActionButtonNum, "none");
        }
        // Filled before reading so that a course the file leaves out keeps one zero box.
        // getLureRangeBox takes boxes[0] for levels outside the list, so a course must not end up
        // with an empty one.
        info.BoxScaleSize.assign(CourseNum, BoxScale{{eng::Vector3()}});
        if (const nlohmann::json* courses = r.Array(row, at, "BoxScaleSize", CourseNum)) {
            for (size_t c = 0; c < courses->size() && c < size_t(CourseNum); ++c) {
                const std::string here = TableJsonReader::Join(TableJsonReader::Join(at, "BoxScaleSize"), c);
                r.RejectUnknown((*courses)[c], here, {"boxSize"});
                const nlohmann::json* boxes = r.Array((*courses)[c], here, "boxSize");
                std::vector<eng::Vector3> sizes;
                for (size_t b = 0; boxes && b < boxes->size(); ++b)
                    sizes.push_back(r.VectorValue(
                        (*boxes)[b], TableJsonReader::Join(TableJsonReader::Join(here, "boxSize"), b)));
                if (sizes.empty()) {
                    r.Error(here, "a course needs at least one box; a box of zero size is used");
                    sizes.push_back({});
                }
                info.BoxScaleSize[c].boxSize = std::move(sizes);
            }
        }
        // All ten lists exist before any is read. With fewer, getLureActionLv would log an error
        // at each call and isLureActionCommand would find nothing at the higher levels.
        info.ActionCommand.assign(ReleaseListNum, ActionCommand{});
        if (const nlohmann::json* lists = r.Array(row, at, "ActionCommand", ReleaseListNum)) {
            for (size_t l = 0; l < lists->size() && l < size_t(ReleaseListNum); ++l) {
                const std::string here = TableJsonReader::Join(TableJsonReader::Join(at, "ActionCommand"), l);
                r.RejectUnknown((*lists)[l], here, {"m_ReleaseActionType"});
                info.ActionCommand[l].m_ReleaseActionType =
                    ReadActions(r, (*lists)[l], here, "m_ReleaseActionType", -1);
            }
        }
        info.m_FightLurePosOffset = r.Vector(row, at, "m_FightLurePosOffset");
    }
}

}  // namespace tarn
