#pragma once

#include <cstdint>
#include <functional>
#include <string_view>

namespace Bake {

/// A hash of everything that an output is made from. Equal fingerprints mean that it need not be made again.
class Fingerprint {
public:
    Fingerprint() = default;
    explicit Fingerprint(std::string_view bytes) { Add(bytes); }

    Fingerprint& Add(std::string_view bytes) { return Mix(std::hash<std::string_view>()(bytes)); }
    Fingerprint& Add(Fingerprint other) { return Mix(other.mValue); }

    std::uint64_t Value() const { return mValue; }

private:
    Fingerprint& Mix(std::uint64_t value) {
        constexpr std::uint64_t kGoldenRatio = 0x9e3779b97f4a7c15;
        mValue = (mValue ^ (mValue >> 32) ^ value) * kGoldenRatio + 1;
        return *this;
    }

    std::uint64_t mValue = 0;
};

}  // namespace Bake
