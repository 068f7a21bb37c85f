// The injected random source of the shuffle: xoshiro256** seeded through splitmix64.
#pragma once

#include <cstdint>

namespace corvane {

class Rng {
public:
    explicit Rng(std::uint64_t seed = 1) { Seed(seed); }

    void Seed(std::uint64_t seed)
    {
        // Each of the four state words takes the next splitmix64 output, the seed moving by a
        // fixed increment per word, so nearby seeds still give unrelated states.
        for (auto& word : s_) {
            seed += 0x9E3779B97F4A7C15ull;
            std::uint64_t z = seed;
            z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
            z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
            word = z ^ (z >> 31);
        }
    }

    std::uint64_t Next()
    {
        // The output is taken from s_[1] before the state moves.
        const std::uint64_t result = Rotl(s_[1] * 5, 7) * 9;
        const std::uint64_t t = s_[1] << 17;
        s_[2] ^= s_[0];
        s_[3] ^= s_[1];
        s_[1] ^= s_[2];
        s_[0] ^= s_[3];
        s_[2] ^= t;
        s_[3] = Rotl(s_[3], 45);
        return result;
    }

    // A whole number uniform in 1..n, without bias (multiply and reject).
    int Uniform(std::uint32_t n)
    {
        // (0u - n) wraps to 2^32 - n, so this is 2^32 mod n, the count of low words to reject. For
        // example, n = 3 gives 1, so only a low word of 0 is retried.
        const std::uint32_t threshold = (0u - n) % n;
        for (;;) {
            // The product's high word lies in 0..n-1, and the +1 below shifts it to 1..n.
            const std::uint64_t m = static_cast<std::uint64_t>(static_cast<std::uint32_t>(Next() >> 32)) * n;
            if (static_cast<std::uint32_t>(m) >= threshold) return static_cast<int>(m >> 32) + 1;
        }
    }

private:
    static std::uint64_t Rotl(std::uint64_t x, int k) { return (x << k) | (x >> (64 - k)); }
    std::uint64_t s_[4] {};
};

} // namespace corvane
