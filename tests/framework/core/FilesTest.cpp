/*
 * Checks path building, URL escaping and the file helpers against the test's own data folder.
 * Engine paths are virtual, so where a test asks std::filesystem directly, it first maps the path
 * with Files::Resolve.
 */
#include "engine/io/Files.h"
#include "framework/core/files/AssetUtility.h"
#include "framework/core/files/EnginePathExtension.h"
#include "framework/core/files/FileUtils.h"
#include "framework/core/files/FilesDataManager.h"
#include "framework/core/files/WebUtility.h"
#include "tests/support/FrameworkTest.h"

namespace KF {
namespace {

using FrameworkFilesTest = Testing::FrameworkTest;

TEST_F(FrameworkFilesTest, PathsAndEscapes) {
    const std::string root = "Assets/GameMain/KResources/";
    // An atlas folder is the part of the name before the first underscore, Shop for Shop_Icon_1;
    // _Odd has nothing there, so the whole name serves. Escaping works on UTF-8 bytes and leaves ~
    // alone. Unescaping takes hex digits of either case, keeps + as it is, and passes broken
    // sequences such as %zz and a cut-off %4 through unchanged.
    const std::pair<std::string, std::string> cases[] = {
        {EnginePathExtension::Combine({"a/", "/b", "c/", "d", "/e"}), "a/b/c/d/e"},
        {AssetUtility::GetDataTableAsset("AdInfo", KFLoadType::Json), root + "DataTables/Bytes/AdInfo.bytes"},
        {AssetUtility::GetUIFormAsset("Form", "", "Root"), root + "UI/Form.xml"},
        {AssetUtility::GetUIFormAsset("Form", "Home", "UI"), root + "UI/Home/Moulds/Form.xml"},
        {AssetUtility::GetAtlasAsset("Shop_Icon_1", "Modules"), root + "Modules/Shop/Atlas/Shop_Icon_1.atlas"},
        {AssetUtility::GetAtlasAsset("_Odd", "UI"), root + "UI/_Odd/Atlas/_Odd.atlas"},
        {WebUtility::EscapeString("a b~+é"), "a%20b~%2B%C3%A9"},
        {WebUtility::UnescapeString("%c3%A9+%zz%4"), "é+%zz%4"},
    };
    for (const auto& [actual, expected] : cases) EXPECT_EQ(actual, expected);
}

TEST_F(FrameworkFilesTest, FoldersAreMadeEmptiedAndDeletedInsideTheDataFolderOnly) {
    const std::string folder = FileUtils::GetReadWritePath("Cache");
    for (const char* file : {"/kept/.gitkeep", "/kept/a", "/deep/er/b"}) FileUtils::CreateFile(folder + file, "x");
    // Emptying keeps a .gitkeep and the folder holding it, while deep, which has none, goes with
    // everything in it.
    FileUtils::RemoveEmptyDirectory(folder);
    EXPECT_TRUE(FileUtils::IsExists(folder + "/kept/.gitkeep"));
    EXPECT_FALSE(FileUtils::IsExists(folder + "/kept/a"));
    EXPECT_FALSE(std::filesystem::exists(Engine::Files::Resolve(folder + "/deep")));
    // A folder cannot be made beneath a plain file, which forces the failure.
    EXPECT_THAT([&] { FileUtils::IsNotExistsToCreateDirectory(folder + "/kept/.gitkeep/x"); },
                testing::ThrowsMessage<Engine::FileError>(testing::StartsWith("创建目标目录失败：")));

    FileUtils::DeleteDirectory("Cache", true);
    EXPECT_FALSE(std::filesystem::exists(Engine::Files::Resolve(folder)));
    EXPECT_THROW(FileUtils::IsNotExistsToCreateDirectory("Assets/Absent"), Engine::FileError);
    // A path that climbs out of the data folder is refused, not ignored.
    EXPECT_THROW(FileUtils::DeleteDirectory("../../Absent", true), Engine::FileError);
}

TEST_F(FrameworkFilesTest, ALineFileGrowsAndGoes) {
    FilesDataManager& files = FilesDataManager::Instance();
    files.CreateFile("notes", "one");
    // A second call with the same name appends a line and does not replace the first.
    files.CreateFile("notes", "two");
    EXPECT_THAT(files.LoadFile("/files", "notes"), testing::Optional(testing::ElementsAre("one", "two")));
    EXPECT_THROW(files.DeleteFile("/files", ""), Engine::FileError);
    files.DeleteFile("/files", "notes");
    // A missing file gives an empty optional, not an exception.
    EXPECT_FALSE(files.LoadFile("/files", "notes"));
}

}  // namespace
}  // namespace KF
