/*
 * Draws come from whichever source is installed, held by one owning pointer that starts as an
 * xorshift seeded with 0. XorShiftSource derives its integers and floats from NextUInt, so the
 * number and order of draws decide the later values. ScriptedRandom serves its queues first and
 * turns to its own xorshift when the queue it needs is empty.
 */
#include "engine/core/Random.h"

namespace eng {

void XorShiftSource::Seed(int32_t seed) {
    // The state is spread from the seed with the Mersenne-Twister initialiser so nearby seeds
    // give unrelated sequences.
    uint32_t s = uint32_t(seed);
    for (auto& word : m_S) {
        word = s;
        s = 1812433253u * (s ^ (s >> 30)) + 1u;
    }
    // From an all-zero state, xorshift would yield nothing but zeros.
    if ((m_S[0] | m_S[1] | m_S[2] | m_S[3]) == 0) m_S[0] = 1;
}

uint64_t XorShiftSource::StateDigest() const {
    return (uint64_t(m_S[0] ^ m_S[2]) << 32) | uint64_t(m_S[1] ^ m_S[3]);
}

uint32_t XorShiftSource::NextUInt() {
    uint32_t t = m_S[0] ^ (m_S[0] << 11);
    m_S[0] = m_S[1];
    m_S[1] = m_S[2];
    m_S[2] = m_S[3];
    m_S[3] = m_S[3] ^ (m_S[3] >> 19) ^ t ^ (t >> 8);
    return m_S[3];
}

int32_t XorShiftSource::RangeInt(int32_t a, int32_t b) {
    // Equal bounds take no draw, so the sequence does not advance.
    if (a == b) return a;
    uint32_t r = NextUInt();
    if (a < b) {
        // The span is computed in 64 bits because b - a can overflow int32_t. For (2, 5) it is 3,
        // giving 2 to 4; the reversed (5, 2) below gives 5 down to 3.
        uint64_t span = uint64_t(int64_t(b) - int64_t(a));
        return int32_t(int64_t(a) + int64_t(r % span));
    }
    uint64_t span = uint64_t(int64_t(a) - int64_t(b));
    return int32_t(int64_t(a) - int64_t(r % span));
}

float XorShiftSource::Value() {
    // Keeps the low 23 bits, which a float holds exactly; the largest, 8388607, maps to 1.
    return float(NextUInt() & 0x7FFFFFu) * (1.0f / 8388607.0f);
}

float XorShiftSource::RangeFloat(float a, float b) {
    float t = Value();
    float v = a + (b - a) * t;
    // Guard the ends against rounding so the range really holds both bounds and nothing outside.
    float lo = a < b ? a : b;
    float hi = a < b ? b : a;
    return v < lo ? lo : (v > hi ? hi : v);
}

// Queued values survive a reseed; only the fallback restarts.
void ScriptedRandom::Seed(int32_t seed) {
    ++m_SeedCount;
    m_LastSeed = seed;
    m_Fallback.Seed(seed);
}

int32_t ScriptedRandom::RangeInt(int32_t a, int32_t b) {
    if (m_Ints.empty()) return m_Fallback.RangeInt(a, b);
    int32_t v = m_Ints.front();
    m_Ints.pop_front();
    return v;
}

float ScriptedRandom::RangeFloat(float a, float b) {
    if (m_Floats.empty()) return m_Fallback.RangeFloat(a, b);
    float v = m_Floats.front();
    m_Floats.pop_front();
    return v;
}

// Shares the float queue with RangeFloat, so a test must push values in the order of both kinds of
// call.
float ScriptedRandom::Value() {
    if (m_Floats.empty()) return m_Fallback.Value();
    float v = m_Floats.front();
    m_Floats.pop_front();
    return v;
}

namespace {
std::unique_ptr<RandomSource>& Current() {
    static std::unique_ptr<RandomSource> source = std::make_unique<XorShiftSource>(0);
    return source;
}
}  // namespace

RandomSource& Random::Source() {
    return *Current();
}

std::unique_ptr<RandomSource> Random::SetSource(std::unique_ptr<RandomSource> source) {
    auto previous = std::move(Current());
    // The pointer is never left null, because Source dereferences it unchecked.
    Current() = source ? std::move(source) : std::make_unique<XorShiftSource>(0);
    return previous;
}

}  // namespace eng
