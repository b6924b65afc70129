// The input script parser: any text either parses into commands in time order, every number finite,
// or names its bad line with no raw control byte in it.
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "engine/input/InputScript.h"
#include "tests/fuzz/FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    tarn::fuzz::QuietLog();
    std::string error;
    auto script = eng::InputScript::Parse(std::string(reinterpret_cast<const char*>(data), size), error);
    if (!script) {
        if (error.rfind("line ", 0) != 0) std::abort();  // every refusal names its line
        for (char c : error)
            if (uint8_t(c) < 0x20 || c == 0x7f) std::abort();  // shown escaped
        return 0;
    }
    double last = 0;
    for (const auto& c : script->Commands()) {
        if (c.time < last) std::abort();
        if (!std::isfinite(c.time) || !std::isfinite(c.x) || !std::isfinite(c.y)) std::abort();
        last = c.time;
    }
    return 0;
}
