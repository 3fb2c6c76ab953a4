/*
 * Decodes numbers and strings by taking bytes off the front of one shared view, so the order of
 * the calls decides which bytes each gets.
 */
#include "game/data/BinaryReader.h"

#include <bit>
#include <stdexcept>

namespace KF::Main {

float BinaryReader::ReadSingle() {
    return std::bit_cast<float>(static_cast<uint32_t>(ReadUnsigned(sizeof(float))));
}

int64_t BinaryReader::ReadInt64() {
    return static_cast<int64_t>(ReadUnsigned(sizeof(int64_t)));
}

int BinaryReader::Read7BitEncodedInt32() {
    uint32_t value = 0;
    for (int shift = 0; shift < 32; shift += 7) {
        const uint32_t byte = ReadByte();
        // Bytes AC 02 give 0x2C | (2 << 7) = 44 + 256 = 300.
        value |= (byte & 0x7F) << shift;
        if (byte < 0x80) return static_cast<int>(value);
    }
    throw std::runtime_error("The number takes more than five bytes.");
}

std::string BinaryReader::ReadString() {
    // A negative length turns into a count of 2^31 or more, which Take refuses unless that many
    // bytes remain.
    const auto bytes = Take(static_cast<uint32_t>(Read7BitEncodedInt32()));
    return {bytes.begin(), bytes.end()};
}

std::span<const uint8_t> BinaryReader::Take(size_t count) {
    // Checked before mRest moves, so a failed Take consumes nothing.
    if (count > mRest.size()) throw std::runtime_error("The row ends too early.");
    const auto taken = mRest.first(count);
    mRest = mRest.subspan(count);
    return taken;
}

uint64_t BinaryReader::ReadUnsigned(size_t size) {
    uint64_t value = 0;
    // The byte is widened to 64 bits first, so shifts of up to 56 keep its bits: 34 12 gives
    // 0x1234.
    for (int shift = 0; const uint64_t byte : Take(size)) {
        value |= byte << shift;
        shift += 8;
    }
    return value;
}

}  // namespace KF::Main
