/*
 * Compares compression and AES with gzip, base64 and openssl run through the shell, and checks
 * Base64 against known texts. Each direction is crossed: the program reads what our code writes
 * and the reverse, so a mistake shared by both of our halves would still show. Data passes through
 * two files in the test's data directory, so line breaks and raw bytes need no shell quoting.
 */
#include <fstream>
#include <sstream>

#include "engine/scene/Node.h"
#include "framework/core/GameEntryBase.h"
#include "framework/core/KFConfigComponent.h"
#include "framework/core/KFConstant.h"
#include "framework/core/text/StringUtils.h"
#include "tests/support/EngineTest.h"

namespace KF::StringUtils {
namespace {

constexpr std::string_view kLongKey = "0123456789abcdefghijklmnopqrstuvwxyz";
// Mixes multi-byte characters with a line break and is longer than one 16-byte cipher block.
constexpr std::string_view kSampleText = "Thirteen 十三 tricks 🂡, and a line\nthat runs over several blocks";

/// Checks our encodings against the system's own programs.
class EncodingsTest : public Testing::EngineTest {
protected:
    std::string Through(const std::string& command, std::string_view input) {
        const std::filesystem::path in = mData.Path() / "in";
        const std::filesystem::path out = mData.Path() / "out";
        std::ofstream(in) << input;
        // The temporary stream above has already closed the input file. The parentheses make both
        // redirections apply to the whole pipeline and not just to its last command.
        EXPECT_EQ(std::system(fmt::format("({}) <'{}' >'{}'", command, in.string(), out.string()).c_str()), 0)
            << command;
        return (std::ostringstream() << std::ifstream(out).rdbuf()).str();
    }

    static std::string Openssl(std::string_view mode, std::string_view key, std::string_view iv) {
        const auto hex = [](std::string_view bytes) { return fmt::format("{:02x}", fmt::join(bytes, "")); };
        // openssl takes key and vector in hexadecimal, and the key's length in bytes times 8 names
        // the variant, so 16 gives aes-128. ECB uses no vector.
        return fmt::format("openssl enc -aes-{}-{} -K {}{}", key.size() * 8, mode, hex(key),
                           mode == "ecb" ? "" : " -iv " + hex(iv));
    }
};

TEST_F(EncodingsTest, CompressionAgreesWithGzipAndBase64) {
    for (const std::string_view text : {kSampleText, std::string_view()}) {
        EXPECT_EQ(Through("base64 -d | gzip -d", CompressString(text)), text);
        EXPECT_EQ(DecompressString(Through("gzip | base64", text)), text);
    }
    EXPECT_ANY_THROW(DecompressString(CompressString(kSampleText).substr(0, 40)));
    EXPECT_ANY_THROW(DecompressString(CompressString("caf\xC3")));
    // The input unpacks to one byte more than 64 MiB of zeros and is refused, however small it is
    // when packed.
    EXPECT_ANY_THROW(DecompressString(Through("head -c 67108865 /dev/zero | gzip -1 | base64", "")));
}

TEST_F(EncodingsTest, AesAgreesWithOpenssl) {
    constexpr std::string_view kIv = "fedcba9876543210";
    const std::tuple<CipherMode, const char*, int> rows[] = {{CipherMode::CBC, "cbc", 16},
                                                             {CipherMode::CBC, "cbc", 32},
                                                             {CipherMode::ECB, "ecb", 24},
                                                             {CipherMode::OFB, "ofb", 16},
                                                             {CipherMode::CFB, "cfb", 32}};
    for (const auto& [mode, name, keyLength] : rows) {
        const std::string_view key = kLongKey.substr(0, keyLength);
        // These flags select Base64 on a single line, the form AesEncrypt returns.
        const std::string command = Openssl(name, key, kIv) + " -a -A";
        EXPECT_EQ(Through(command + " -d", *AesEncrypt(kSampleText, key, kIv, mode, PaddingMode::PKCS7)), kSampleText);
        EXPECT_EQ(AesDecrypt(Through(command, kSampleText), key, kIv, mode, PaddingMode::PKCS7), kSampleText);
    }
    EXPECT_THROW(AesEncrypt("text", "short", kIv, CipherMode::CBC, PaddingMode::PKCS7), AesError);
    // Without padding, 4 bytes do not fill a block, which throws. The text below decodes to three
    // bytes, also no whole block, but decryption reports that with an empty result.
    EXPECT_THROW(AesEncrypt("text", kIv, kIv, CipherMode::CBC, PaddingMode::None), AesError);
    EXPECT_FALSE(AesDecrypt("AAAA", kIv, kIv, CipherMode::CBC, PaddingMode::PKCS7));
}

TEST_F(EncodingsTest, TheHexadecimalFormTakesItsVectorFromTheConfiguration) {
    const auto expectVector = [&](std::string_view iv) {
        const std::string bytes = Through(Openssl("cbc", kLongKey.substr(0, 32), iv), kSampleText);
        const std::string pairs =
            fmt::format("{:02X}", fmt::join(std::vector<uint8_t>(bytes.begin(), bytes.end()), "-"));
        // The full 36-character key is passed here while openssl got its first 32, so the rest
        // must be ignored.
        EXPECT_EQ(EncryptByAES(kSampleText, kLongKey), pairs);
        EXPECT_EQ(DecryptByAES(pairs, kLongKey), kSampleText);
    };
    expectVector(KFConstant::Config::AesIv);
    // From here on an "AesIv" entry in the configuration takes precedence over the constant.
    GameEntryBase::KFConfig = Engine::Node::Create("Config").AddComponent<KFConfigComponent>();
    GameEntryBase::KFConfig->CustomDic["AesIv"].StrValue = "another vector!!";
    expectVector("another vector!!");

    EXPECT_THROW(EncryptByAES("text", kLongKey.substr(0, 16)), AesError);
    EXPECT_THROW(DecryptByAES("3F-G0", kLongKey), FormatError);
}

TEST(Base64Test, RefusesWhatIsNotBase64) {
    // In little-endian UTF-16 the bytes are 61 00 3D D8 00 DE, the emoji being a surrogate pair.
    EXPECT_EQ(Base64Encode(TextEncoding::Utf16, "a😀"), "YQA92ADe");
    EXPECT_EQ(Base64Decode(TextEncoding::Utf16, "YQA92ADe"), "a😀");
    // Decodes to the byte FF, which is not valid UTF-8, so the input comes back unchanged.
    EXPECT_EQ(Base64Decode("/w=="), "/w==");
    for (const char* text : {"YQ", "Y=Q=", "Y===", "YQ!="}) EXPECT_THROW(Base64Decode(text), FormatError) << text;
}

}  // namespace
}  // namespace KF::StringUtils
