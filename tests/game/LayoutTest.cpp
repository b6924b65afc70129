// The game's folders keep their layering: headers form no cycle between areas, the save store and
// the designer tables reach nothing above core/, no header of core/ (the game manager's first)
// pulls in an area above it, and the includes that still run from a lower area to a higher one are
// the ones in a checked-in list that may only shrink. The checks read the #include lines of every
// file under game/.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <regex>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "tests/support/TempDir.h"

namespace {

namespace fs = std::filesystem;

// One #include "game/..." line: the including file and the included one, both as written from the
// source root ("game/core/GameManager.h").
struct Include {
    std::string from;
    std::string to;
};

bool IsHeader(const std::string& path) {
    return path.ends_with(".h");
}

bool InCore(const std::string& path) {
    return path.starts_with("game/core/");
}

// The area a file belongs to: the first folder under game/. A sub-folder is part of its area,
// except core's types/, save/ and tables/, which are rooms of their own below the rest of core.
std::string AreaOf(const std::string& path) {
    const size_t first = path.find('/');
    const size_t second = path.find('/', first + 1);
    if (second == std::string::npos) return path.substr(0, first);
    std::string area = path.substr(0, second);
    if (area == "game/core") {
        for (const char* room : {"game/core/types/", "game/core/save/", "game/core/tables/"}) {
            if (path.starts_with(room)) return std::string(room, std::string_view(room).size() - 1);
        }
    }
    return area;
}

// The floor of each area, lowest first; areas on one floor may include each other's files.
int FloorOf(const std::string& area) {
    static const std::map<std::string, int> kFloors = {
        {"game/core/types", 0}, {"game/core/save", 1}, {"game/core/tables", 1}, {"game/core", 2},
        {"game/sound", 3},      {"game/language", 3},  {"game/device", 3},      {"game/screen", 3},
        {"game/debug", 4},      {"game/online", 5},    {"game/ads", 5},         {"game/fish", 6},
        {"game/angler", 7},     {"game/outing", 8},    {"game/rivals", 8},      {"game/modes", 9},
        {"game/hud", 10},       {"game/menus", 10},    {"game/shop", 10},       {"game/rankings", 10},
        {"game/scenes", 11}};
    const auto it = kFloors.find(area);
    return it == kFloors.end() ? -1 : it->second;
}

std::vector<Include> ReadIncludes(const fs::path& root) {
    static const std::regex kInclude(R"re(^\s*#\s*include\s*"(game/[^"]+)")re");
    std::vector<Include> out;
    for (const auto& entry : fs::recursive_directory_iterator(root / "game")) {
        if (!entry.is_regular_file()) continue;
        const std::string ext = entry.path().extension().string();
        if (ext != ".h" && ext != ".cpp") continue;
        const std::string from = fs::relative(entry.path(), root).generic_string();
        std::ifstream in(entry.path());
        std::string line;
        std::smatch m;
        while (std::getline(in, line)) {
            if (std::regex_search(line, m, kInclude)) out.push_back({from, m[1].str()});
        }
    }
    std::sort(out.begin(), out.end(), [](const Include& a, const Include& b) {
        return a.from != b.from ? a.from < b.from : a.to < b.to;
    });
    return out;
}

std::string Describe(const Include& i) {
    return i.from + " includes " + i.to;
}

// Every edge between areas that lies on a cycle, with the header include that makes it.
std::vector<std::string> HeaderCycles(const std::vector<Include>& includes) {
    std::map<std::string, std::map<std::string, Include>> edges;  // first include of each edge
    for (const auto& i : includes) {
        if (!IsHeader(i.from)) continue;
        const std::string a = AreaOf(i.from);
        const std::string b = AreaOf(i.to);
        if (a != b) edges[a].try_emplace(b, i);
    }
    auto reaches = [&](const std::string& start, const std::string& goal) {
        std::set<std::string> seen;
        std::vector<std::string> open{start};
        while (!open.empty()) {
            const std::string at = open.back();
            open.pop_back();
            if (at == goal) return true;
            if (!seen.insert(at).second) continue;
            if (auto it = edges.find(at); it != edges.end()) {
                for (const auto& [next, _] : it->second) open.push_back(next);
            }
        }
        return false;
    };
    std::vector<std::string> out;
    for (const auto& [a, targets] : edges) {
        for (const auto& [b, include] : targets) {
            if (reaches(b, a)) out.push_back(a + " -> " + b + " (" + Describe(include) + ")");
        }
    }
    return out;
}

// Files under any of `folders` (h and cpp) that include game/ outside core/.
std::vector<std::string> AboveCore(const std::vector<Include>& includes,
                                   const std::vector<std::string>& folders, bool headersOnly) {
    std::vector<std::string> out;
    for (const auto& i : includes) {
        if (headersOnly && !IsHeader(i.from)) continue;
        const bool inFolder = std::any_of(folders.begin(), folders.end(),
                                          [&](const std::string& f) { return i.from.starts_with(f); });
        if (inFolder && !InCore(i.to)) out.push_back(Describe(i));
    }
    return out;
}

std::vector<std::string> SaveAndTablesAboveCore(const std::vector<Include>& includes) {
    return AboveCore(includes, {"game/core/save/", "game/core/tables/"}, false);
}

std::vector<std::string> GameManagerHeaderAboveCore(const std::vector<Include>& includes) {
    std::vector<std::string> out;
    for (const auto& i : includes) {
        if (i.from == "game/core/GameManager.h" && !InCore(i.to)) out.push_back(Describe(i));
    }
    return out;
}

std::vector<std::string> CoreHeadersAboveCore(const std::vector<Include>& includes) {
    return AboveCore(includes, {"game/core/"}, true);
}

// Areas that have no floor yet: a new folder gets its place in the order before it is used.
std::vector<std::string> AreasWithoutFloor(const std::vector<Include>& includes) {
    std::set<std::string> out;
    for (const auto& i : includes) {
        for (const std::string& path : {i.from, i.to}) {
            if (FloorOf(AreaOf(path)) < 0) out.insert(AreaOf(path));
        }
    }
    return {out.begin(), out.end()};
}

// Includes, in headers and .cpp files, that reach from a lower floor to a higher one.
std::vector<std::string> UpwardIncludes(const std::vector<Include>& includes) {
    std::vector<std::string> out;
    for (const auto& i : includes) {
        if (FloorOf(AreaOf(i.to)) > FloorOf(AreaOf(i.from))) out.push_back(Describe(i));
    }
    return out;
}

// The checked-in list: one "<file> includes <file>" a line; blank lines and # comments are skipped.
std::vector<std::string> ReadList(const fs::path& file) {
    std::vector<std::string> out;
    std::ifstream in(file);
    std::string line;
    while (std::getline(in, line)) {
        while (!line.empty() && (line.back() == '\r' || line.back() == ' ')) line.pop_back();
        if (!line.empty() && line[0] != '#') out.push_back(line);
    }
    std::sort(out.begin(), out.end());
    return out;
}

// What differs between the upward includes found and the list: a new one fails (use a record, a
// signal or a hook instead), and so does a listed one that is gone (the list only shrinks).
std::vector<std::string> CompareWithList(const std::vector<std::string>& found,
                                         const std::vector<std::string>& listed) {
    std::vector<std::string> sortedFound = found;
    std::sort(sortedFound.begin(), sortedFound.end());
    std::vector<std::string> added;
    std::vector<std::string> gone;
    std::set_difference(sortedFound.begin(), sortedFound.end(), listed.begin(), listed.end(),
                        std::back_inserter(added));
    std::set_difference(listed.begin(), listed.end(), sortedFound.begin(), sortedFound.end(),
                        std::back_inserter(gone));
    std::vector<std::string> out;
    for (const auto& a : added)
        out.push_back("new upward include (write a record, raise a signal or call a hook): " + a);
    for (const auto& g : gone) out.push_back("no longer there, delete its line from the list: " + g);
    return out;
}

const char* const kUpwardList = "tests/game/UpwardIncludes.txt";

std::string Lines(const std::vector<std::string>& problems) {
    std::string out;
    for (const auto& p : problems) out += "\n  " + p;
    return out;
}

const std::vector<Include>& GameIncludes() {
    static const std::vector<Include> includes = ReadIncludes(TARN_SOURCE_DIR);
    return includes;
}

TEST(GameLayout, TheReaderSeesTheGamesIncludes) {
    // A wrong root would pass every check below with nothing read.
    const auto& includes = GameIncludes();
    ASSERT_GT(includes.size(), 100u);
    EXPECT_TRUE(std::any_of(includes.begin(), includes.end(), [](const Include& i) {
        return i.from == "game/core/GameManager.cpp" && i.to == "game/core/GameManager.h";
    }));
}

TEST(GameLayout, HeadersFormNoCycleBetweenFolders) {
    const auto problems = HeaderCycles(GameIncludes());
    EXPECT_TRUE(problems.empty()) << "headers form a cycle between folders:" << Lines(problems);
}

TEST(GameLayout, SaveAndTablesIncludeNothingAboveCore) {
    const auto problems = SaveAndTablesAboveCore(GameIncludes());
    EXPECT_TRUE(problems.empty()) << "save/ and tables/ reach above core/ (use a hook):" << Lines(problems);
}

TEST(GameLayout, TheGameManagersHeaderIncludesNothingAboveCore) {
    const auto problems = GameManagerHeaderAboveCore(GameIncludes());
    EXPECT_TRUE(problems.empty()) << "GameManager.h includes an area above core/:" << Lines(problems);
}

TEST(GameLayout, NoHeaderOfCoreIncludesAnAreaAboveIt) {
    const auto problems = CoreHeadersAboveCore(GameIncludes());
    EXPECT_TRUE(problems.empty()) << "headers of core/ include an area above core/:" << Lines(problems);
}

TEST(GameLayout, EveryAreaHasItsFloor) {
    const auto problems = AreasWithoutFloor(GameIncludes());
    EXPECT_TRUE(problems.empty()) << "give these folders their place in the order of the areas:"
                                  << Lines(problems);
}

TEST(GameLayout, UpwardIncludesAreOnlyTheListedOnes) {
    const fs::path list = fs::path(TARN_SOURCE_DIR) / kUpwardList;
    ASSERT_TRUE(fs::exists(list)) << list;
    const auto problems = CompareWithList(UpwardIncludes(GameIncludes()), ReadList(list));
    EXPECT_TRUE(problems.empty()) << kUpwardList << " differs from the includes:" << Lines(problems);
}

// The checks themselves, on a small tree that breaks each rule once.
TEST(GameLayout, EachCheckNamesTheFilesThatBreakIt) {
    tarn::test::TempDir dir;
    const fs::path root = dir.Path();
    auto write = [&](const std::string& path, const std::string& text) {
        fs::create_directories((root / path).parent_path());
        std::ofstream(root / path) << text;
    };
    write("game/fish/Fish.h", "#pragma once\n#include \"game/menus/Card.h\"\n");
    write("game/menus/Card.h", "#pragma once\n  #  include \"game/hud/Gauge.h\"  // spaced\n");
    write("game/hud/Gauge.h", "#pragma once\n#include \"game/fish/Fish.h\"\n");
    // A .cpp may call across areas: this closes no cycle.
    write("game/online/Backend.cpp", "#include \"game/fish/Fish.h\"\n");
    write("game/fish/Fish.cpp", "#include \"game/online/Backend.h\"\n");
    write("game/online/Backend.h", "#pragma once\n#include <string>\n");
    write("game/core/save/Record.cpp",
          "#include \"game/core/save/Record.h\"\n#include \"game/online/Backend.h\"\n");
    write("game/core/save/Record.h", "#pragma once\n// #include \"game/menus/Card.h\" is only a comment\n");
    write("game/core/tables/Table.h",
          "#pragma once\n#include \"game/core/Types.h\"\n#include \"game/fish/Fish.h\"\n");
    write("game/core/Types.h", "#pragma once\n");
    write("game/core/GameManager.h",
          "#pragma once\n#include \"game/core/save/Record.h\"\n#include \"game/menus/Card.h\"\n");
    write("game/core/GameManager.cpp",
          "#include \"game/core/GameManager.h\"\n#include \"game/hud/Gauge.h\"\n");

    const auto includes = ReadIncludes(root);
    EXPECT_EQ(HeaderCycles(includes),
              (std::vector<std::string>{
                  "game/fish -> game/menus (game/fish/Fish.h includes game/menus/Card.h)",
                  "game/hud -> game/fish (game/hud/Gauge.h includes game/fish/Fish.h)",
                  "game/menus -> game/hud (game/menus/Card.h includes game/hud/Gauge.h)",
              }));
    EXPECT_EQ(SaveAndTablesAboveCore(includes),
              (std::vector<std::string>{"game/core/save/Record.cpp includes game/online/Backend.h",
                                        "game/core/tables/Table.h includes game/fish/Fish.h"}));
    EXPECT_EQ(GameManagerHeaderAboveCore(includes),
              (std::vector<std::string>{"game/core/GameManager.h includes game/menus/Card.h"}));
    EXPECT_EQ(CoreHeadersAboveCore(includes),
              (std::vector<std::string>{"game/core/GameManager.h includes game/menus/Card.h",
                                        "game/core/tables/Table.h includes game/fish/Fish.h"}));
    // Online sits below fish, fish below menus; the tables' room below the rest of core.
    EXPECT_EQ(UpwardIncludes(includes),
              (std::vector<std::string>{"game/core/GameManager.cpp includes game/hud/Gauge.h",
                                        "game/core/GameManager.h includes game/menus/Card.h",
                                        "game/core/save/Record.cpp includes game/online/Backend.h",
                                        "game/core/tables/Table.h includes game/core/Types.h",
                                        "game/core/tables/Table.h includes game/fish/Fish.h",
                                        "game/fish/Fish.h includes game/menus/Card.h",
                                        "game/online/Backend.cpp includes game/fish/Fish.h"}));
    EXPECT_TRUE(AreasWithoutFloor(includes).empty());
}

TEST(GameLayout, RoomsOfCoreAndFloorsOfAreas) {
    struct Case {
        const char* path;
        const char* area;
        int floor;
    };
    const Case kCases[] = {
        {"game/core/types/FishTypes.h", "game/core/types", 0},
        {"game/core/save/SaveData.cpp", "game/core/save", 1},
        {"game/core/tables/DesignerTable.h", "game/core/tables", 1},
        {"game/core/GameManager.h", "game/core", 2},
        {"game/modes/missions/MissionStandings.h", "game/modes", 9},
        {"game/scenes/GameScene.cpp", "game/scenes", 11},
        {"game/weather/Rain.h", "game/weather", -1},
    };
    for (const auto& c : kCases) {
        EXPECT_EQ(AreaOf(c.path), c.area) << c.path;
        EXPECT_EQ(FloorOf(AreaOf(c.path)), c.floor) << c.path;
    }
    EXPECT_EQ(AreasWithoutFloor({{"game/weather/Rain.cpp", "game/core/Common.h"}}),
              (std::vector<std::string>{"game/weather"}));
}

TEST(GameLayout, TheListOnlyShrinks) {
    tarn::test::TempDir dir;
    const fs::path list = fs::path(dir.Path()) / "list.txt";
    std::ofstream(list) << "# upward includes\n\ngame/fish/A.cpp includes game/hud/B.h\r\n"
                           "game/fish/A.cpp includes game/hud/C.h\n";
    const auto listed = ReadList(list);
    ASSERT_EQ(listed.size(), 2u);
    EXPECT_TRUE(
        CompareWithList({"game/fish/A.cpp includes game/hud/C.h", "game/fish/A.cpp includes game/hud/B.h"},
                        listed)
            .empty());
    EXPECT_EQ(
        CompareWithList({"game/fish/A.cpp includes game/hud/B.h", "game/fish/D.cpp includes game/hud/B.h"},
                        listed),
        (std::vector<std::string>{
            "new upward include (write a record, raise a signal or call a hook): game/fish/D.cpp includes "
            "game/hud/B.h",
            "no longer there, delete its line from the list: game/fish/A.cpp includes game/hud/C.h"}));
}

}  // namespace
