#pragma once

#include <memory>

#include "engine/render/DrawList.h"
#include "engine/render/Texture.h"
#include "engine/render/gl/Backdrops.h"
#include "engine/render/gl/GlProgram.h"

namespace Engine {

/// Draws lists with OpenGL ES 3. Its display keeps the context current for as long as the device lives, and
/// everything that the device made goes with that context.
class GlDevice {
public:
    GlDevice();

    /// Takes in decoded files, without calling GL. False when some texture is still waiting for a denser one.
    static bool RefreshTextures(const DrawList& list);
    /// Uploads the bands of files' pictures that have been decoded since, whether anything draws them yet or not.
    void UploadBands();

    /// Starts a picture on the display's surface, with black around it.
    void Begin(glm::ivec2 surface, const PixelRect& picture, const Color& background);
    void Begin(Texture& target, const Color& background);
    /// Goes on with the picture that the surface or the target holds, to repaint parts of it.
    void Continue(glm::ivec2 surface, const PixelRect& picture);
    void Continue(Texture& target);
    void Draw(const DrawList& list);
    /// Clears each area to the background and draws what lies in it. Areas are in pixels of the picture, from its
    /// bottom left.
    void Draw(const DrawList& list, std::span<const PixelRect> areas, const Color& background);
    /// Premultiplied, from a render target that has been drawn into or a blank texture that has been drawn with.
    Bitmap Read(const Texture& texture);
    /// The same, of a colour texture, into a bitmap that keeps its room when it has the size already: reading every
    /// frame then makes no room for a whole picture each time.
    void Read(const Texture& texture, Bitmap& pixels);
    const Backdrops& GetBackdrops() const { return mBackdrops; }
    /// Deletes the GL objects that nobody uses any more, as each picture begins.
    void EmptyTrash();

private:
    void AimAt(glm::ivec2 surface, const PixelRect& picture);
    void AimAt(Texture& target);
    void Attach(const Texture& target);
    void Send(std::span<const DrawList::Point> points, std::span<const uint32_t> indices);
    /// Gathers only the points that the indices use, and makes the indices count from the first of those.
    void KeepOnlyUsedPoints(std::span<const DrawList::Point> points, std::vector<uint32_t>& indices);
    void DrawBatch(const DrawList::Batch& batch);
    void Apply(const DrawList::Batch& batch);
    const GlProgram& ProgramOf(const Material* material);
    /// To the active unit, uploading whatever is new.
    void Bind(Texture& texture);
    void Allocate(Texture& texture, const Bitmap& pixels);
    /// Without pixels, the storage holds whatever the driver gives it.
    void Allocate(Texture& texture, int width, int height, PixelFormat format, const uint8_t* pixels);
    /// Makes the bound texture transparent, a few rows at a time.
    void Clear(const Texture& texture);
    /// What has come of its bands. With `all`, waits for the rest.
    void UploadBands(Texture& texture, bool all);
    void UploadChanges(Texture& texture);
    /// Into the bound texture.
    void Upload(const PixelRect& area, Bitmap pixels);

    /// One pass of repainting parts of a picture.
    struct Step {
        enum class Backdrop { None, Keep, CopyBack };

        PixelRect area;
        /// In the parts.
        size_t part = 0;
        /// Before the part is drawn.
        Backdrop backdrop = Backdrop::None;
        size_t slot = 0;
        /// Of the quad that copies the backdrop back.
        uint32_t backdropIndex = 0;
    };

    /// Plans the steps that repaint the area.
    void PlanRepaint(const DrawList& list, const PixelRect& area, const Color& background);
    /// Copies the slot's region of the picture, as drawn so far, into its backdrop.
    void KeepBackdrop(Backdrops::Slot& slot);
    /// Adds the points and triangles of a quad that draws the area's part of the step's backdrop, and returns its
    /// first index.
    uint32_t AddBackdropQuad(const Step& step);
    void DrawBackdrop(const Backdrops::Slot& slot, uint32_t firstIndex);
    void Blend(bool blend);

    std::shared_ptr<GlTrash> mTrash = std::make_shared<GlTrash>();
    GlProgram mDefaultProgram;
    Texture mWhite;
    unsigned mFramebuffer = 0;
    unsigned mBackdropFramebuffer = 0;
    /// What AimAt chose: the surface's or mFramebuffer.
    unsigned mAimedFramebuffer = 0;
    unsigned mProgramInUse = 0;
    bool mBlending = true;
    /// Where the picture lies in what is drawn into, from its bottom left.
    PixelRect mViewport;
    Backdrops mBackdrops;
    // For drawing parts of a list; their memory is reused from frame to frame.
    DrawList::Parts mParts;
    std::vector<Step> mSteps;
    std::vector<DrawList::Point> mUsedPoints;
    /// For each point of the list, where it is among the used ones.
    std::vector<uint32_t> mPointPlaces;
};

}  // namespace Engine
