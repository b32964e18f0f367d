#include "Random.h"

#include <chrono>
#include <random>

namespace board {

namespace {
std::mt19937 &engine()
{
    static std::mt19937 e(static_cast<std::uint32_t>(
        std::chrono::steady_clock::now().time_since_epoch().count()));
    return e;
}
} // namespace

float randomUniform()
{
    // 24 random bits fill a float's mantissa exactly, so the value never
    // rounds up to 1 (a uniform_real_distribution<float> can).
    return static_cast<float>(engine()() >> 8) * (1.0f / 16777216.0f);
}

void seedRandom(std::uint32_t seed) { engine().seed(seed); }

} // namespace board
