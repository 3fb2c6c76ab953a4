/*
 * Checks that compression round-trips within a size limit, and that a restart keeps the running
 * scene if the new one can not be read.
 */
#include "app/core/AppError.h"
#include "app/core/BaseComponent.h"
#include "app/core/Compression.h"
#include "engine/fields/Json.h"
#include "engine/scene/Scene.h"
#include "tests/support/AppTest.h"

namespace App {
namespace {

using AppCoreTest = Testing::AppTest;

TEST_F(AppCoreTest, GzipHasAFixedHeaderAndRefusesDamagedOrOversizedInput) {
    const std::string plain(100'000, 'a');
    const std::string packed = Compression::Compress(plain);
    // The length is given because the header contains zero bytes, at which a plain literal would
    // end.
    EXPECT_EQ(packed.substr(0, 10), std::string("\x1F\x8B\x08\0\x19\x86\x02\x20\0\xFF", 10));
    EXPECT_EQ(Compression::Decompress(packed, plain.size()), plain);
    EXPECT_EQ(Compression::Decompress(Compression::Compress("")), "");

    // A limit of 99,999 bytes is one too few for this text.
    EXPECT_THROW(Compression::Decompress(packed, plain.size() - 1), AppError);
    // Empty input, input of another format, and a file that lacks its last byte.
    for (const std::string& damaged : {std::string(), std::string("not gzip"), packed.substr(0, packed.size() - 1)}) {
        EXPECT_THROW(Compression::Decompress(damaged), AppError);
    }
}

TEST_F(AppCoreTest, ARestartReplacesTheSceneOnlyWhenTheStartSceneLoads) {
    Managers::Shutdown(ShutdownType::Restart);
    Step();
    ExpectLogged("Can not read");
    ASSERT_TRUE(Managers::Find<BaseComponent>());

    // Now the start scene exists, so the same restart drops the old components.
    Engine::FromJsonOverwrite(R"({"startScene": "Fixtures/Prop.xml"})", Get<BaseComponent>());
    Managers::Shutdown(ShutdownType::Restart);
    Step();
    EXPECT_FALSE(Managers::Find<BaseComponent>());
    EXPECT_TRUE(Engine::Scene::Current().Find("Prop/Socket"));
}

}  // namespace
}  // namespace App
