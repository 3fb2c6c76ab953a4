/*
 * Draws lists of batches with OpenGL ES 3 into a surface or render target, whole or by areas.
 * Begin or Continue aims at the framebuffer and sets the viewport that Draw relies on. Draw sends
 * points and indices to one pair of buffers, bound since construction, and draws the batches in
 * order; by areas, it first plans steps with the backdrops. Programs are made as a batch first
 * needs them, textures then or as their bands arrive. The program and blending in use are mirrored
 * in members to skip repeated calls, so a change made past them would mislead later draws.
 */
#include "engine/render/gl/GlDevice.h"

#include <array>
#include <limits>

#include <GLES3/gl3.h>

#include "engine/core/FreedMemory.h"
#include "engine/core/Log.h"
#include "engine/render/Material.h"
#include "engine/render/Rendering.h"
#include "engine/render/Shader.h"
#include "engine/scene/Revision.h"

namespace Engine {
namespace {

// Nothing more, since a software driver runs it for every pixel.
constexpr std::string_view kDefaultShader = "void main() { outColor = texture(_MainTex, vUv) * vColor; }";
// Apply fills this one from the main texture's size; a material's own vector of that name is not
// looked up.
constexpr std::string_view kTexelSizeUniform = "_MainTex_TexelSize";

// While a buffer is bound, GL reads its pointer arguments as byte offsets into that buffer.
const void* BufferOffset(size_t bytes) {
    return reinterpret_cast<const void*>(bytes);  // NOLINT(performance-no-int-to-ptr)
}

// The locations match those in the vertex shader. Each pointer remembers the array buffer bound at
// this moment, so the buffer must be bound first.
void DescribePoints() {
    using Point = DrawList::Point;
    const auto describe = [](GLuint location, GLint size, GLenum type, size_t offset) {
        glEnableVertexAttribArray(location);
        // All but floats are normalized: a colour byte of 51 reaches the shader as 0.2.
        glVertexAttribPointer(location, size, type, type != GL_FLOAT, sizeof(Point), BufferOffset(offset));
    };
    describe(0, 2, GL_FLOAT, offsetof(Point, position));
    describe(1, 4, GL_UNSIGNED_BYTE, offsetof(Point, color));
    describe(2, 2, GL_FLOAT, offsetof(Point, uv));
    describe(3, 2, GL_FLOAT, offsetof(Point, uv1));
    describe(4, 2, GL_FLOAT, offsetof(Point, uv2));
}

// Multiplies by alpha, as the blending expects: red at half alpha clears to (0.5, 0, 0, 0.5). A
// clear ignores the viewport and keeps only to the scissor.
void ClearTo(const Color& color) {
    glClearColor(color.r * color.a, color.g * color.a, color.b * color.a, color.a);
    glClear(GL_COLOR_BUFFER_BIT);
}

// The declared type decides how many of the four numbers are sent. A uniform of another type, such
// as a matrix, keeps its value.
void SetUniform(const GlProgram::Uniform& uniform, Vec4 value) {
    if (uniform.type == GL_FLOAT) glUniform1fv(uniform.location, 1, &value.x);
    if (uniform.type == GL_FLOAT_VEC2) glUniform2fv(uniform.location, 1, &value.x);
    if (uniform.type == GL_FLOAT_VEC3) glUniform3fv(uniform.location, 1, &value.x);
    if (uniform.type == GL_FLOAT_VEC4) glUniform4fv(uniform.location, 1, &value.x);
}

Bitmap WhitePixel() {
    Bitmap pixel(1, 1);
    pixel.Set(0, 0, {});
    return pixel;
}

}  // namespace

// The default program takes the trash, so mTrash must stay declared before it. The two buffers
// stay bound from here on, and Send counts on that.
GlDevice::GlDevice() : mDefaultProgram(mTrash, kDefaultShader), mWhite("White", WhitePixel()) {
    // Shaders that fail fall back to this program, so without it there is nothing to draw with.
    if (mDefaultProgram.id == 0) throw RenderError("The graphics driver can not draw: " + mDefaultProgram.problem);
    std::array<GLuint, 2> buffers{};
    glGenBuffers(2, buffers.data());
    glBindBuffer(GL_ARRAY_BUFFER, buffers[0]);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, buffers[1]);
    DescribePoints();
    glGenFramebuffers(1, &mFramebuffer);
    glGenFramebuffers(1, &mBackdropFramebuffer);
    // Agrees with the initial value of mBlending; otherwise Blend would skip a call that is
    // needed.
    glEnable(GL_BLEND);
    // For premultiplied colours: (0.5, 0, 0, 0.5) over opaque white gives (1, 0.5, 0.5, 1).
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glDisable(GL_DITHER);
    // Rows come without padding. At GL's default of 4, a coverage row 5 pixels wide would be read
    // as 8 bytes.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
}

bool GlDevice::RefreshTextures(const DrawList& list) {
    // All of a first picture's files are decoded side by side.
    for (const DrawList::Batch& batch : list.Batches()) {
        if (batch.texture) batch.texture->Prefetch();
    }
    bool settled = true;
    for (const DrawList::Batch& batch : list.Batches()) {
        // One unsettled texture does not end the loop, so the rest are still refreshed.
        if (batch.texture && !batch.texture->Refresh()) settled = false;
        if (!batch.material) continue;
        // Before the picture is compared with the one shown, which takes their content as it is now.
        for (const auto& [name, texture] : batch.material->Textures()) {
            if (texture && !texture->Refresh()) settled = false;
        }
    }
    return settled;
}

void GlDevice::Begin(glm::ivec2 surface, const PixelRect& picture, const Color& background) {
    AimAt(surface, picture);
    // Black is needed only where the picture leaves part of the surface free. The scissor then
    // keeps the background from running over it.
    if (mViewport != PixelRect{0, 0, surface.x, surface.y}) {
        ClearTo(Color::Black());
        glScissor(mViewport.x, mViewport.y, mViewport.width, mViewport.height);
        glEnable(GL_SCISSOR_TEST);
    }
    ClearTo(background);
    glDisable(GL_SCISSOR_TEST);
}

void GlDevice::Begin(Texture& target, const Color& background) {
    AimAt(target);
    ClearTo(background);
}

void GlDevice::Continue(glm::ivec2 surface, const PixelRect& picture) {
    AimAt(surface, picture);
}

void GlDevice::Continue(Texture& target) {
    AimAt(target);
}

void GlDevice::Draw(const DrawList& list) {
    Send(list.Points(), list.Indices());
    for (const DrawList::Batch& batch : list.Batches()) DrawBatch(batch);
}

// Plans all areas before sending anything, so that the points and indices of every step go to the
// driver in one upload.
void GlDevice::Draw(const DrawList& list, std::span<const PixelRect> areas, const Color& background) {
    // 262144 pixels, as many as 512 by 512, or 1 MiB at four bytes each.
    constexpr int64_t kPixelsWorthReturning = 1 << 18;
    if (mBackdrops.NextFrame({mViewport.width, mViewport.height}) >= kPixelsWorthReturning) {
        // Those of a larger window were large.
        EmptyTrash();
        // Comes after the deletion, so that what the textures held can be among the memory
        // returned.
        ReturnFreedMemory();
    }
    mParts.Clear();
    mSteps.clear();
    for (const PixelRect& area : areas) PlanRepaint(list, area, background);
    // The driver would take in and set up every point and triangle of the list, only to cut all but a few away.
    KeepOnlyUsedPoints(list.Points(), mParts.indices);
    // Only after the points are trimmed: KeepOnlyUsedPoints empties mUsedPoints and takes each
    // index for one of the list's points, which a quad's are not.
    for (Step& step : mSteps) {
        if (step.backdrop == Step::Backdrop::CopyBack) step.backdropIndex = AddBackdropQuad(step);
    }
    Send(mUsedPoints, mParts.indices);
    glEnable(GL_SCISSOR_TEST);
    for (const Step& step : mSteps) {
        // At this moment the picture holds just the pieces below, drawn by the step before; the
        // pieces above follow in this one.
        if (step.backdrop == Step::Backdrop::Keep) KeepBackdrop(mBackdrops.SlotAt(step.slot));
        // Areas count from the picture's corner, the scissor from the framebuffer's: with the
        // picture at (100, 50), an area at (10, 20) starts at (110, 70).
        glScissor(mViewport.x + step.area.x, mViewport.y + step.area.y, step.area.width, step.area.height);
        if (step.backdrop == Step::Backdrop::CopyBack) DrawBackdrop(mBackdrops.SlotAt(step.slot), step.backdropIndex);
        const DrawList::Parts::Area& part = mParts.areas[step.part];
        // A covered part is filled by its lowest piece or by what the backdrop holds. Clearing
        // would be wasted on the first and would wipe out the second.
        if (!part.covered) ClearTo(background);
        for (const DrawList::Batch& batch : std::span(mParts.batches).subspan(part.firstBatch, part.batchCount)) {
            DrawBatch(batch);
        }
    }
    glDisable(GL_SCISSOR_TEST);
}

// Turns one area into one step, or into two when a backdrop is to be made. Steps run in the order
// they are added here.
void GlDevice::PlanRepaint(const DrawList& list, const PixelRect& area, const Color& background) {
    const glm::ivec2 picture(mViewport.width, mViewport.height);
    const Backdrops::Choice choice = mBackdrops.Choose(list, area, picture, background);
    // With four places and a firstAbove of 3, the first three belong to the backdrop and the last
    // is drawn over it.
    const std::span<const int> below = choice.places.first(choice.firstAbove);
    const std::span<const int> above = choice.places.subspan(choice.firstAbove);
    switch (choice.use) {
        case Backdrops::Use::None:
            mSteps.push_back({area, list.AddArea(ClipRectOf(area, picture), choice.places, choice.covered, mParts)});
            break;
        case Backdrops::Use::Make: {
            // All of the region, so that the backdrop is whole; what lies around the area is drawn as it is.
            const Rect region = ClipRectOf(choice.region, picture);
            mSteps.push_back({choice.region, list.AddArea(region, below, choice.covered, mParts)});
            // Marked as covered although its own pieces may not fill the region: the step before
            // has just drawn there, and a clear would erase it.
            mSteps.push_back(
                {choice.region, list.AddArea(region, above, true, mParts), Step::Backdrop::Keep, choice.slot});
            break;
        }
        case Backdrops::Use::Copy:
            // The quad of the backdrop fills the area first, so this too needs no clear.
            mSteps.push_back({area, list.AddArea(ClipRectOf(area, picture), above, true, mParts),
                              Step::Backdrop::CopyBack, choice.slot});
            break;
    }
}

// Copies from the framebuffer that AimAt left bound for reading, so it must run while the picture
// is still aimed at.
void GlDevice::KeepBackdrop(Backdrops::Slot& slot) {
    const glm::ivec2 size(slot.region.width, slot.region.height);
    // Storage made by glTexStorage2D can not change its size, so another size takes a new texture.
    // The old one goes to the trash when its last owner lets go.
    if (!slot.texture || slot.textureSize != size) {
        slot.texture = std::make_shared<GlTexture>(mTrash);
        glGenTextures(1, &slot.texture->id);
        glBindTexture(GL_TEXTURE_2D, slot.texture->id);
        for (const GLenum filter : {GL_TEXTURE_MIN_FILTER, GL_TEXTURE_MAG_FILTER}) {
            glTexParameteri(GL_TEXTURE_2D, filter, GL_NEAREST);
        }
        glTexStorage2D(GL_TEXTURE_2D, 1, GL_RGBA8, size.x, size.y);
        slot.textureSize = size;
    }
    // Only the binding for drawing moves; the one for reading stays on the picture, which is the
    // source of the blit.
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, mBackdropFramebuffer);
    glFramebufferTexture2D(GL_DRAW_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, slot.texture->id, 0);
    const glm::ivec2 from(mViewport.x + slot.region.x, mViewport.y + slot.region.y);
    // A blit keeps to the scissor.
    glDisable(GL_SCISSOR_TEST);
    glBlitFramebuffer(from.x, from.y, from.x + size.x, from.y + size.y, 0, 0, size.x, size.y, GL_COLOR_BUFFER_BIT,
                      GL_NEAREST);
    glEnable(GL_SCISSOR_TEST);
    // Without this, the pieces above would be drawn into the backdrop instead of the picture.
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, mAimedFramebuffer);
}

uint32_t GlDevice::AddBackdropQuad(const Step& step) {
    const Backdrops::Slot& slot = mBackdrops.SlotAt(step.slot);
    const PixelRect& area = step.area;
    const Rect place = ClipRectOf(area, {mViewport.width, mViewport.height});
    // Of the region, which the backdrop is made the size of: it may be made later in this same picture.
    const Vec2 size(slot.region.width, slot.region.height);
    // For a region of 400 by 200 at (100, 200) and an area of 100 by 50 at (200, 250), low is
    // (0.25, 0.25) and high is (0.5, 0.5).
    const Vec2 low = Vec2(area.x - slot.region.x, area.y - slot.region.y) / size;
    const Vec2 high = low + Vec2(area.width, area.height) / size;
    // The quad's points go behind those already gathered: after 40 of them its triangles are 40,
    // 41, 42 and 40, 42, 43.
    const auto first = static_cast<uint32_t>(mUsedPoints.size());
    // The default shader multiplies by the point's colour, and white leaves the backdrop's as they
    // are.
    const Color32 white;
    mUsedPoints.push_back({place.Min(), white, low, {}, {}});
    mUsedPoints.push_back({{place.Max().x, place.y}, white, {high.x, low.y}, {}, {}});
    mUsedPoints.push_back({place.Max(), white, high, {}, {}});
    mUsedPoints.push_back({{place.x, place.Max().y}, white, {low.x, high.y}, {}, {}});
    const auto firstIndex = static_cast<uint32_t>(mParts.indices.size());
    mParts.indices.insert(mParts.indices.end(), {first, first + 1, first + 2, first, first + 2, first + 3});
    return firstIndex;
}

void GlDevice::DrawBackdrop(const Backdrops::Slot& slot, uint32_t firstIndex) {
    // Opaque, and sampled texel for pixel: the same bytes as the picture it was copied from. A blit would do the
    // same, but the software driver ends its batch of work for each.
    if (std::exchange(mProgramInUse, mDefaultProgram.id) != mDefaultProgram.id) glUseProgram(mDefaultProgram.id);
    // Binds to unit 0, which Apply leaves active and which the default program samples.
    glBindTexture(GL_TEXTURE_2D, slot.texture->id);
    // The backdrop replaces what the area held, even where the backdrop itself is translucent.
    Blend(false);
    glDrawElements(GL_TRIANGLES, 6, GL_UNSIGNED_INT, BufferOffset(firstIndex * sizeof(uint32_t)));
}

// Changes the driver's state only when it differs from mBlending, since neighbouring batches often
// agree.
void GlDevice::Blend(bool blend) {
    // Where nothing shows through, the driver need not read what is covered.
    if (std::exchange(mBlending, blend) == blend) return;
    if (blend) {
        glEnable(GL_BLEND);
    } else {
        glDisable(GL_BLEND);
    }
}

Bitmap GlDevice::Read(const Texture& texture) {
    Bitmap pixels;
    Read(texture, pixels);
    if (texture.mFormat == PixelFormat::Rgba) return pixels;
    // Coverage is kept in the red channel.
    Bitmap coverage(pixels.width, pixels.height, PixelFormat::Alpha);
    // Takes every fourth byte, the red one: bytes 0, 4 and 8 become the first three pixels.
    for (size_t i = 0; i < coverage.bytes.size(); ++i) coverage.bytes[i] = pixels.bytes[i * 4];
    return coverage;
}

// The texture must already have its GL object. This leaves the device's framebuffer bound with
// that texture attached, so a Begin or Continue must come before the next Draw.
void GlDevice::Read(const Texture& texture, Bitmap& pixels) {
    Attach(texture);
    if (pixels.width != texture.Width() || pixels.height != texture.Height() || pixels.format != PixelFormat::Rgba) {
        pixels = Bitmap(texture.Width(), texture.Height());
    }
    glReadPixels(0, 0, pixels.width, pixels.height, GL_RGBA, GL_UNSIGNED_BYTE, pixels.bytes.data());
}

void GlDevice::AimAt(glm::ivec2 surface, const PixelRect& picture) {
    mAimedFramebuffer = 0;
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    EmptyTrash();
    // The picture's place counts from the top of the surface, GL from the bottom: on a surface
    // 1000 high, a picture 700 high at y 100 starts at 200.
    mViewport = {picture.x, surface.y - picture.y - picture.height, picture.width, picture.height};
    glViewport(mViewport.x, mViewport.y, mViewport.width, mViewport.height);
}

void GlDevice::AimAt(Texture& target) {
    if (target.mSource != Texture::Source::Target) throw RenderError("'" + target.Name() + "' is not a render target.");
    // Bind comes first because it makes the storage of a target not used before, and Attach needs
    // its id.
    Bind(target);
    Attach(target);
    mAimedFramebuffer = mFramebuffer;
    EmptyTrash();
    mViewport = {0, 0, target.Width(), target.Height()};
    glViewport(0, 0, target.Width(), target.Height());
    // Given for Continue as well as Begin, so that whoever compares revisions takes the target as
    // changed.
    target.mRevision = Revision::NewContent();
}

// Replaces all that both buffers held. The buffers' names stay the same, so the attributes
// described at construction still apply.
void GlDevice::Send(std::span<const DrawList::Point> points, std::span<const uint32_t> indices) {
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(points.size_bytes()), points.data(), GL_STREAM_DRAW);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices.size_bytes()), indices.data(),
                 GL_STREAM_DRAW);
}

// Numbers the points by first use: indices 7, 3, 7, 9 become 0, 1, 0, 2, and points 7, 3 and 9 are
// kept in that order. Each index must lie within the points.
void GlDevice::KeepOnlyUsedPoints(std::span<const DrawList::Point> points, std::vector<uint32_t>& indices) {
    constexpr uint32_t kUnused = std::numeric_limits<uint32_t>::max();
    mPointPlaces.assign(points.size(), kUnused);
    mUsedPoints.clear();
    for (uint32_t& index : indices) {
        uint32_t& place = mPointPlaces[index];
        if (place == kUnused) {
            place = static_cast<uint32_t>(mUsedPoints.size());
            mUsedPoints.push_back(points[index]);
        }
        index = place;
    }
}

void GlDevice::DrawBatch(const DrawList::Batch& batch) {
    Apply(batch);
    Blend(!batch.opaque);
    // The batch counts indices and GL wants bytes: a first index of 30 starts at byte 120.
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(batch.indexCount), GL_UNSIGNED_INT,
                   BufferOffset(batch.firstIndex * sizeof(uint32_t)));
}

// Needs the context current, unlike the destructors that fill the trash. Ids of 0, left by
// programs that did not link, may be among these, and GL ignores them.
void GlDevice::EmptyTrash() {
    for (const GLuint texture : mTrash->textures) glDeleteTextures(1, &texture);
    for (const GLuint program : mTrash->programs) glDeleteProgram(program);
    mTrash->textures.clear();
    mTrash->programs.clear();
}

void GlDevice::Attach(const Texture& target) {
    glBindFramebuffer(GL_FRAMEBUFFER, mFramebuffer);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, target.mGl->id, 0);
    // A size or format that the driver does not take shows here, before anything is drawn into it.
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
        throw RenderError(fmt::format("The graphics driver can not draw at {}x{}.", target.Width(), target.Height()));
    }
}

void GlDevice::Apply(const DrawList::Batch& batch) {
    const GlProgram& program = ProgramOf(batch.material);
    if (std::exchange(mProgramInUse, program.id) != program.id) glUseProgram(program.id);
    Texture& main = batch.texture ? *batch.texture : mWhite;

    // Unit 0 is kept for the main texture, and a material's other samplers take 1, 2 and so on.
    int unit = 0;
    for (const GlProgram::Uniform& uniform : program.uniforms) {
        // Its sampler is never set: linking leaves it at 0, which is the unit that the main
        // texture is bound to.
        if (uniform.name == Material::kMainTexture) continue;
        if (uniform.name == kTexelSizeUniform) {
            // A texture of 200 by 100 gives (0.005, 0.01, 200, 100).
            SetUniform(uniform, {1.0f / main.Size(), main.Size()});
        } else if (uniform.type == GL_SAMPLER_2D) {
            // The default program has no uniform that leads here, so the batch has a material
            // whenever this runs.
            const std::shared_ptr<Texture> texture = batch.material->GetTexture(uniform.name);
            glUniform1i(uniform.location, ++unit);
            glActiveTexture(GL_TEXTURE0 + unit);
            Bind(texture ? *texture : mWhite);
            // Binding and uploading elsewhere work on the active unit and count on it being 0.
            glActiveTexture(GL_TEXTURE0);
        } else {
            SetUniform(uniform, batch.material->GetVector(uniform.name));
        }
    }
    Bind(main);
}

const GlProgram& GlDevice::ProgramOf(const Material* material) {
    Shader* shader = material ? material->GetShader().get() : nullptr;
    if (!shader) return mDefaultProgram;
    // Compiled at first use and kept with the shader even when it fails, so that a broken one is
    // reported once and not compiled again for each batch.
    if (!shader->mGl) {
        shader->mGl = std::make_shared<GlProgram>(mTrash, shader->Source());
        if (shader->mGl->id == 0)
            Log::Error("The shader '{}' does not compile: {}", shader->Name(), shader->mGl->problem);
    }
    return shader->mGl->id != 0 ? *shader->mGl : mDefaultProgram;
}

void GlDevice::UploadBands() {
    // One new picture a frame: the driver's copy of each is taken whole at once, beside the bands ahead of the others.
    bool isStarting = false;
    for (Texture* texture : Texture::InBands()) {
        // Textures that have storage go on, and just the first without it may start. With one
        // under way and two new, the second new one waits for a later call.
        if (!texture->mGl && std::exchange(isStarting, true)) continue;
        UploadBands(*texture, false);
    }
}

void GlDevice::UploadBands(Texture& texture, bool all) {
    while (texture.mBands) {
        // Asked before taking a band. Asked afterwards, the last band could arrive in between, and
        // the bands would be dropped with it still inside.
        const bool isFinished = texture.mBands->IsFinished();
        const std::optional<PictureBands::Band> band = texture.mBands->Take(all);
        if (!band) {
            if (isFinished || all) texture.mBands = nullptr;
            break;
        }
        const Bitmap& pixels = band->pixels;
        // The driver's storage is taken as the first band comes, so only the bands ahead of it lie beside it.
        if (band->top == 0) Allocate(texture, pixels.width, band->height, PixelFormat::Rgba, nullptr);
        glBindTexture(GL_TEXTURE_2D, texture.mGl->id);
        // A band goes in at its own height: one of 32 rows with a top of 64 fills rows 64 to 95.
        glTexSubImage2D(GL_TEXTURE_2D, 0, 0, band->top, pixels.width, pixels.height, GL_RGBA, GL_UNSIGNED_BYTE,
                        pixels.bytes.data());
    }
}

// Leaves the texture bound in every case, which the uploads at the end depend on. The order of the
// cases matters: new pixels of a file come before storage that it already has.
void GlDevice::Bind(Texture& texture) {
    if (texture.mBands) {
        // One band after the other as the worker decodes them, and then what it found.
        UploadBands(texture, true);
        texture.TakeDecoded();
    }
    if (texture.mSource == Texture::Source::File && !texture.mPixels.bytes.empty()) {
        // Handing the pixels over frees them after the upload, and the next Bind finds only the GL
        // object.
        Allocate(texture, std::exchange(texture.mPixels, {}));
    } else if (texture.mGl) {
        glBindTexture(GL_TEXTURE_2D, texture.mGl->id);
    } else if (texture.mSource == Texture::Source::File) {
        // Its file was damaged: it shows nothing.
        Allocate(texture, Bitmap(1, 1));
    } else if (texture.mSource == Texture::Source::Target) {
        Allocate(texture, Bitmap(texture.Width(), texture.Height()));
    } else if (texture.mSource == Texture::Source::Blank) {
        // New storage holds anything at all, so it is cleared before it can be sampled.
        Allocate(texture, texture.Width(), texture.Height(), texture.mFormat, nullptr);
        Clear(texture);
    } else if (texture.mPixels.format == PixelFormat::Alpha) {
        Allocate(texture, texture.mPixels);
        // The whole picture has just gone up, changes included, so they need not be sent again.
        texture.mChanged = {};
    } else {
        // A copy is premultiplied, since the texture keeps its own pixels as they were and later
        // changes are cut from those.
        Bitmap pixels = texture.mPixels;
        pixels.Premultiply();
        Allocate(texture, pixels);
        texture.mChanged = {};
    }
    if (!texture.mChanged.IsEmpty()) UploadChanges(texture);
    // Sent after the changed area, in the order they were added, so that a later one wins where
    // they overlap. Taking the list empties it, so each goes up once.
    for (Texture::Change& change : std::exchange(texture.mUnsent, {})) Upload(change.area, std::move(change.pixels));
}

void GlDevice::Allocate(Texture& texture, const Bitmap& pixels) {
    Allocate(texture, pixels.width, pixels.height, pixels.format, pixels.bytes.data());
}

void GlDevice::Allocate(Texture& texture, int width, int height, PixelFormat format, const uint8_t* pixels) {
    // A texture that had storage lets go of it here, and its id waits in the trash for deletion.
    texture.mGl = std::make_shared<GlTexture>(mTrash);
    glGenTextures(1, &texture.mGl->id);
    glBindTexture(GL_TEXTURE_2D, texture.mGl->id);
    // GL's default filter expects smaller levels, which are not made here; the texture would be
    // incomplete and sample as black.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    const bool coverage = format == PixelFormat::Alpha;
    // Red is read for the other channels too: a coverage of 255 samples as opaque white and 0 as
    // transparent, ready to be multiplied by a premultiplied colour.
    if (coverage) {
        for (const GLenum channel : {GL_TEXTURE_SWIZZLE_G, GL_TEXTURE_SWIZZLE_B, GL_TEXTURE_SWIZZLE_A}) {
            glTexParameteri(GL_TEXTURE_2D, channel, GL_RED);
        }
    }
    glTexImage2D(GL_TEXTURE_2D, 0, coverage ? GL_R8 : GL_RGBA8, width, height, 0, coverage ? GL_RED : GL_RGBA,
                 GL_UNSIGNED_BYTE, pixels);
}

void GlDevice::Clear(const Texture& texture) {
    constexpr int kStripBytes = 64 * 1024;
    const int rowBytes = texture.Width() * (texture.mFormat == PixelFormat::Alpha ? 1 : 4);
    // A colour row of 1000 pixels takes 4000 bytes, so 16 rows go at a time. A row of more than 64
    // KiB still goes alone. The texture must be at least one pixel wide and high.
    const Bitmap strip(texture.Width(), std::clamp(kStripBytes / rowBytes, 1, texture.Height()), texture.mFormat);
    for (int top = 0; top < texture.Height(); top += strip.height) {
        // The last strip is cut to what is left: of 100 rows sent by 16, the one at 96 sends 4.
        glTexSubImage2D(GL_TEXTURE_2D, 0, 0, top, strip.width, std::min(strip.height, texture.Height() - top),
                        texture.mFormat == PixelFormat::Alpha ? GL_RED : GL_RGBA, GL_UNSIGNED_BYTE, strip.bytes.data());
    }
}

void GlDevice::UploadChanges(Texture& texture) {
    const PixelRect area = std::exchange(texture.mChanged, {});
    Upload(area, texture.mPixels.Crop(area));
}

// The bitmap is the function's own, so it can be premultiplied in place. It must have the size of
// the area, as GL reads that many pixels from it.
void GlDevice::Upload(const PixelRect& area, Bitmap pixels) {
    pixels.Premultiply();
    glTexSubImage2D(GL_TEXTURE_2D, 0, area.x, area.y, area.width, area.height,
                    pixels.format == PixelFormat::Alpha ? GL_RED : GL_RGBA, GL_UNSIGNED_BYTE, pixels.bytes.data());
}

}  // namespace Engine
