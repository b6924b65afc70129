// Every method name the game passes as text (delayed calls, messages, coroutines started by name,
// tween and fade completions) must be listed by some class's method table; a typo would otherwise
// only show as an error line at run time.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <set>
#include <sstream>

#include "engine/core/MethodTable.h"

namespace {

std::set<std::string> RegisteredNames() {
    std::set<std::string> names;
    for (const auto& [cls, method] : eng::MethodRegistry::AllNames()) names.insert(method);
    return names;
}

TEST(MethodNames, EveryNamePassedAsTextResolves) {
    const std::regex calls(
        R"re(\b(Invoke|InvokeRepeating|CancelInvoke|IsInvoking|SendMessage|BroadcastMessage|StartCoroutine|StopCoroutine|PostMessage)\s*\((?:[^;"]*,\s*)?"([A-Za-z_]\w*)")re");
    const std::regex fields(R"re(\.?\b(onComplete|onUpdate|onStart)\s*=\s*"([A-Za-z_]\w*)")re");
    const std::regex fades(
        R"re(\b(Fade(?:In|Out)|WhiteFade(?:In|Out)|LoadNextScene\w*)\s*\([^;]*,\s*"([A-Za-z_]\w*)"\s*\))re");
    const std::set<std::string> registered = RegisteredNames();
    std::vector<std::string> unresolved;
    size_t checked = 0;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(TARN_SOURCE_DIR "/game")) {
        if (!entry.is_regular_file()) continue;
        const auto ext = entry.path().extension();
        if (ext != ".cpp" && ext != ".h") continue;
        std::ifstream in(entry.path());
        std::stringstream text;
        text << in.rdbuf();
        const std::string source = text.str();
        for (const std::regex* re : {&calls, &fields, &fades}) {
            for (std::sregex_iterator it(source.begin(), source.end(), *re), end; it != end; ++it) {
                ++checked;
                const std::string name = (*it)[2];
                if (!registered.count(name))
                    unresolved.push_back(entry.path().filename().string() + ": " + name);
            }
        }
    }
    EXPECT_TRUE(unresolved.empty()) << [&] {
        std::string all;
        for (const auto& u : unresolved) all += u + "\n";
        return all;
    }();
    RecordProperty("names_checked", int(checked));
}

}  // namespace
