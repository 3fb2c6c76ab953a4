/*
 * Checks the parts of UIUtils and its neighbours that need real pictures, materials, models or a
 * server. The fixture adds an offscreen display, so that drawn pixels can be read back, and a
 * stage with two cameras and a red image on a canvas. Most requests finish in a later frame, so a
 * test starts them, steps until an image is enabled, a callback has run or the loading count is
 * zero, and then compares. Files a test needs are put into the package by Package before they are
 * asked for.
 */
#include "app/resource/ResourceComponent.h"
#include "engine/io/Files.h"
#include "engine/layout/Layout.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "engine/render/display/OffscreenDisplay.h"
#include "engine/render/renderers/ParticleSystem.h"
#include "engine/render/renderers/SkinnedMeshRenderer.h"
#include "engine/text/Text.h"
#include "engine/ui/graphics/Image.h"
#include "framework/core/KFConfigComponent.h"
#include "framework/core/files/AssetUtility.h"
#include "framework/core/files/FileUtils.h"
#include "framework/ui/UIUtils.h"
#include "framework/ui/models/MeshRendererUtils.h"
#include "framework/ui/models/PLCameraUtils.h"
#include "framework/ui/models/ShaderHelper.h"
#include "tests/support/DrawingTest.h"
#include "tests/support/FrameworkTest.h"
#include "tests/support/Online.h"
#include "tools/bench/Allocations.h"

namespace KF {

using namespace Engine;

namespace {

class UIUtilsMediaTest : public Testing::Online<Testing::FrameworkTest> {
protected:
    void Configure(Environment& environment) override {
        Online::Configure(environment);
        environment.display = std::make_shared<OffscreenDisplay>();
    }

    void Populate() override {
        Online::Populate();
        GameEntryBase::KFConfig->NetConfigs["OnlineUrl"] = mServer.Url();
        // The image is 40 by 20 around the screen point 740, 460, and the pixel positions in the
        // tests depend on that. The UI camera clears to green and the other to blue, so a pixel
        // tells which of them drew it.
        mStage = Layout::Parse(R"(
            <Node name="Stage" layer="UI">
              <Camera name="Main" layer="Default" background="#0000FF" pos="0 0 -10"/>
              <Camera name="Camera" shownLayer="UI" order="1" background="#00FF00" pos="0 0 -10"/>
              <Canvas name="Canvas" sortingOrder="7">
                <CanvasScaler/>
                <Image name="Red" color="#FF0000" pos="100 100" size="40 20"><ParticleSystem name="Sparks" active="false"/></Image>
                <Image name="Hidden" active="false"/>
              </Canvas>
            </Node>)")
                     ->Instantiate();
        GameEntryBase::UICamera = mStage->At<Camera>("Camera");
        Step();
    }

    /// Adds a file to the package, for this run.
    static void Package(const std::string& path, std::string_view content) {
        Files::Write("/files/" + path, content);
        Files::Overlay(path, "/files/" + path);
    }

    static Bitmap SavedShot(const std::string& name) {
        return Bitmap::Decode(Files::Read(FileUtils::GetReadWritePath("CacheImage") + "/" + name + ".png"));
    }

    Image& Red() const { return mStage->At<Image>("Canvas/Red"); }

    Handle<Node> mStage;
};

TEST_F(UIUtilsMediaTest, GreyIsLoadedOnceAndNeverArrivesAfterItWasTakenBack) {
    UIUtils::SetGray(*mStage, true, "Modules");
    // Taken back while the material is still loading, so its arrival must skip this image. The
    // hidden one still gets it, although it is inactive.
    UIUtils::SetGray(Red(), false, "Modules");
    Step();
    EXPECT_FALSE(Red().GetMaterial());
    EXPECT_EQ(mStage->At<Image>("Canvas/Hidden").GetMaterial()->Name(), "GrayImage");

    UIUtils::SetGray(Red(), true, "Modules");
    // No frame passes between the request and the shot, so the material has to come from the
    // cache. Pure red turns into 255 * 0.299, about 76, in the three channels.
    EXPECT_THAT(UIUtils::CaptureScreenShot({740, 460, 1, 1}, false, "")->ReadPixels().At(0, 0),
                Testing::LooksLike({76, 76, 76}));
}

TEST_F(UIUtilsMediaTest, GreyIsFoundUnderEitherRoot) {
    for (const char* root : {"UI", "Modules"}) {
        UIUtils::CleanCache();
        // Removes the material that the round before left on the image; otherwise the check would
        // hold even if nothing was found under this root.
        UIUtils::SetGray(Red(), false, root);
        UIUtils::SetGray(Red(), true, root);
        Step();
        EXPECT_TRUE(Red().GetMaterial()) << root;
    }
}

TEST_F(UIUtilsMediaTest, ADownloadShowsItsPictureOrElseTheDefault) {
    mServer.Answer("/good", {Bitmap(6, 4).EncodePng()});
    mServer.Answer("/damaged", {"<html>"});
    std::string heard;
    const auto fetch = [&](const std::string& url) {
        UIUtils::GetNetImage(
            url, Red(), "Guide", "arrow", [&](const auto&) { heard += "ok "; }, [&] { heard += "failed "; }, "UI",
            false);
    };
    for (const std::string& url : {std::string(), mServer.Url("/damaged"), mServer.Url("/missing")}) {
        // Cleared so that the default left by the round before can not pass for this one's. The
        // image is disabled while it waits, which makes being enabled the sign that the request is
        // over.
        Red().SetSprite(nullptr);
        fetch(url);
        StepUntil([&] { return Red().IsEnabled(); });
        EXPECT_EQ(Red().GetSprite(), Sprite::Find("Guide/arrow")) << url;
    }
    fetch(mServer.Url("/good"));
    StepUntil([&] { return Red().IsEnabled(); });
    EXPECT_EQ(Red().GetSprite()->Size(), Vec2(6, 4));
    EXPECT_EQ(std::exchange(heard, {}), "failed failed failed ok ");
    ExpectLogged(fmt::format("The picture '{}' can not be used", mServer.Url("/damaged")));

    fetch(mServer.Url("/good"));
    UIUtils::ReplaceImageInAtlas(Red(), "Guide/finger");
    // The download still calls back after a later request has replaced it, so the callback shows
    // that it has ended. Its picture must not have covered the newer one by then.
    StepUntil([&] { return !heard.empty(); });
    EXPECT_EQ(Red().GetSprite(), Sprite::Find("Guide/finger"));
}

TEST_F(UIUtilsMediaTest, ADownloadThatClaimsAHugePictureIsRefusedBeforeItsPixelsAreMade) {
    // The limit is the number of pixels read as bytes: decoding at even one byte a pixel would
    // need a block that large. The factors are size_t because 65500 * 65500 is 4290250000, more
    // than a 32-bit int holds.
    const struct {
        std::string path;
        std::string bytes;
        size_t pixels;
    } claims[] = {{"/huge.jpg", Testing::JpegClaiming(65500, 65500), size_t{65500} * 65500},
                  {"/large.jpg", Testing::JpegClaiming(3000, 3000), size_t{3000} * 3000},
                  {"/huge.png", Testing::PngClaiming(100000, 100000), size_t{100000} * 100000},
                  {"/large.png", Testing::PngClaiming(8000, 8000), size_t{8000} * 8000}};
    for (const auto& claim : claims) {
        mServer.Answer(claim.path, {claim.bytes});
        Red().SetSprite(nullptr);
        // Reset right before the request, so that blocks allocated for the answers or by earlier
        // rounds do not count.
        Bench::ForgetLargestBlock();
        UIUtils::GetNetImage(mServer.Url(claim.path), Red(), "Guide", "arrow", {}, {}, "UI", false);
        StepUntil([&] { return Red().IsEnabled(); });
        EXPECT_EQ(Red().GetSprite(), Sprite::Find("Guide/arrow")) << claim.path;
        EXPECT_LT(Bench::LargestBlock(), claim.pixels) << claim.path;
        ExpectLogged(
            fmt::format("The picture '{}' can not be used: The picture is too large", mServer.Url(claim.path)));
    }
}

TEST_F(UIUtilsMediaTest, ADownloadedPictureIsDecodedOnAnotherThreadThanTheFrames) {
    constexpr int kSide = 1024;
    mServer.Answer("/head.png", {Bitmap(kSide, kSide).EncodePng()});
    // Never drawn, so that nothing but the decoding needs its pixels.
    auto& head = Node::Create("Head").AddComponent<Image>();
    // Comes after the PNG was encoded, since this thread made a bitmap of the same size for it.
    // The pixels take 1024 * 1024 * 4 = 4194304 bytes: some thread must have allocated that much,
    // but not this one.
    Bench::ForgetLargestBlock();
    UIUtils::GetNetImage(mServer.Url("/head.png"), head, {}, {}, false);
    StepUntil([&] { return head.IsEnabled(); });
    ASSERT_EQ(head.GetSprite()->Size(), Vec2(kSide));
    const size_t pixelBytes = size_t{kSide} * kSide * 4;
    EXPECT_GE(Bench::LargestBlock(), pixelBytes);
    EXPECT_LT(Bench::LargestBlockOfThisThread(), pixelBytes);
}

TEST_F(UIUtilsMediaTest, ScreenshotsAreSavedUnderTheirNames) {
    StartRoutine(mOwner, UIUtils::CaptureScreenShot(Red().GetNode(), "red"));
    Step();
    const Bitmap red = SavedShot("red");
    ASSERT_EQ(glm::ivec2(red.width, red.height), glm::ivec2(40, 20));
    EXPECT_EQ(red.At(0, 0), Testing::kRed);
    // Both corners are red, so the cut matches the image's edges exactly.
    EXPECT_EQ(red.At(39, 19), Testing::kRed);

    // Takes the shot at once, without a frame in between. The area runs from 460 to 480 upwards
    // and the red image ends at 470; bitmap rows count from the top, so rows 0 to 9 are background
    // and row 10 is the first red one.
    UIUtils::CaptureCamera(*GameEntryBase::UICamera, {720, 460, 10.9f, 20}, "camera");
    EXPECT_EQ(SavedShot("camera").At(9, 9), Testing::kGreen);
    EXPECT_EQ(SavedShot("camera").At(9, 10), Testing::kRed);
    EXPECT_FALSE(GameEntryBase::UICamera->TargetTexture());
}

TEST_F(UIUtilsMediaTest, MaterialsAndTheirTexturesAreReplacedOrTheFailureLogged) {
    Package(AssetUtility::GetMaterialAsset("Felt"), "{}");
    Package(AssetUtility::GetTextureAsset("Weave", "Texture"), Bitmap(2, 2).EncodePng());
    auto& renderer = Node::Create("Table").AddComponent<MeshRenderer>();
    renderer.SetSharedMaterials({nullptr, nullptr});
    UIUtils::ReplaceMaterial(renderer, 1, "Felt");
    // Asked for before the material of slot 1 has arrived, yet the texture must end up on that
    // material.
    UIUtils::ReplaceMaterialTexture(renderer, 1, "Weave");
    // There are two slots, so index 2 is out of range and gives the logged error about Felt, which
    // itself loads well for slot 1. Silk was not packaged and fails in loading.
    UIUtils::ReplaceMaterial(renderer, 2, "Felt");
    UIUtils::ReplaceMaterial(renderer, 0, "Silk");
    StepUntil([] { return GameEntryBase::Resource->LoadingCount() == 0; });
    EXPECT_EQ(renderer.SharedMaterials()[1]->MainTexture()->Name(), "Weave");
    ExpectLogged("error = " + AssetUtility::GetMaterialAsset("Felt"));
    ExpectLogged("Can not load material 'Silk'");
}

TEST_F(UIUtilsMediaTest, Measurements) {
    // The canvas has order 7, and the 2 is added to it, also for a particle system that is
    // inactive.
    UIUtils::SetParticleOrder(Red().GetNode(), *mStage, 2);
    EXPECT_EQ(mStage->At<ParticleSystem>("Canvas/Red/Sparks").SortingOrder(), 9);

    auto& text = Node::Create("Text").AddComponent<Text>();
    text.SetText("ï1\nmore");
    // With true only the first line is measured; with false the text counts as one run without its
    // line break.
    EXPECT_NEAR(UIUtils::GetTextWidth(&text, true), text.Measure("ï1").x, 0.5);
    EXPECT_GT(UIUtils::GetTextWidth(&text, false), text.Measure("ï1more").x - 1);

    // Seen from 10 units away, half the view's height lies between 3.6 and 3.7. The last point is
    // behind the camera, which stands at -10.
    EXPECT_TRUE(PLCameraUtils::IsInView({0, 3.6f, 0}));
    EXPECT_FALSE(PLCameraUtils::IsInView({0, 3.7f, 0}));
    EXPECT_FALSE(PLCameraUtils::IsInView({0, 0, -11}));
}

TEST_F(UIUtilsMediaTest, APartIsBoundToASkeletonByItsBonesNames) {
    Package(AssetUtility::GetModelAsset("Dealer", "Model"), R"(
        <Node name="Dealer">
          <Node name="Arm"/><Node name="Tail"/><Node name="Hip"/>
          <SkinnedMeshRenderer name="Coat" bones="Hip, Tail, Arm" materials="Modules/Material/GrayImage" pos="5 5"/>
        </Node>)");
    Node& body = Node::Create("Body");
    const MeshRendererUtils::Bones bones{Node::Create("Arm", &body), Node::Create("Hip", &body)};
    const auto texture = std::make_shared<Texture>("Cloth", Bitmap(1, 1));
    auto& worn = Node::Create("Worn", &body).AddComponent<SkinnedMeshRenderer>();
    worn.GetNode().SetActive(false);
    Handle<Node> copy;
    MeshRendererUtils::UpdateSkeleton(bones, worn, "Dealer", "Coat", texture, {});
    // The model has no Hat: the failure is logged, the callback is not run, and what the Coat gave
    // to worn stays.
    MeshRendererUtils::UpdateSkeleton(bones, true, worn, "Dealer", "Hat", [] { ADD_FAILURE(); });
    MeshRendererUtils::CreateSkeleton(bones, body, "Dealer", "Coat", texture, [&](Node& made) { copy = made; });
    StepUntil([&] { return bool(copy); });
    ExpectLogged("error = " + AssetUtility::GetModelAsset("Dealer", "Model"));

    for (const auto* renderer : {&worn, &copy->Require<SkinnedMeshRenderer>()}) {
        // The bones follow the order of the Coat's own list, Hip before Arm. Tail has no
        // counterpart in the body and is left out, so the result is shorter than that list.
        EXPECT_EQ(renderer->Bones(), (MeshRendererUtils::Bones{bones[1], bones[0]}));
        EXPECT_EQ(renderer->SharedMaterial()->MainTexture(), texture);
        EXPECT_TRUE(renderer->IsActiveAndEnabled());
    }
    EXPECT_EQ(copy->GetTransform().Position(), Vec3(0));
    // The texture was set on a material of the renderer's own; the shared one must stay without
    // it, or other users of the material would change too.
    EXPECT_FALSE(Material::Find("Modules/Material/GrayImage")->MainTexture());

    auto& helper = body.AddComponent<ShaderHelper>();
    helper.SpriteDefaultMat = std::make_shared<Material>(nullptr, "Shared");
    copy->Require<Renderer>().OwnMaterial().SetMainTexture(nullptr);
    // The body has no mesh renderer and is merely logged. A converted renderer takes the new
    // material but keeps the texture it had.
    helper.ConvertGradientMat(std::array{&worn.GetNode(), &body, copy.Get()});
    ExpectLogged("Body身上没有挂在MeshRenderer组件");
    EXPECT_EQ(worn.SharedMaterial()->Name(), "Shared");
    EXPECT_EQ(worn.SharedMaterial()->MainTexture(), texture);
}

}  // namespace

}  // namespace KF
