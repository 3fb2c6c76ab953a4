#include "framework/core/text/Aes.h"

#include <array>
#include <memory>

#include <fmt/format.h>
#include <openssl/evp.h>

namespace KF {
namespace {

constexpr size_t kAesBlock = 16;

const EVP_CIPHER* CipherOf(const Aes& aes) {
    constexpr std::array kModeNames{"cbc", "ecb", "ofb", "cfb"};
    const std::string name = fmt::format("aes-{}-{}", aes.key.size() * 8, kModeNames.at(static_cast<size_t>(aes.mode)));
    const EVP_CIPHER* cipher = EVP_get_cipherbyname(name.c_str());
    if (!cipher) throw AesError(fmt::format("An AES key has 16, 24 or 32 bytes, not {}.", aes.key.size()));
    if (aes.mode != CipherMode::ECB && aes.iv.size() != kAesBlock) {
        throw AesError(fmt::format("An AES vector has 16 bytes, not {}.", aes.iv.size()));
    }
    return cipher;
}

std::string RunCipher(const Aes& aes, std::string_view input, bool encrypt) {
    const auto bytes = [](std::string_view text) { return reinterpret_cast<const uint8_t*>(text.data()); };
    const std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)> context(EVP_CIPHER_CTX_new(),
                                                                                  EVP_CIPHER_CTX_free);
    std::string output(input.size() + kAesBlock, '\0');
    auto* out = reinterpret_cast<uint8_t*>(output.data());
    int written = 0;
    int tail = 0;
    const bool done = EVP_CipherInit(context.get(), CipherOf(aes), bytes(aes.key), bytes(aes.iv), encrypt) &&
                      EVP_CIPHER_CTX_set_padding(context.get(), aes.padding == PaddingMode::PKCS7) &&
                      EVP_CipherUpdate(context.get(), out, &written, bytes(input), static_cast<int>(input.size())) &&
                      EVP_CipherFinal_ex(context.get(), out + written, &tail);
    if (!done) throw AesError("The data does not fit the AES key and padding.");
    output.resize(written + tail);
    return output;
}

}  // namespace

std::string Aes::Encrypt(std::string_view plain) const {
    std::string input(plain);
    if (padding == PaddingMode::Zeros) input.resize((input.size() + kAesBlock - 1) / kAesBlock * kAesBlock);
    return RunCipher(*this, input, true);
}

std::string Aes::Decrypt(std::string_view encrypted) const {
    return RunCipher(*this, encrypted, false);
}

}  // namespace KF
