// The one shared random generator of the game. Its sequence is the engine's own (xorshift128), so a
// seed gives the same draws on every machine; tests may replace the source with a scripted one.
#pragma once

#include <cstdint>
#include <deque>
#include <memory>

namespace eng {

// A source of draws. The default one is XorShiftSource; tests install ScriptedRandom.
class RandomSource {
  public:
    virtual ~RandomSource() = default;
    virtual void Seed(int32_t seed) = 0;
    // a to b − 1 when a < b; when a > b a value in (b, a]; a when they are equal.
    virtual int32_t RangeInt(int32_t a, int32_t b) = 0;
    // a to b, both ends included, in either order.
    virtual float RangeFloat(float a, float b) = 0;
    // 0 to 1, both ends included.
    virtual float Value() = 0;
    // A digest of the state, for checks that two runs drew alike; 0 when a source has none to give.
    virtual uint64_t StateDigest() const { return 0; }
};

class XorShiftSource final : public RandomSource {
  public:
    explicit XorShiftSource(int32_t seed = 0) { Seed(seed); }
    void Seed(int32_t seed) override;
    int32_t RangeInt(int32_t a, int32_t b) override;
    float RangeFloat(float a, float b) override;
    float Value() override;
    uint32_t NextUInt();
    uint64_t StateDigest() const override;

  private:
    uint32_t m_S[4] = {};
};

// Hands out queued values in order; once the queue is empty it falls back to a seeded xorshift.
// Queued ints are returned as they are (the caller's range is not applied), so a test states the
// exact draw it wants.
class ScriptedRandom final : public RandomSource {
  public:
    void PushInt(int32_t v) { m_Ints.push_back(v); }
    void PushFloat(float v) { m_Floats.push_back(v); }
    void Seed(int32_t seed) override;
    int32_t RangeInt(int32_t a, int32_t b) override;
    float RangeFloat(float a, float b) override;
    float Value() override;
    int SeedCount() const { return m_SeedCount; }
    int32_t LastSeed() const { return m_LastSeed; }
    size_t PendingInts() const { return m_Ints.size(); }
    size_t PendingFloats() const { return m_Floats.size(); }

  private:
    std::deque<int32_t> m_Ints;
    std::deque<float> m_Floats;
    XorShiftSource m_Fallback;
    int m_SeedCount = 0;
    int32_t m_LastSeed = 0;
};

class Random {
  public:
    static void InitState(int32_t seed) { Source().Seed(seed); }
    static int32_t Range(int32_t a, int32_t b) { return Source().RangeInt(a, b); }
    static float Range(float a, float b) { return Source().RangeFloat(a, b); }
    static float value() { return Source().Value(); }
    static uint64_t StateDigest() { return Source().StateDigest(); }

    static RandomSource& Source();
    // Installs a source (null restores a fresh default one). Returns the previous source.
    static std::unique_ptr<RandomSource> SetSource(std::unique_ptr<RandomSource> source);
};

}  // namespace eng
