#pragma once

#include <memory>

#include "engine/render/DrawList.h"
#include "engine/render/Texture.h"
#include "engine/render/gl/GlProgram.h"

namespace Engine {

/// Draws lists with OpenGL ES 3. Its display keeps the context current for as long as the device lives, and
/// everything that the device made goes with that context.
class GlDevice {
public:
    GlDevice();

    /// Takes in decoded files, without calling GL. False when some texture is still waiting for a denser one.
    static bool RefreshTextures(const DrawList& list);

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
    /// Premultiplied, from a render target that has been drawn into.
    Bitmap Read(const Texture& target);

private:
    void EmptyTrash();
    void AimAt(glm::ivec2 surface, const PixelRect& picture);
    void AimAt(Texture& target);
    void Attach(const Texture& target);
    void Send(const DrawList& list);
    void DrawBatch(const DrawList::Batch& batch);
    void Apply(const DrawList::Batch& batch);
    const GlProgram& ProgramOf(const Material* material);
    /// To the active unit, uploading whatever is new.
    void Bind(Texture& texture);
    void Allocate(Texture& texture, const Bitmap& pixels);
    void UploadChanges(Texture& texture);

    std::shared_ptr<GlTrash> mTrash = std::make_shared<GlTrash>();
    GlProgram mDefaultProgram;
    Texture mWhite;
    unsigned mFramebuffer = 0;
    unsigned mProgramInUse = 0;
    /// Where the picture lies in what is drawn into, from its bottom left.
    PixelRect mViewport;
};

}  // namespace Engine
