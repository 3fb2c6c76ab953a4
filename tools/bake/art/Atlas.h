#pragma once

#include <functional>
#include <map>
#include <optional>

#include "tools/bake/art/Drawing.h"
#include "tools/bake/art/Png.h"

namespace Bake {

/// Sprites laid out on one page or, where they name pages with `data-page`, on several: a screen that shows only a
/// few of many large sprites at a time then holds only their pages. The sprites that name no page share one.
class Atlas {
public:
    /// Where an atlas is baked, under the resources folder and without an extension.
    static Path BaseName(const std::string& name);
    /// The same for one of its pages; the shared one has an empty name.
    static Path PageBaseName(const std::string& name, const std::string& page);

    /// `folder` holds the sources and gives the atlas its name.
    Atlas(Path folder, std::vector<Drawing> sprites);

    const Path& Folder() const { return mFolder; }
    std::string Name() const { return mFolder.filename().string(); }
    const std::vector<Drawing>& Sprites() const { return mSprites; }
    Fingerprint Inputs() const;
    bool IsOnPages() const { return !mPages.empty(); }
    /// The names of its pages; only "" for one on a single page.
    std::vector<std::string> Pages() const;

    /// The text of the .atlas file. `imageOf` supplies each sprite's pixels at the density it is drawn at, so that
    /// each can name the part of it that is opaque.
    std::string Describe(const std::function<Image(const Drawing&)>& imageOf) const;

    /// All sprites on one page. `imageOf` supplies each sprite's pixels at that density.
    Image ComposePage(int density, const std::function<Image(const Drawing&)>& imageOf) const;
    /// One of the pages, cut from `whole`, the look of the composed page: each sprite keeps the very pixels that it
    /// would have on one page.
    StraightImage CutPage(const std::string& page, const StraightImage& whole, int density) const;

private:
    struct Position {
        int x = 0;
        int y = 0;
    };

    struct Layout {
        int width = 0;
        int height = 0;
        /// Of the laid out sprites, in their order.
        std::vector<Position> positions;
    };

    struct Page {
        /// Into mSprites.
        std::vector<size_t> sprites;
        Layout layout;
    };

    void RejectRepeatedNames() const;
    std::optional<Layout> Pack(const std::vector<size_t>& sprites, int maxWidth) const;
    Layout PackTightly(const std::vector<size_t>& sprites) const;

    Path mFolder;
    std::vector<Drawing> mSprites;
    /// Of all the sprites on one page.
    Layout mLayout;
    /// By name, the shared one as "". Empty for an atlas on a single page.
    std::map<std::string, Page> mPages;
};

}  // namespace Bake
