#include "game/core/Utility.h"

#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <string>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/sprite/SpriteCamera.h"

namespace tarn {

namespace {
std::function<int()>& Clock() {
    static std::function<int()> clock;
    return clock;
}
}  // namespace

int Utility::MillisecondsOfDay() {
    if (Clock()) return Clock()();
    // A headless run keeps the wall clock out of its draws: its day starts at midnight with the run
    // and goes by the frame clock, so a seed and a script give the same run again.
    if (const eng::Engine* engine = eng::Engine::Current(); engine && engine->Config().headless)
        return int(std::fmod(eng::Time::realtimeAsDouble() * 1000.0, 86400000.0));
    using namespace std::chrono;
    const auto now = system_clock::now();
    const std::time_t t = system_clock::to_time_t(now);
    std::tm local{};
    localtime_r(&t, &local);
    const int ms = int(duration_cast<milliseconds>(now.time_since_epoch()).count() % 1000);
    return local.tm_hour * 3600000 + local.tm_min * 60000 + local.tm_sec * 1000 + ms;
}

void Utility::SetClock(std::function<int()> clock) {
    Clock() = std::move(clock);
}

void Utility::Reseed() {
    eng::Random::InitState(MillisecondsOfDay());
}

void Utility::FindCamera() {
    // Kept once found; looked up again only when it is gone (a scene change brings a new one).
    if (guiCamera) return;
    eng::GameObject* go = eng::GameObject::Find("GUICamera");
    guiCamera = go;
    if (go) guiCamera_SpriteCamera = go->GetComponent<eng::SpriteCamera>();
}

eng::Vector2 Utility::GetResolutionScale() {
    FindCamera();
    eng::SpriteCamera* camera = guiCamera_SpriteCamera.Get();
    if (!camera) return eng::Vector2(1, 1);
    const eng::Vector2 target = camera->targetResolution();
    const eng::Vector2 native = camera->nativeResolution();
    if (native.x == 0 || native.y == 0) return eng::Vector2(1, 1);
    return eng::Vector2(target.x / native.x, target.y / native.y);
}

float Utility::Random(float min, float max) {
    Reseed();
    return eng::Random::Range(min, max);
}

int Utility::Random(int min, int max) {
    Reseed();
    return eng::Random::Range(min, max);
}

std::vector<int> Utility::MultipleRandom(int num, int /*min*/, int max) {
    if (max < 0) max = 0;
    if (num > max) {
        eng::Log::Error("MultipleRandom asked for " + std::to_string(num) + " values of " +
                        std::to_string(max));
        num = max;
    }
    std::vector<int> values(static_cast<size_t>(max));
    for (int i = 0; i < max; ++i) values[size_t(i)] = i;
    for (int n = max; n >= 2; --n) std::swap(values[size_t(n - 1)], values[size_t(Random(0, n))]);
    values.resize(size_t(num < 0 ? 0 : num));
    return values;
}

std::string Utility::PlainText(const std::string& name, int maxChars) {
    std::string out;
    int chars = 0;
    size_t i = 0;
    while (i < name.size() && chars < maxChars) {
        const auto c = uint8_t(name[i]);
        size_t len = c < 0x80 ? 1 : (c >> 5) == 0x6 ? 2 : (c >> 4) == 0xE ? 3 : (c >> 3) == 0x1E ? 4 : 0;
        bool ok = len > 0 && i + len <= name.size();
        for (size_t k = 1; ok && k < len; ++k) ok = (uint8_t(name[i + k]) & 0xC0) == 0x80;
        if (!ok) {
            ++i;  // a broken byte is dropped
            continue;
        }
        if (len == 1 && (c < 0x20 || c == 0x7F)) {
            ++i;  // control characters (line breaks, escapes) are dropped
            continue;
        }
        out.append(name, i, len);
        ++chars;
        i += len;
    }
    return out;
}

std::string Utility::TruncatedText(float value) {
    // In single precision, as the fish's numbers are: 42.3 shows as 42.30, not 42.29.
    const float cut = std::trunc(value * 100.0f) / 100.0f;
    char text[32];
    std::snprintf(text, sizeof text, "%.2f", double(cut));
    return text;
}

std::string Utility::ShortestText(float value) {
    // The shortest form that reads back as the same single-precision number.
    char text[32];
    for (int decimals = 0; decimals <= 9; ++decimals) {
        std::snprintf(text, sizeof text, "%.*f", decimals, double(value));
        if (std::strtof(text, nullptr) == value) break;
    }
    return text;
}

}  // namespace tarn
