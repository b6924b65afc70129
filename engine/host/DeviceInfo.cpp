/*
 * Reduces a locale name to a short lower-case language code, taken from the given language or else
 * from the environment.
 */
#include "engine/host/DeviceInfo.h"

#include <cctype>
#include <cstdlib>

namespace eng {

DesktopDeviceInfo::DesktopDeviceInfo(const std::string& language, std::string appVersion)
    : m_Language(language.empty() ? EnvironmentLanguage() : LanguageOfLocale(language)),
      m_Version(std::move(appVersion)) {}

std::string DesktopDeviceInfo::LanguageOfLocale(const std::string& locale) {
    std::string code;
    for (char c : locale) {
        if (!std::isalpha(static_cast<unsigned char>(c))) break;
        code += char(std::tolower(static_cast<unsigned char>(c)));
    }
    // "ja_JP.UTF-8" stops at the underscore and gives "ja"; "C.UTF-8" leaves one letter and gives
    // "en".
    if (code.size() < 2 || code.size() > 3 || code == "c" || locale == "POSIX") return "en";
    return code;
}

std::string DesktopDeviceInfo::EnvironmentLanguage() {
    for (const char* var : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* v = std::getenv(var);
        // An empty variable counts as unset, but "C" ends the search with "en".
        if (v && *v) return LanguageOfLocale(v);
    }
    return "en";
}

}  // namespace eng
