#pragma once

#include <array>

#include "tools/bake/art/Family.h"
#include "tools/bake/art/Image.h"
#include "tools/bake/art/SymbolLibrary.h"
#include "tools/bake/core/Fingerprint.h"

namespace Bake {

struct Insets {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;

    std::array<int, 4> ToArray() const { return {left, top, right, bottom}; }
    bool operator==(const Insets&) const = default;
};

/// One sprite or picture, complete with the shared definitions it uses. Sizes are in canvas pixels.
class Drawing {
public:
    /// Pixels to a canvas pixel in what Render returns. Density 1 is made by halving that.
    static constexpr int kDensity = 2;

    Drawing(const Variant& variant, Path file, const SymbolLibrary& symbols);

    const std::string& Name() const { return mName; }
    const Path& File() const { return mFile; }
    /// The drawn area: the logical box and its overhang.
    int Width() const { return mWidth; }
    int Height() const { return mHeight; }
    Insets Overhang() const { return mOverhang; }
    Insets Slice() const { return mSlice; }
    /// From `data-page`: the page of its atlas that it lies on, empty for the one that the atlas's sprites share.
    const std::string& Page() const { return mPage; }
    Fingerprint Inputs() const { return Fingerprint(mDocument); }

    Image Render() const;

private:
    int ReadLength(pugi::xml_node root, const char* attribute) const;
    Insets ReadInsets(pugi::xml_node root, const char* attribute) const;

    std::string mName;
    Path mFile;
    int mWidth = 0;
    int mHeight = 0;
    Insets mOverhang;
    Insets mSlice;
    std::string mPage;
    std::string mDocument;
};

}  // namespace Bake
