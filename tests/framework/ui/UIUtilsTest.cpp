/*
 * Checks how UIUtils hands out sprites and textures: requests for one atlas share a load, the
 * latest request for an element wins, and failures are logged and remembered. Elements are made
 * bare by Make, without a canvas. Loads counts what is still loading, so it is compared before or
 * after a Step to tell a new load from an answer out of the cache. The last test covers the
 * controls that list nodes by name.
 */
#include "app/resource/ResourceComponent.h"
#include "engine/layout/Layout.h"
#include "engine/render/Atlas.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "engine/render/renderers/SpriteRenderer.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/RawImage.h"
#include "framework/ui/UIAssetCaches.h"
#include "framework/ui/UIUtils.h"
#include "framework/ui/utils/ControlDictionaries.h"
#include "framework/ui/utils/ControlUtils.h"
#include "framework/ui/utils/KFUIComponent.h"
#include "tests/support/FrameworkTest.h"

namespace KF {
namespace {

using Engine::Image;
using Engine::Sprite;

class UIUtilsTest : public Testing::FrameworkTest {
protected:
    template <class T>
    static T& Make() {
        return Engine::Node::Create("Element").AddComponent<T>();
    }
    static size_t Loads() { return GameEntryBase::Resource->LoadingCount(); }
};

TEST_F(UIUtilsTest, RequestsShareOneLoadAndLaterOnesAreServedAtOnce) {
    auto& image = Make<Image>();
    auto& destroyed = Make<Image>();
    auto& renderer = Make<Engine::SpriteRenderer>();
    renderer.SetSize({2, 3});
    UIUtils::ReplaceImageInAtlas(destroyed, "Guide/arrow");
    UIUtils::ReplaceImageInAtlas(image, "Guide/finger", true);
    UIUtils::ReplaceSpriteRendererInAtlas(renderer, "Guide/arrow");
    // Destroyed while its request is waiting, so the arriving atlas has to pass it over and still
    // serve the other two.
    destroyed.Destroy();
    EXPECT_EQ(Loads(), 1U);
    EXPECT_FALSE(image.IsEnabled());
    Step();
    EXPECT_TRUE(image.IsEnabled());
    // The image was asked to take its picture's size, the third argument; the renderer keeps the 2
    // by 3 it was given.
    EXPECT_EQ(image.GetRect().Size(), Sprite::Find("Guide/finger")->Size());
    EXPECT_EQ(renderer.GetSprite(), Sprite::Find("Guide/arrow"));
    EXPECT_EQ(renderer.Size(), Engine::Vec2(2, 3));

    UIUtils::ReplaceImageInAtlas(image, "Guide/ripple");
    // Checked without a step: the atlas is loaded by now, so the sprite is set within the call.
    EXPECT_EQ(image.GetSprite(), Sprite::Find("Guide/ripple"));
    UIUtils::ReplaceImageInAtlas(image, "");
    EXPECT_FALSE(image.GetSprite());
    UIUtils::CleanCache();
    UIUtils::ReplaceImageInAtlas(image, "Guide/ripple");
    // With the cache emptied, the same picture needs a load again.
    EXPECT_EQ(Loads(), 1U);
}

TEST_F(UIUtilsTest, TheLatestRequestWinsInWhicheverOrderThePicturesArrive) {
    auto& image = Make<Image>();
    auto& rawImage = Make<Engine::RawImage>();
    // This first round fills the cache, so that below some requests are answered at once while
    // earlier ones are still loading.
    UIUtils::ReplaceImageInAtlas(image, "Guide/arrow");
    UIUtils::ReplaceRawImageInTextures(rawImage, "Loading");
    Step();

    int callbacks = 0;
    // The Home atlas arrives after Guide/finger has been set from the cache, although it was asked
    // for first. An arrival that did not check for a newer request would put the older picture
    // back.
    UIUtils::ReplaceImageInAtlas(image, "Home/logo");
    UIUtils::ReplaceUIImage(image, "Loading", false, UIUtils::PathStyle::Texture, [&](const auto&) { ++callbacks; });
    UIUtils::ReplaceImageInAtlas(image, "Guide/finger");
    UIUtils::ReplaceRawImageInTextures(rawImage, "../Icon");
    UIUtils::ReplaceRawImageInTextures(rawImage, "Loading");
    Step();
    EXPECT_EQ(image.GetSprite(), Sprite::Find("Guide/finger"));
    EXPECT_TRUE(image.IsEnabled());
    // A request that was overtaken still runs its callback, once.
    EXPECT_EQ(callbacks, 1);
    EXPECT_EQ(rawImage.GetTexture(), Engine::Texture::Find("Texture/Loading"));
}

TEST_F(UIUtilsTest, FailuresAreLoggedAndAFailedLoadIsNotRepeated) {
    auto& image = Make<Image>();
    UIUtils::ReplaceImageInAtlas(nullptr, "Guide/arrow");
    ExpectLogged("ReplaceImageInAtlas obj is null,Guide-arrow");
    UIUtils::ReplaceImageInAtlas(image, "Absent/arrow");
    Step();
    ExpectLogged("Can not load Atlas 'Absent' from");
    // Another picture of the atlas that failed: no new load is started, and the image stays
    // disabled.
    UIUtils::ReplaceImageInAtlas(image, "Absent/other");
    EXPECT_EQ(Loads(), 0U);
    EXPECT_FALSE(image.IsEnabled());

    // A picture that is cached under its atlas's name is shown at once, atlas or not.
    UIUtils::UIAssetCaches::Current().SpriteDict["Absent/cached"] = Sprite::Find("Guide/arrow");
    UIUtils::ReplaceImageInAtlas(image, "Absent/cached");
    EXPECT_TRUE(image.IsEnabled());
    EXPECT_EQ(image.GetSprite(), Sprite::Find("Guide/arrow"));

    // Whoever waits behind a callback that fails is still served, or it would wait for ever.
    auto& other = Make<Image>();
    int othersServed = 0;
    UIUtils::ReplaceUIImage(image, "Loading", false, UIUtils::PathStyle::Texture,
                            [](const auto&) { throw std::runtime_error("boom"); });
    // Waits for the same texture as the request before it, whose callback throws.
    UIUtils::ReplaceUIImage(other, "Loading", false, UIUtils::PathStyle::Texture, [&](const auto&) { ++othersServed; });
    Step();
    ExpectLogged("UpdataImageError = boom");
    EXPECT_TRUE(other.GetSprite() && other.IsEnabled());
    EXPECT_EQ(othersServed, 1);
}

TEST_F(UIUtilsTest, ListsOfNodesComeFromTheLayout) {
    // The controls stand before the nodes they name, so names have to be resolved once the
    // children exist. The order is that of the value, B first, not that of the children.
    const Engine::Node& root = Engine::Layout::Parse(R"(<Node name="Root">
        <KFArrayControl mValue="B, A"/><KFDictionaryControl m_Value='{"row": ["A"]}'/>
        <Node name="A"/><Node name="B"/></Node>)")
                                   ->Instantiate();
    EXPECT_EQ(&root.Require<KFArrayControl>()[0], root.Find("B"));
    EXPECT_EQ(root.Require<KFDictionaryControl>()["row"].at(0).Get(), root.Find("A"));
    EXPECT_EQ(root.Require<KFDictionaryControl>().ListCount("absent"), 0);
    EXPECT_FALSE(KFUIComponent::FindComponent<Image>(root, "Absent"));
    // Empty pieces are dropped, also the one behind the last comma, but spaces are kept.
    EXPECT_THAT(ControlUtils::GetStrList("a,, b,"), testing::ElementsAre("a", " b"));
}

}  // namespace
}  // namespace KF
