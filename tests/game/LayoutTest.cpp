// The game's folders keep their layering: headers form no cycle between areas, the save store and
// the designer tables reach nothing above core/, and no header of core/ (the game manager's first)
// pulls in an area above it. The checks read the #include lines of every file under game/.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <string>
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

// The area a file belongs to: the first folder under game/. A sub-folder is part of its area, so
// core's save/ and tables/ are core's own (they use core's shared types, and core holds them).
std::string AreaOf(const std::string& path) {
    const size_t first = path.find('/');
    const size_t second = path.find('/', first + 1);
    return second == std::string::npos ? path.substr(0, first) : path.substr(0, second);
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
}

}  // namespace
