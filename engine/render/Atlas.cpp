/*
 * Reads an atlas description from JSON and turns its entries into sprites on textures. Read parses
 * the text, gets each entry's page through a cache that lasts for that one load, and hands the
 * finished sprites and the shared page to the Atlas. Prefetch, IsReady and Wait pass on to that
 * shared page, and an atlas without one counts as ready.
 */
#include "engine/render/Atlas.h"

#include <fmt/format.h>

#include "engine/core/PerRun.h"
#include "engine/fields/Json.h"
#include "engine/io/Files.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"

namespace Engine {
namespace {

struct AtlasEntry {
    std::array<float, 4> rect{};
    std::array<float, 4> overhang{};
    std::array<float, 4> slice{};
    /// Insets from the drawn area's edges of a part that is opaque; none when it has no such part.
    std::optional<std::array<float, 4>> solid;
    /// Empty for the atlas's shared page.
    std::string page;

    // The names are the keys in the atlas file, so a renamed one no longer matches files already
    // baked.
    void ListFields(Fields& fields) {
        fields("rect", rect);
        fields("overhang", overhang);
        fields("slice", slice);
        fields("solid", solid);
        fields("page", page);
    }

    Sprite::Shape ToShape() const {
        Sprite::Shape shape{{rect[0], rect[1], rect[2], rect[3]},
                            {overhang[0], overhang[1], overhang[2], overhang[3]},
                            {slice[0], slice[1], slice[2], slice[3]}};
        if (solid) shape.solid = Borders{(*solid)[0], (*solid)[1], (*solid)[2], (*solid)[3]};
        return shape;
    }
};

struct AtlasFile {
    std::map<std::string, AtlasEntry> sprites;

    void ListFields(Fields& fields) { fields("sprites", sprites); }
};

/// The shared page is "<Name>.png" beside the atlas, and a named one "<Name>-<page>.png".
class AtlasPages {
public:
    // "UI/Game/Atlas/Game_Card.atlas" becomes "UI/Game/Atlas/Game_Card", to which a page "2" adds
    // "-2" and the texture extension. A path without a dot is taken whole.
    explicit AtlasPages(std::string_view atlasPath) : mBase(atlasPath.substr(0, atlasPath.rfind('.'))) {}

    const std::shared_ptr<Texture>& Of(const std::string& page) {
        // The page becomes part of a file name, so separators and dots are refused to keep it
        // beside the atlas.
        if (page.find_first_of("/\\.") != std::string::npos) {
            throw FieldError(fmt::format("There can be no page '{}'.", page));
        }
        // Makes an empty slot for a new page, which is filled below; entries that name the same
        // page share one texture. The reference stays good as more pages come, because a std::map
        // does not move its elements.
        std::shared_ptr<Texture>& texture = mPages[page];
        const std::string suffix = page.empty() ? "" : "-" + page;
        if (!texture) texture = Texture::Read(fmt::format("{}{}{}", mBase, suffix, Texture::kExtension));
        return texture;
    }

    /// Small pages are quick to decode again, so they stay in memory only while they are drawn.
    std::shared_ptr<Texture> TakeShared() {
        // An atlas with just the shared page skips this. As soon as there is a named page, all of
        // them are marked, the shared one too.
        if (mPages.size() > 1 || !mPages.contains("")) {
            for (const auto& [name, texture] : mPages) texture->LetGoWhenUndrawn();
        }
        const auto shared = mPages.find("");
        return shared != mPages.end() ? shared->second : nullptr;
    }

private:
    std::string mBase;
    std::map<std::string, std::shared_ptr<Texture>> mPages;
};

struct AtlasRequests {
    Signal<const std::string&, Atlas::Reply> signal;
};

}  // namespace

Atlas::Atlas(std::string name, std::shared_ptr<Texture> page, Sprites sprites)
    : Asset(std::move(name)), mPage(std::move(page)), mSprites(std::move(sprites)) {}

// A FieldError from the parsing, a page name or a sprite's size becomes an AssetError that tells
// the path.
std::shared_ptr<Atlas> Atlas::Read(const std::string& path) try {
    const std::string text = Files::Read(path);
    AtlasPages pages(path);
    Sprites sprites;
    for (const auto& [name, entry] : FromJson<AtlasFile>(text).sprites) {
        const auto& page = pages.Of(entry.page);
        const Vec2 size = (sprites[name] = std::make_shared<Sprite>(name, page, entry.ToShape()))->Size();
        if (size.x <= 0 || size.y <= 0) throw FieldError(fmt::format("The sprite '{}' has no size.", name));
    }
    return std::make_shared<Atlas>(Assets::NameOf(path), pages.TakeShared(), std::move(sprites));
} catch (const FieldError& error) {
    throw AssetError(fmt::format("The atlas '{}' is damaged. {}", path, error.what()));
}

std::shared_ptr<Atlas> Atlas::Find(std::string_view name) {
    return Assets::Load<Atlas>(PathOf(name));
}

std::string Atlas::PathOf(std::string_view name) {
    // A name without an underscore is its own folder: "Common" gives UI/Common/Atlas/Common.atlas.
    return fmt::format("{}UI/{}/Atlas/{}{}", Assets::kResources, name.substr(0, name.find('_')), name, kExtension);
}

Signal<const std::string&, Atlas::Reply>& Atlas::Requested() {
    return PerRun<AtlasRequests>().signal;
}

std::shared_ptr<Sprite> Atlas::GetSprite(std::string_view name) const {
    // The map's std::less<> lets it search by a string_view without building a string.
    const auto found = mSprites.find(name);
    return found != mSprites.end() ? found->second : nullptr;
}

void Atlas::Prefetch() {
    if (mPage) mPage->Prefetch();
}

bool Atlas::IsReady() const {
    return !mPage || mPage->IsReady();
}

void Atlas::Wait() {
    if (mPage) mPage->Wait();
}

}  // namespace Engine
