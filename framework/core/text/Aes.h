#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

namespace KF {

class AesError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

enum class CipherMode { CBC, ECB, OFB, CFB };
/// Zeros cannot be told from the text, so decrypting leaves them in.
enum class PaddingMode { None, PKCS7, Zeros };

/// AES over bytes, with a key of 16, 24 or 32 bytes and a vector of 16. Failures throw an AesError.
struct Aes {
    std::string key;
    std::string iv;
    CipherMode mode = CipherMode::CBC;
    PaddingMode padding = PaddingMode::PKCS7;

    std::string Encrypt(std::string_view plain) const;
    std::string Decrypt(std::string_view encrypted) const;
};

}  // namespace KF
