#pragma once

#include <cstdint>
#include <span>
#include <string>

namespace KF::Main {

/// Reads little-endian values from the binary form of a table. Reading past the end throws a std::runtime_error.
class BinaryReader {
public:
    explicit BinaryReader(std::span<const uint8_t> bytes) : mRest(bytes) {}

    uint8_t ReadByte() { return Take(1)[0]; }
    float ReadSingle();
    int64_t ReadInt64();
    /// Seven bits to a byte, lowest first; the top bit says that more follow.
    int Read7BitEncodedInt32();
    /// Its length in that encoding, and then UTF-8.
    std::string ReadString();

private:
    std::span<const uint8_t> Take(size_t count);
    uint64_t ReadUnsigned(size_t size);

    std::span<const uint8_t> mRest;
};

}  // namespace KF::Main
