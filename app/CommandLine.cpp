#include "app/CommandLine.h"

#include <cerrno>
#include <cstdlib>

namespace tarn {

namespace {
bool ParseInt(const std::string& text, long min, long max, int& out) {
    if (text.empty()) return false;
    char* end = nullptr;
    errno = 0;
    long v = std::strtol(text.c_str(), &end, 10);
    if (errno || *end || v < min || v > max) return false;
    out = int(v);
    return true;
}
}  // namespace

const char* CommandLine::Usage() {
    return "usage: tarn [--headless] [--data-dir DIR] [--assets DIR] [--lang ja|en] [--seed N] [--size WxH]\n"
           "            [--frames N] [--fps N] [--script FILE] [--screenshot FILE] [--start-scene NAME]\n"
           "            [--backend URL]\n"
#if defined(TARN_DEV_FEATURES) && TARN_DEV_FEATURES
           "            [--record FILE]\n"
#endif
        ;
}

std::optional<CommandLine> CommandLine::Parse(const std::vector<std::string>& args, std::string& error) {
    CommandLine cl;
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        auto value = [&](std::string& out) {
            if (i + 1 >= args.size()) {
                error = a + " needs a value";
                return false;
            }
            out = args[++i];
            return true;
        };
        std::string v;
        if (a == "--headless") {
            cl.headless = true;
        } else if (a == "--help" || a == "-h") {
            cl.help = true;
        } else if (a == "--data-dir") {
            if (!value(cl.dataDir)) return std::nullopt;
        } else if (a == "--assets") {
            if (!value(cl.assets)) return std::nullopt;
        } else if (a == "--lang") {
            if (!value(cl.lang)) return std::nullopt;
            if (cl.lang != "ja" && cl.lang != "en") {
                error = "--lang takes ja or en, not \"" + cl.lang + "\"";
                return std::nullopt;
            }
        } else if (a == "--seed") {
            if (!value(v)) return std::nullopt;
            if (!ParseInt(v, -2147483647L - 1, 2147483647L, cl.seed)) {
                error = "--seed takes a whole number, not \"" + v + "\"";
                return std::nullopt;
            }
            cl.seedGiven = true;
        } else if (a == "--size") {
            if (!value(v)) return std::nullopt;
            size_t x = v.find('x');
            if (x == std::string::npos || !ParseInt(v.substr(0, x), 1, 16384, cl.width) ||
                !ParseInt(v.substr(x + 1), 1, 16384, cl.height)) {
                error = "--size takes WIDTHxHEIGHT in pixels, not \"" + v + "\"";
                return std::nullopt;
            }
            cl.sizeGiven = true;
        } else if (a == "--frames") {
            if (!value(v)) return std::nullopt;
            if (!ParseInt(v, 0, 2147483647L, cl.frames)) {
                error = "--frames takes a number of frames, not \"" + v + "\"";
                return std::nullopt;
            }
        } else if (a == "--fps") {
            if (!value(v)) return std::nullopt;
            if (!ParseInt(v, 1, 1000, cl.fps)) {
                error = "--fps takes a frame rate from 1 to 1000, not \"" + v + "\"";
                return std::nullopt;
            }
            cl.fpsGiven = true;
        } else if (a == "--script") {
            if (!value(cl.script)) return std::nullopt;
        } else if (a == "--record") {
#if defined(TARN_DEV_FEATURES) && TARN_DEV_FEATURES
            if (!value(cl.record)) return std::nullopt;
#else
            // A player's build keeps no log of what was touched.
            error = "--record is only in development builds (-DTARN_DEV_FEATURES=ON)";
            return std::nullopt;
#endif
        } else if (a == "--screenshot") {
            if (!value(cl.screenshot)) return std::nullopt;
        } else if (a == "--start-scene") {
            if (!value(cl.startScene)) return std::nullopt;
        } else if (a == "--backend") {
            if (!value(cl.backend)) return std::nullopt;
        } else {
            error = "unknown option \"" + a + "\"";
            return std::nullopt;
        }
    }
    return cl;
}

}  // namespace tarn
