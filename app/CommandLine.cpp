/*
 * Turns the argument list into a CommandLine value and writes the two texts that explain the
 * options. Parse walks the arguments once, left to right, and gives up at the first bad one, so a
 * caller gets either a complete set of settings or a reason. Numbers go through one strict helper
 * that knows the range of each option. A new option needs a branch in Parse and an entry in both
 * Usage and Help, since nothing ties the three together.
 */
#include "app/CommandLine.h"

#include <cerrno>
#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

namespace tarn {

namespace {
// Accepts text only when the whole of it is a decimal number from min to max, both included; "12x"
// is refused because the conversion stops at the x. On failure out keeps its old value.
bool ParseInt(const std::string& text, long min, long max, int& out) {
    // For empty text strtol stops at once on the closing zero byte, which would pass the check
    // below as the number 0.
    if (text.empty()) return false;
    char* end = nullptr;
    // strtol sets errno on overflow but never clears it, so a value left by an earlier call would
    // look like a failure.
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
           "            [--backend URL] [--verbose] [--watch-controls]"
#if defined(TARN_DEV_FEATURES) && TARN_DEV_FEATURES
           " [--record FILE]"
#endif
           "\n       tarn --help   lists every option with its default\n";
}

// The numbers shown come from a default-constructed CommandLine, so they follow the initializers
// in the header. The two folders are passed in because their fields default to empty and the
// caller settles the real paths.
std::string CommandLine::Help(const std::vector<std::string>& scenes, const std::string& dataDir,
                              const std::string& assets) {
    const CommandLine defaults;
    std::string text =
        "usage: tarn [options]\n"
        "Runs Tarn, the bass-fishing game: in a window, or headless for tests, bots and "
        "benchmarks.\n\n";
    // Each option in a column of its own; a "\n" in its text goes on under the same column.
    constexpr size_t kColumn = 22;
    auto option = [&text](const char* name, const std::string& what) {
        std::string line = std::string("  ") + name;
        // "  --seed N" is 10 characters long and gets 12 spaces to reach column 22. A name that
        // fills the column still gets one space, and the test keeps the unsigned subtraction from
        // wrapping.
        line.append(line.size() < kColumn ? kColumn - line.size() : 1, ' ');
        for (char c : what) {
            line += c;
            if (c == '\n') line.append(kColumn, ' ');
        }
        text += line + "\n";
    };
    option("--headless",
           "no window and no sound: a fixed frame time of 1/fps s, as fast as the machine "
           "allows,\nthe same run for the same seed and script (default: a window)");
    option("--data-dir DIR", "the save files (default: " + dataDir + ")");
    option("--assets DIR", "the game's data (default: " + assets + ")");
    option("--lang ja|en", "the game's language (default: ja when the locale starts with \"ja\", else en)");
    option("--seed N",
           "the seed of the game's random numbers (default: " + std::to_string(defaults.seed) + ")");
    option("--size WxH", "the screen size in pixels (default: " + std::to_string(defaults.width) + "x" +
                             std::to_string(defaults.height) + ")");
    option("--frames N", "stop after N frames (default: run until a quit, or the window closes)");
    option("--fps N", "frames per second, 1 to 1000 (default: " + std::to_string(defaults.fps) + ")");
    option("--script FILE",
           "play input from FILE: one \"<seconds> <command> <args>\" a line (default: none)");
    option("--screenshot FILE",
           "write the last frame as a PNG at the end (default: none); a headless run "
           "draws it\noffscreen, or says that it cannot and exits with 1");
    option("--start-scene NAME", "the first scene, one of the scenes below (default: Boot)");
    option("--backend URL",
           "the record store: http://HOST:PORT for a tarn-server (default: the embedded store\nin the data "
           "folder, or the one <data-dir>/backend.json names)");
    option("--verbose", "print the developers' debug lines too (default: off)");
    option("--watch-controls",
           "log the scene and the live controls each second, and an error line when no control\nhas led "
           "anywhere for a minute (the soak's watch; default: off)");
#if defined(TARN_DEV_FEATURES) && TARN_DEV_FEATURES
    option("--record FILE", "write the input of the run to FILE as a script (default: none)");
#endif
    option("--help, -h", "this text");
    text += "\nscenes:";
    for (const std::string& scene : scenes) text += " " + scene;
    text +=
        "\n\nA bad option or script ends with 2; a final save or screenshot that could not be written "
        "with 1.\n";
    return text;
}

// A repeated option overwrites the earlier one. --help does not end the walk, so a bad option
// after it is still an error.
std::optional<CommandLine> CommandLine::Parse(const std::vector<std::string>& args, std::string& error) {
    CommandLine cl;
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        // Takes the next argument as the option's value and moves i past it, so the loop does not
        // read it as an option. Whatever stands there is taken, even with a leading dash, which is
        // how "--seed -5" works.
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
        } else if (a == "--verbose") {
            cl.verbose = true;
        } else if (a == "--watch-controls") {
            cl.watchControls = true;
        } else if (a == "--data-dir") {
            if (!value(cl.dataDir)) return std::nullopt;
            // An empty folder name is a slip (an unset variable), never a wish for the default:
            // the saves would go where the player did not ask.
            if (cl.dataDir.empty()) {
                error = "--data-dir takes a folder, not an empty name";
                return std::nullopt;
            }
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
            // The range is that of a 32-bit int; the lowest value is written as a subtraction
            // because 2147483648 does not fit a 32-bit long.
            if (!ParseInt(v, -2147483647L - 1, 2147483647L, cl.seed)) {
                error = "--seed takes a whole number, not \"" + v + "\"";
                return std::nullopt;
            }
            // The default seed is also a valid argument, so this flag alone tells the caller that
            // a script's recorded seed must not replace it.
            cl.seedGiven = true;
        } else if (a == "--size") {
            if (!value(v)) return std::nullopt;
            size_t x = v.find('x');
            // "1280x720" splits at the first x into 1280 and 720. "1280x" fails on its empty
            // height and "800x600x2" on the height "600x2". A width already stored by then does no
            // harm, as cl is dropped with the error.
            if (x == std::string::npos || !ParseInt(v.substr(0, x), 1, 16384, cl.width) ||
                !ParseInt(v.substr(x + 1), 1, 16384, cl.height)) {
                error = "--size takes WIDTHxHEIGHT in pixels, not \"" + v + "\"";
                return std::nullopt;
            }
            cl.sizeGiven = true;
        } else if (a == "--frames") {
            if (!value(v)) return std::nullopt;
            // 0 is allowed and runs no frame at all. A negative count is refused, so running
            // without a limit is only had by leaving the option out.
            if (!ParseInt(v, 0, 2147483647L, cl.frames)) {
                error = "--frames takes a number of frames, not \"" + v + "\"";
                return std::nullopt;
            }
        } else if (a == "--fps") {
            if (!value(v)) return std::nullopt;
            // The lower bound of 1 matters beyond taste: the main loop divides by this number to
            // get its frame time.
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
            // The name is not checked here, since the scenes are registered only later; main
            // refuses an unknown one.
            if (!value(cl.startScene)) return std::nullopt;
        } else if (a == "--backend") {
            // The address is stored as given and judged by ChooseBackend, which looks in the
            // settings file when it is empty.
            if (!value(cl.backend)) return std::nullopt;
        } else {
            // There are no positional arguments and no "--seed=5" form, so a stray word and a
            // joined value both end here.
            error = "unknown option \"" + a + "\"";
            return std::nullopt;
        }
    }
    return cl;
}

}  // namespace tarn
