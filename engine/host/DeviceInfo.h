// What the game asks about the device: its language, the application's version text, the maker and
// the platform. On a desktop the language comes from --lang or the locale of the environment.
#pragma once

#include <string>

#include "engine/core/Time.h"

namespace eng {

class IDeviceInfo {
  public:
    virtual ~IDeviceInfo() = default;
    // A lower-case language code: "ja", "en", ...
    virtual std::string language() const = 0;
    bool isJapanese() const { return language() == "ja"; }
    // "a.b[.c[.d]]".
    virtual std::string appVersion() const = 0;
    // The device maker's name as the device gives it ("Amazon", ...); empty on a desktop.
    virtual std::string deviceMaker() const = 0;
    virtual Application::Platform platform() const = 0;
};

class DesktopDeviceInfo final : public IDeviceInfo {
  public:
    // An empty language takes the environment's locale (LC_ALL, LC_MESSAGES, then LANG).
    explicit DesktopDeviceInfo(const std::string& language = {}, std::string appVersion = "1.0.0");
    std::string language() const override { return m_Language; }
    std::string appVersion() const override { return m_Version; }
    std::string deviceMaker() const override { return {}; }
    Application::Platform platform() const override { return Application::platform(); }

    // The language code of a locale name ("ja_JP.UTF-8" → "ja"); "C", "POSIX" and unreadable names
    // give "en".
    static std::string LanguageOfLocale(const std::string& locale);
    static std::string EnvironmentLanguage();

  private:
    std::string m_Language;
    std::string m_Version;
};

class RecordingDeviceInfo final : public IDeviceInfo {
  public:
    std::string language() const override { return lang; }
    std::string appVersion() const override { return version; }
    std::string deviceMaker() const override { return maker; }
    Application::Platform platform() const override { return platformValue; }

    std::string lang = "ja";
    std::string version = "1.0.0";
    std::string maker;
    Application::Platform platformValue = Application::Platform::Desktop;
};

}  // namespace eng
