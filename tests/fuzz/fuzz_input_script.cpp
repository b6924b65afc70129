// The input script parser: any text either parses into commands in time order or names its bad line.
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
        return 0;
    }
    double last = 0;
    for (const auto& c : script->Commands()) {
        if (c.time < last) std::abort();
        last = c.time;
    }
    return 0;
}
