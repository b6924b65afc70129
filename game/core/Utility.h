// The interface camera's resolution scale, and random draws that first reseed the game's one
// generator from the time of day.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/math/Vector2.h"

namespace eng {
class GameObject;
class SpriteCamera;
}  // namespace eng

namespace tarn {

class Utility {
  public:
    // Target resolution ÷ native resolution of the "GUICamera" sprite camera, per axis; (1, 1)
    // when there is no such camera.
    static eng::Vector2 GetResolutionScale();
    // Another player's text as plain text: control characters and broken UTF-8 dropped, at most
    // maxChars characters.
    static std::string PlainText(const std::string& text, int maxChars);
    // A number in at least two digits, as numbered assets name it: 7 -> "07", 12 -> "12".
    static std::string TwoDigits(int n) { return (n >= 0 && n < 10 ? "0" : "") + std::to_string(n); }
    // A shown weight or length cut toward zero to hundredths, with two decimals: 2.2046 -> "2.20".
    static std::string TruncatedText(float value);
    // The shortest text that reads back as the same number: 2 -> "2", 907.5 -> "907.5".
    static std::string ShortestText(float value);
    static float Random(float min, float max);
    static int Random(int min, int max);
    // num distinct values from 0 to max − 1 in random order; min is not used.
    static std::vector<int> MultipleRandom(int num, int min, int max);

    // Milliseconds since local midnight; tests replace the clock.
    static int MillisecondsOfDay();
    static void SetClock(std::function<int()> clock);

  private:
    static void Reseed();
    static void FindCamera();
    static inline eng::Ref<eng::GameObject> guiCamera;
    static inline eng::Ref<eng::SpriteCamera> guiCamera_SpriteCamera;
};

}  // namespace tarn
