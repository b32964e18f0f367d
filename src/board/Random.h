#pragma once
// The game's one source of chance: uniform values in [0, 1).
#include <cstdint>

namespace board {

float randomUniform();
// Seeded once from the clock at first use; tests seed it to replay a game.
void seedRandom(std::uint32_t seed);

} // namespace board
