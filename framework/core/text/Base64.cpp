#include "framework/core/text/Base64.h"

#include <openssl/evp.h>

#include "framework/core/text/Parse.h"

namespace KF::Base64 {

std::string Encode(std::string_view bytes) {
    std::string text((bytes.size() + 2) / 3 * 4 + 1, '\0');
    text.resize(EVP_EncodeBlock(reinterpret_cast<uint8_t*>(text.data()), reinterpret_cast<const uint8_t*>(bytes.data()),
                                static_cast<int>(bytes.size())));
    return text;
}

std::string Decode(std::string_view text) {
    constexpr std::string_view kAlphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    std::string packed;
    for (const std::string_view word : Engine::Words(text)) packed += word;
    // The library takes padding anywhere, and decodes it as zero bytes.
    const size_t digits = packed.find_last_not_of('=') + 1;
    const size_t padding = packed.size() - digits;
    if (packed.size() % 4 != 0 || padding > 2 || packed.find_first_not_of(kAlphabet) < digits) {
        throw FormatError(text, "Base64");
    }
    std::string bytes(packed.size() / 4 * 3, '\0');
    EVP_DecodeBlock(reinterpret_cast<uint8_t*>(bytes.data()), reinterpret_cast<const uint8_t*>(packed.data()),
                    static_cast<int>(packed.size()));
    bytes.resize(bytes.size() - padding);
    return bytes;
}

}  // namespace KF::Base64
