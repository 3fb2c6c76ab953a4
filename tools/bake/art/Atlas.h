#pragma once

#include <functional>
#include <optional>

#include "tools/bake/art/Drawing.h"

namespace Bake {

/// Sprites laid out on one page.
class Atlas {
public:
    /// Where an atlas is baked, under the resources folder and without an extension.
    static Path BaseName(const std::string& name);

    /// `folder` holds the sources and gives the atlas its name.
    Atlas(Path folder, std::vector<Drawing> sprites);

    const Path& Folder() const { return mFolder; }
    std::string Name() const { return mFolder.filename().string(); }
    const std::vector<Drawing>& Sprites() const { return mSprites; }
    Fingerprint Inputs() const;

    /// The text of the .atlas file.
    std::string Describe() const;

    /// `imageOf` supplies each sprite's pixels at that density.
    Image ComposePage(int density, const std::function<Image(const Drawing&)>& imageOf) const;

private:
    struct Position {
        int x = 0;
        int y = 0;
    };

    struct Layout {
        int width = 0;
        int height = 0;
        std::vector<Position> positions;
    };

    void RejectRepeatedNames() const;
    std::optional<Layout> Pack(int maxWidth) const;
    Layout PackTightly() const;

    Path mFolder;
    std::vector<Drawing> mSprites;
    Layout mLayout;
};

}  // namespace Bake
