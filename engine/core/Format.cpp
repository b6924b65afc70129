/*
 * Expands numbered placeholders in one left-to-right pass. Text put in from an argument is never
 * scanned again, so braces inside an argument come out unchanged.
 */
#include "engine/core/Format.h"

namespace eng::detail {

std::string FormatArgs(std::string_view pattern, const std::vector<std::string>& args) {
    std::string out;
    out.reserve(pattern.size() + 16);
    for (size_t i = 0; i < pattern.size(); ++i) {
        char c = pattern[i];
        if (c == '{' && i + 1 < pattern.size() && pattern[i + 1] == '{') {
            out += '{';
            ++i;
        } else if (c == '}' && i + 1 < pattern.size() && pattern[i + 1] == '}') {
            out += '}';
            ++i;
        } else if (c == '{') {
            size_t close = pattern.find('}', i);
            size_t index = 0;
            // At least one digit must stand between the braces: "{}" has close equal to i + 1 and
            // stays as text, and so does "{x}".
            bool numeric = close != std::string_view::npos && close > i + 1;
            for (size_t k = i + 1; numeric && k < close; ++k) {
                if (pattern[k] < '0' || pattern[k] > '9')
                    numeric = false;
                else
                    index = index * 10 + size_t(pattern[k] - '0');
            }
            if (numeric && index < args.size()) {
                out += args[index];
                // The loop's own ++i then steps past the closing brace.
                i = close;
            } else {
                out += c;
            }
        } else {
            out += c;
        }
    }
    return out;
}

}  // namespace eng::detail
