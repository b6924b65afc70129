/*
 * Turns the host's JSON texts into the game's records, and a native advert record into a layout.
 * Its two readers treat a bad value differently. The settings reader gives false at the first
 * value it refuses, and ReadSettings chains its calls with &&, so the reading ends there. The
 * advert reader only remembers that something was odd or cut, goes on with the next field and
 * leaves the logging to Report. Both texts are parsed without exceptions, so malformed JSON shows
 * up as a value that is not an object.
 */
#include "game/ads/channel/ChannelJson.h"

#include <charconv>
#include <cstdint>
#include <nlohmann/json.hpp>

#include "engine/core/Format.h"
#include "engine/core/Log.h"

namespace tarn {

namespace {

// Tries the names first and then the number. The number is the position in `names`, so the array
// must follow the enum's order from 0. For Channel, "xiaomi" and "6" both give xiaomi; "18" is
// past the last of the 18 names and gives none, as does "Xiaomi".
template <typename E, size_t N>
std::optional<E> ParseChannelMember(const std::string& text, const std::array<const char*, N>& names) {
    for (size_t i = 0; i < N; ++i)
        if (text == names[i]) return E(i);
    // Digits only: no sign, no blanks, nothing after the number.
    if (text.empty() || text.size() > 9) return std::nullopt;
    for (char c : text)
        if (c < '0' || c > '9') return std::nullopt;
    int value = 0;
    // At most nine digits get here, so the largest value is 999999999, which fits an int without
    // overflow.
    std::from_chars(text.data(), text.data() + text.size(), value);
    if (value < 0 || size_t(value) >= N) return std::nullopt;
    return E(value);
}

// The host's settings, one key at a time; false ends the reading at that key.
class ChannelSettingsReader {
  public:
    explicit ChannelSettingsReader(const nlohmann::json& json) : m_Json(json) {}

    // A missing key is not an error: it empties the field, so a value from an earlier message does
    // not linger. A value of another type, null included, is refused and leaves the field as it
    // was.
    bool Text(const char* key, std::string& field) {
        auto it = m_Json.find(key);
        if (it == m_Json.end()) {
            field.clear();
            return true;
        }
        if (!it->is_string()) return Refuse(key);
        field = it->get<std::string>();
        return true;
    }
    bool Flag(const char* key, bool& field) {
        auto it = m_Json.find(key);
        if (it == m_Json.end()) {
            field = false;
            return true;
        }
        if (!it->is_boolean()) return Refuse(key);
        field = it->get<bool>();
        return true;
    }
    // The neutral value is passed in because a missing key must give the enum's own Null, which is
    // 0 for Channel but 6 for MyPlatform. Text that `parse` does not know is refused like a wrong
    // type.
    template <typename E>
    bool Member(const char* key, E& field, std::optional<E> (*parse)(const std::string&), E neutral) {
        auto it = m_Json.find(key);
        if (it == m_Json.end()) {
            field = neutral;
            return true;
        }
        if (!it->is_string()) return Refuse(key);
        std::optional<E> value = parse(it->get<std::string>());
        if (!value) return Refuse(key);
        field = *value;
        return true;
    }

  private:
    static bool Refuse(const char* key) {
        eng::Log::Warning(eng::Format(
            "channel settings: the value of \"{0}\" is not one the game knows; the later keys are not read",
            key));
        return false;
    }
    const nlohmann::json& m_Json;
};

// Reads a record's fields where the host gave them with their types; a field of another type keeps
// its empty value and is counted, so the record costs one log line at most.
class NativeAdRecordReader {
  public:
    void Text(const nlohmann::json& json, const char* key, std::string& field) {
        auto it = json.find(key);
        if (it == json.end()) return;
        if (!it->is_string()) return Odd();
        field = it->get<std::string>();
        Cut(field);
    }
    void Number(const nlohmann::json& json, const char* key, int& field) {
        auto it = json.find(key);
        if (it == json.end()) return;
        if (!it->is_number_integer()) return Odd();
        // Non-negative values are checked as unsigned first: 18446744073709551615 read as int64_t
        // would become -1 and pass the range check below. 2147483647 is taken and 2147483648 is
        // not. A number written with a fraction, such as 3.0, does not get this far.
        if (it->is_number_unsigned()) {
            const uint64_t u = it->get<uint64_t>();
            if (u > uint64_t(INT32_MAX)) return Odd();
            field = int(u);
            return;
        }
        const int64_t v = it->get<int64_t>();
        if (v < INT32_MIN || v > INT32_MAX) return Odd();
        field = int(v);
    }
    void Flag(const nlohmann::json& json, const char* key, bool& field) {
        auto it = json.find(key);
        if (it == json.end()) return;
        if (!it->is_boolean()) return Odd();
        field = it->get<bool>();
    }
    // Appends to `field`, which is expected to be empty. Entries that are not texts are skipped
    // without taking a place, so the limit counts the texts kept: of 20 entries with 5 numbers
    // among them, 15 are kept and nothing is cut.
    void Texts(const nlohmann::json& json, const char* key, std::vector<std::string>& field) {
        auto it = json.find(key);
        if (it == json.end()) return;
        if (!it->is_array()) return Odd();
        for (const nlohmann::json& entry : *it) {
            if (field.size() == ChannelJson::MaxListItems) {
                m_Cut = true;
                break;
            }
            if (!entry.is_string()) {
                Odd();
                continue;
            }
            field.push_back(entry.get<std::string>());
            Cut(field.back());
        }
    }
    void Report() const {
        if (m_Odd) eng::Log::Warning("native advert: a field of the wrong kind was left empty");
        if (m_Cut) eng::Log::Warning("native advert: an over-long list or text was cut");
    }
    bool m_Cut = false;

  private:
    void Odd() { m_Odd = true; }
    void Cut(std::string& text) {
        if (text.size() <= ChannelJson::MaxTextBytes) return;
        text.resize(ChannelJson::MaxTextBytes);
        m_Cut = true;
    }
    bool m_Odd = false;
};

}  // namespace

std::optional<Channel> ChannelJson::ParseChannel(const std::string& text) {
    return ParseChannelMember<Channel>(text, ChannelNames);
}

std::optional<tarn::MyPlatform> ChannelJson::ParsePlatform(const std::string& text) {
    return ParseChannelMember<tarn::MyPlatform>(text, MyPlatformNames);
}

ChannelJson::SettingsResult ChannelJson::ReadSettings(const std::string& text, ChannelObj& settings) {
    if (text.empty()) return SettingsResult::KeptForEmpty;
    const nlohmann::json json = nlohmann::json::parse(text, nullptr, false);
    if (!json.is_object()) {
        eng::Log::Warning("channel settings: the host's text is not a JSON object; nothing changed");
        return SettingsResult::NotAnObject;
    }
    ChannelSettingsReader read(json);
    // The && order is the reading order, and a field is written as soon as its key is read. For
    // {"moreGames": true, "ysclBtn": 1} the channel becomes Null, the mail is emptied, moreGames
    // becomes true and ysclBtn is refused; it and the fields after it keep what the caller passed
    // in, and the result is Stopped.
    const bool all = read.Member("channelName", settings.initChannel, &ParseChannel, Channel::Null) &&
                     read.Text("mail", settings.mail) && read.Flag("moreGames", settings.moreGames) &&
                     read.Flag("ysclBtn", settings.ysclBtn) && read.Flag("showMail", settings.showMail) &&
                     read.Flag("showAdIcon", settings.showAdIcon) &&
                     read.Flag("showExit", settings.showExit) &&
                     read.Flag("showLogout", settings.showLogout) &&
                     read.Member("platform", settings.MyPlatform, &ParsePlatform, tarn::MyPlatform::Null);
    return all ? SettingsResult::Applied : SettingsResult::Stopped;
}

// Only a text that is not an object gives none. A missing or mistyped adList, config or icon
// leaves that part at its starting value, and entries of adList that are not objects are passed
// over without a log line.
std::optional<QbrNaviteAdData> ChannelJson::ReadNativeAd(const std::string& text) {
    const nlohmann::json json = nlohmann::json::parse(text, nullptr, false);
    if (!json.is_object()) return std::nullopt;
    QbrNaviteAdData data;
    NativeAdRecordReader read;
    read.Number(json, "code", data.code);
    if (auto list = json.find("adList"); list != json.end() && list->is_array()) {
        for (const nlohmann::json& entry : *list) {
            if (data.adList.size() == MaxListItems) {
                read.m_Cut = true;
                break;
            }
            if (!entry.is_object()) continue;
            QbrNaviteAdItem& item = data.adList.emplace_back();
            for (auto [key, field] : {std::pair{"adId", &item.adId},
                                      {"title", &item.title},
                                      {"desc", &item.desc},
                                      {"source", &item.source},
                                      {"icon", &item.icon},
                                      {"logoUrl", &item.logoUrl},
                                      {"clickBtnTxt", &item.clickBtnTxt}})
                read.Text(entry, key, *field);
            read.Texts(entry, "imgUrlList", item.imgUrlList);
            read.Texts(entry, "videoUrlList", item.videoUrlList);
            read.Texts(entry, "videoRatio", item.videoRatio);
            read.Number(entry, "creativeType", item.creativeType);
            read.Number(entry, "interactionType", item.interactionType);
        }
    }
    if (auto config = json.find("config"); config != json.end() && config->is_object()) {
        read.Flag(*config, "closeBgBtn", data.config.closeBgBtn);
        read.Flag(*config, "isTest", data.config.isTest);
        read.Flag(*config, "isTextBtn", data.config.isTextBtn);
        read.Number(*config, "closeBtnWidth", data.config.closeBtnWidth);
        read.Number(*config, "closeBtnHeight", data.config.closeBtnHeight);
        read.Number(*config, "closePosX", data.config.closePosX);
        read.Number(*config, "closePosY", data.config.closePosY);
    }
    if (auto icon = json.find("icon"); icon != json.end() && icon->is_object()) {
        read.Number(*icon, "type", data.icon.type);
        read.Text(*icon, "horizontal", data.icon.horizontal);
        read.Text(*icon, "vertical", data.icon.vertical);
        read.Number(*icon, "horizontal_num", data.icon.horizontal_num);
        read.Number(*icon, "vertical_num", data.icon.vertical_num);
    }
    read.Report();
    return data;
}

// Uses the first advert only, and only when the code equals DeliveredCode; otherwise the layout is
// returned as constructed. The texts are set before the kind is chosen, so an advert without
// pictures, or with a creativeType not listed below, still carries its title, source and button
// text as NoPicture.
NativeAdLayout NativeAdLayout::For(const QbrNaviteAdData& data) {
    NativeAdLayout layout;
    if (data.code != DeliveredCode || data.adList.empty()) return layout;
    const QbrNaviteAdItem& item = data.adList.front();
    layout.title = item.title;
    layout.source = item.source;
    layout.buttonText = item.clickBtnTxt;
    layout.kind = Kind::NoPicture;
    const std::vector<std::string>& pictures = item.imgUrlList;
    // A layout that needs a picture the host did not send shows the advert without one.
    if (pictures.empty()) return layout;
    // Each value shares its case with the one 100 away from it, so 7 and 107 give the same layout.
    switch (item.creativeType) {
        case 2:
        case 3:
        case 4:
        case 102:
        case 103:
        case 104:
            layout.kind = Kind::LargePicture;
            layout.pictures = {pictures.front()};
            break;
        case 6:
        case 9:
        case 106:
        case 109:
            layout.kind = Kind::Video;
            layout.pictures = {pictures.front()};
            break;
        case 7:
        case 107:
            layout.kind = Kind::SmallPicture;
            layout.pictures = {pictures.front()};
            break;
        case 8:
        case 108:
            layout.kind = Kind::ThreePictures;
            // The whole list is passed on; data from ReadNativeAd can hold 1 to 16 pictures here,
            // so go by its length.
            layout.pictures = pictures;
            break;
        default:
            break;
    }
    return layout;
}

}  // namespace tarn
