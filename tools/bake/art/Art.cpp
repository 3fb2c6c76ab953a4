/*
 * Plans the drawing of SVG sources and writes them as PNG files at two densities. Pictures are
 * independent, so one task takes each from drawing to files. Atlases need two rounds: tasks render
 * each sprite into the pixel cache, and finishing tasks read the sprites back to compose pages and
 * describe the atlas. Images are claimed with a fingerprint of their inputs before they are drawn,
 * and a refused claim skips the work.
 */
#include "tools/bake/art/Art.h"

#include <cstring>
#include <memory>

#include "tools/bake/art/Atlas.h"
#include "tools/bake/art/Png.h"
#include "tools/bake/art/TiledPicture.h"
#include "tools/bake/core/SourceError.h"

namespace Bake {
namespace {

// The tables are checked first, since a .tsv without an SVG beside it would otherwise be ignored.
// One SVG can yield several drawings, one for each variant.
std::vector<Drawing> LoadDrawings(const Path& folder, const SymbolLibrary& symbols) {
    for (const Path& table : ListFiles(folder, ".tsv")) {
        if (!exists(Path(table).replace_extension(".svg"))) throw SourceError(table, "has no SVG file of its name");
    }
    std::vector<Drawing> drawings;
    for (const Path& file : ListFiles(folder, ".svg")) {
        for (const Variant& variant : ExpandFamily(file)) drawings.emplace_back(variant, file, symbols);
    }
    return drawings;
}

void BakePicture(const Drawing& picture, const Path& baseName, OutputTree& assets) {
    const Fingerprint inputs = picture.Inputs();
    const Path tilesName = Path(baseName) += TiledPicture::kExtension;
    // Both claims are made before either is tested: joined in one condition, the second could be
    // skipped and its file later removed as unclaimed.
    const bool needsSmall = assets.Claim(PngName(baseName, 1), inputs);
    const bool needsLarge = assets.Claim(PngName(baseName, 2), inputs);
    if (!needsSmall && !needsLarge) {
        // Whether it was cut into tiles is known only from the last bake.
        if (assets.Holds(tilesName, inputs)) assets.Claim(tilesName, inputs);
        return;
    }
    const Image image = picture.Render();
    const std::optional<TiledPicture> tiled = TiledPicture::Cut(image);
    if (!tiled) {
        assets.Write(PngName(baseName, 1), inputs, EncodePng(image.Halved()));
        assets.Write(PngName(baseName, 2), inputs, EncodePng(image));
        return;
    }
    assets.Claim(tilesName, inputs);
    assets.Write(PngName(baseName, 1), inputs, EncodeExactPng(tiled->CutPage(LookOfPng(image.Halved()), 1)));
    assets.Write(PngName(baseName, 2), inputs, EncodeExactPng(tiled->CutPage(LookOfPng(image), 2)));
    assets.Write(tilesName, inputs, tiled->Describe());
}

Path CachedName(const Atlas& atlas, const Drawing& sprite) {
    return Path(atlas.Name()) / (sprite.Name() + ".pixels");
}

void RenderToCache(const Atlas& atlas, const Drawing& sprite, OutputTree& cache) {
    const Path name = CachedName(atlas, sprite);
    if (!cache.Claim(name, sprite.Inputs())) return;
    Image image = sprite.Render();
    cache.Write(name, sprite.Inputs(), {image.Bytes(), image.ByteCount()});
}

Image ReadFromCache(const Atlas& atlas, const Drawing& sprite, const OutputTree& cache) {
    const Path file = cache.Locate(CachedName(atlas, sprite));
    const std::string bytes = ReadFile(file);
    Image image(sprite.Width() * Drawing::kDensity, sprite.Height() * Drawing::kDensity);
    // The copy below takes its length from the file, so a file of another length than the image
    // must stop here.
    if (bytes.size() != image.ByteCount()) throw SourceError(file, "is damaged; delete it");
    std::memcpy(image.Bytes(), bytes.data(), bytes.size());
    return image;
}

/// The pages of an atlas on several are cut from the look of the whole one and stored exactly, so that each sprite
/// keeps the pixels that it would have there.
void BakePages(const Atlas& atlas, int density, Workshop& workshop) {
    const Fingerprint inputs = atlas.Inputs();
    const auto fileOf = [&](const std::string& page) {
        return PngName(Atlas::PageBaseName(atlas.Name(), page), density);
    };
    std::vector<std::string> pages = atlas.Pages();
    // Claims each page and keeps only those that need writing; the rest stay claimed, so they
    // survive the removal of unclaimed files.
    std::erase_if(pages, [&](const std::string& page) { return !workshop.assets.Claim(fileOf(page), inputs); });
    if (pages.empty()) return;
    // Even one stale page needs the whole atlas composed, because pages are cut from it. The cache
    // holds sprites at the drawn density only, so those for density 1 are halved here.
    const Image whole = atlas.ComposePage(density, [&](const Drawing& sprite) {
        Image image = ReadFromCache(atlas, sprite, workshop.cache);
        return density == Drawing::kDensity ? image : image.Halved();
    });
    // For an atlas on a single page the sole name is "", which makes the file name the atlas's
    // own.
    if (!atlas.IsOnPages()) return workshop.assets.Write(fileOf(""), inputs, EncodePng(whole));
    const StraightImage look = LookOfPng(whole);
    for (const std::string& page : pages) {
        workshop.assets.Write(fileOf(page), inputs, EncodeExactPng(atlas.CutPage(page, look, density)));
    }
}

void PlanPictures(Workshop& workshop, const SymbolLibrary& symbols) {
    const Path folder = workshop.content / "art/pictures";
    for (const Drawing& picture : LoadDrawings(folder, symbols)) {
        // Keeps the subfolder but takes the drawing's name: `menu/a.svg` with a variant named `b`
        // gives `menu/b`.
        const Path baseName = picture.File().lexically_relative(folder).replace_filename(picture.Name());
        // The task outlives the loaded list, so it captures the drawing by value.
        workshop.tasks.Add(picture.File(), [=, &workshop] { BakePicture(picture, baseName, workshop.assets); });
    }
}

void PlanAtlas(Workshop& workshop, const std::shared_ptr<const Atlas>& atlas) {
    for (const Drawing& sprite : atlas->Sprites()) {
        // The sprite is captured by reference into the atlas, and the shared pointer beside it
        // keeps that atlas alive until the task has run.
        workshop.tasks.Add(sprite.File(), [&, atlas] { RenderToCache(*atlas, sprite, workshop.cache); });
    }
    for (const int density : {2, 1}) {
        workshop.finishingTasks.Add(atlas->Folder(), [=, &workshop] { BakePages(*atlas, density, workshop); });
    }
    workshop.finishingTasks.Add(atlas->Folder(), [=, &workshop] {
        const auto imageOf = [&](const Drawing& sprite) { return ReadFromCache(*atlas, sprite, workshop.cache); };
        workshop.assets.Put(Atlas::BaseName(atlas->Name()) += ".atlas", atlas->Describe(imageOf));
    });
}

}  // namespace

void PlanArt(Workshop& workshop) {
    const SymbolLibrary symbols(workshop.content / "art/symbols");
    PlanPictures(workshop, symbols);
    for (const Path& folder : ListFolders(workshop.content / "art/atlases")) {
        std::vector<Drawing> sprites = LoadDrawings(folder, symbols);
        if (!sprites.empty()) PlanAtlas(workshop, std::make_shared<const Atlas>(folder, std::move(sprites)));
    }
}

Path PngName(const Path& baseName, int density) {
    return baseName.string() + (density == 1 ? ".png" : "@2x.png");
}

}  // namespace Bake
