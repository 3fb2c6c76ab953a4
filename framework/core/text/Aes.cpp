/*
 * Encrypts and decrypts through one routine, RunCipher, with a flag for the direction. CipherOf
 * first turns key length and mode into a libcrypto cipher and refuses sizes that do not fit.
 * libcrypto adds and strips PKCS7 padding itself, while zero padding is added here before the
 * cipher runs.
 */
#include "framework/core/text/Aes.h"

#include <array>
#include <memory>

#include <fmt/format.h>
#include <openssl/evp.h>

#include "engine/core/LateLibrary.h"

namespace KF {
namespace {

constexpr size_t kAesBlock = 16;

/// libcrypto's functions. Only AES needs the library, which is large, so the first use loads it.
struct Crypto {
    static const Crypto& Api() {
        static const Crypto kApi;
        return kApi;
    }

#define KF_CRYPTO_FUNCTION(member, name) ENGINE_LATE_FUNCTION("libcrypto.so.3", member, name)
    KF_CRYPTO_FUNCTION(CipherByName, EVP_get_cipherbyname);
    KF_CRYPTO_FUNCTION(NewContext, EVP_CIPHER_CTX_new);
    KF_CRYPTO_FUNCTION(FreeContext, EVP_CIPHER_CTX_free);
    KF_CRYPTO_FUNCTION(Init, EVP_CipherInit);
    KF_CRYPTO_FUNCTION(SetPadding, EVP_CIPHER_CTX_set_padding);
    KF_CRYPTO_FUNCTION(Update, EVP_CipherUpdate);
    KF_CRYPTO_FUNCTION(Final, EVP_CipherFinal_ex);
#undef KF_CRYPTO_FUNCTION
};

// The name lookup doubles as the check of the key length: 16 bytes in CBC mode ask for
// "aes-128-cbc", while 10 bytes ask for "aes-80-cbc", which does not exist. The mode names must
// stay in the order of CipherMode.
const EVP_CIPHER* CipherOf(const Aes& aes) {
    constexpr std::array kModeNames{"cbc", "ecb", "ofb", "cfb"};
    const std::string name = fmt::format("aes-{}-{}", aes.key.size() * 8, kModeNames.at(static_cast<size_t>(aes.mode)));
    const EVP_CIPHER* cipher = Crypto::Api().CipherByName(name.c_str());
    if (!cipher) throw AesError(fmt::format("An AES key has 16, 24 or 32 bytes, not {}.", aes.key.size()));
    // libcrypto gets only a pointer to the vector and reads a whole block from it, so the length
    // has to be checked here. ECB uses no vector.
    if (aes.mode != CipherMode::ECB && aes.iv.size() != kAesBlock) {
        throw AesError(fmt::format("An AES vector has 16 bytes, not {}.", aes.iv.size()));
    }
    return cipher;
}

std::string RunCipher(const Aes& aes, std::string_view input, bool encrypt) {
    const auto bytes = [](std::string_view text) { return reinterpret_cast<const uint8_t*>(text.data()); };
    const Crypto& crypto = Crypto::Api();
    const std::unique_ptr<EVP_CIPHER_CTX, decltype(crypto.FreeContext)> context(crypto.NewContext(),
                                                                                crypto.FreeContext);
    // Padding adds at most one block: 16 bytes under PKCS7 become 32.
    std::string output(input.size() + kAesBlock, '\0');
    auto* out = reinterpret_cast<uint8_t*>(output.data());
    int written = 0;
    int tail = 0;
    // The order matters: Init resets the context, so padding is set after it, and Final writes
    // behind what Update has written. Final fails on an incomplete block or on wrong PKCS7 bytes.
    const bool done = crypto.Init(context.get(), CipherOf(aes), bytes(aes.key), bytes(aes.iv), encrypt) &&
                      crypto.SetPadding(context.get(), aes.padding == PaddingMode::PKCS7) &&
                      crypto.Update(context.get(), out, &written, bytes(input), static_cast<int>(input.size())) &&
                      crypto.Final(context.get(), out + written, &tail);
    if (!done) throw AesError("The data does not fit the AES key and padding.");
    output.resize(written + tail);
    return output;
}

}  // namespace

std::string Aes::Encrypt(std::string_view plain) const {
    std::string input(plain);
    // Rounds up to whole blocks with zero bytes: 20 bytes become 32, while 16 and 0 stay as they
    // are.
    if (padding == PaddingMode::Zeros) input.resize((input.size() + kAesBlock - 1) / kAesBlock * kAesBlock);
    return RunCipher(*this, input, true);
}

std::string Aes::Decrypt(std::string_view encrypted) const {
    return RunCipher(*this, encrypted, false);
}

}  // namespace KF
