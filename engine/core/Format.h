// Positional text formatting in the "{0} … {1}" form the game's log lines are written in.
#pragma once

#include <sstream>
#include <string>
#include <string_view>
#include <vector>

namespace eng {

namespace detail {
template <typename T>
std::string ToText(const T& value) {
    if constexpr (std::is_convertible_v<const T&, std::string_view>) {
        return std::string(std::string_view(value));
    } else if constexpr (std::is_same_v<T, bool>) {
        return value ? "True" : "False";
    } else {
        std::ostringstream out;
        out << value;
        return out.str();
    }
}
std::string FormatArgs(std::string_view pattern, const std::vector<std::string>& args);
}  // namespace detail

// Replaces {n} with the n-th argument; "{{" and "}}" stand for braces. A placeholder without an
// argument is left as it stands, so a wrong format never loses the rest of a log line.
template <typename... Args>
std::string Format(std::string_view pattern, const Args&... args) {
    return detail::FormatArgs(pattern, {detail::ToText(args)...});
}

}  // namespace eng
