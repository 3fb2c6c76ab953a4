/*
 * Lists what the cameras show, sorted for drawing, and submits the list to the GL device whole or
 * only in the areas that changed. Each path fills the one shared list, seals it and then submits
 * it, so a list must be submitted before the next is begun. Present skips frames whose picture
 * revision is unchanged and may go through a smaller texture, which is then stretched over the
 * picture. Damage trackers remember what the surface and that texture hold.
 */
#include "engine/render/frame/Painter.h"

#include <algorithm>
#include <tuple>
#include <utility>

#include "engine/core/Environment.h"
#include "engine/core/FreedMemory.h"
#include "engine/core/Guarded.h"
#include "engine/render/Camera.h"
#include "engine/render/Drawable.h"
#include "engine/render/PictureUser.h"
#include "engine/render/Texture.h"
#include "engine/render/display/Display.h"
#include "engine/render/gl/GlDevice.h"
#include "engine/scene/Revision.h"
#include "engine/scene/Scene.h"
#include "engine/time/CpuTime.h"

namespace Engine {
namespace {

// Counts the thread's processor time, not the time that passes. A call that throws adds nothing.
template <class Call>
void AddTimeOf(std::chrono::nanoseconds& total, Call&& call) {
    const auto start = CpuTime::OfThread();
    call();
    total += CpuTime::OfThread() - start;
}

}  // namespace

void Painter::Present(Display& display) {
    AddTimeOf(stats.driverTime, [&] { display.Gl().UploadBands(); });
    // The revision is stored before drawing, so a touch made while this frame is drawn, as by
    // Seal, makes the next call draw again.
    if (std::exchange(mShownPicture, Revision::sPicture) == Revision::sPicture) return;
    if (display.TakeLostPicture()) mShown.Forget();
    const PixelRect picture = display.PictureArea();
    Color background;
    // Only a narrower resolution takes the detour: 1280 for a picture 1920 wide does, 1920 or more
    // draws directly.
    if (resolution.x > 0 && resolution.x < picture.width) {
        if (!mLowResolution || mLowResolution->Size() != Vec2(resolution)) {
            mLowResolution = Texture::MakeRenderTarget(resolution.x, resolution.y);
            // The new texture holds nothing that a partial repaint could build on.
            mLowResolutionShown.Forget();
        }
        PaintScreenInto(*mLowResolution, mLowResolutionShown);
        background = ListStretched(*mLowResolution);
    } else {
        background = ListScreen(false);
    }
    Seal();

    Repaint repaint = mShown.Take(mList, picture, background);
    if (repaint.IsNothing()) return;
    // Comes after the check above, so that an unchanged picture is not drawn even where the
    // display keeps none.
    if (!display.KeepsPicture()) repaint = {.whole = true};
    Submit(nullptr, background, repaint);
    AddTimeOf(stats.driverTime, [&] {
        if (repaint.whole) return display.Swap();
        // The picture's place counts from the surface's top, the areas from the bottom. In a
        // surface 1080 high, a picture at 100 with height 900 has its bottom at 80, so an area at
        // 10 lands at 90.
        const int bottom = display.SurfaceSize().y - picture.y - picture.height;
        mSurfaceAreas.clear();
        for (const PixelRect& area : repaint.areas) {
            mSurfaceAreas.push_back({area.x + picture.x, area.y + bottom, area.width, area.height});
        }
        display.Show(mSurfaceAreas);
    });
    ++stats.framesDrawn;
    ++stats.framesShown;
}

void Painter::PaintScreenInto(Texture& target) {
    const Color background = ListScreen(true);
    Seal();
    Submit(&target, background, {.whole = true});
}

// The returned areas belong to the tracker and last until its next Take. The list is built and
// sealed even when nothing needs painting.
Repaint Painter::PaintScreenInto(Texture& target, DamageTracker& kept) {
    const Color background = ListScreen(true);
    Seal();
    Repaint repaint = kept.Take(mList, {0, 0, target.Width(), target.Height()}, background);
    if (!repaint.IsNothing()) Submit(&target, background, repaint);
    return repaint;
}

// The camera must have a target texture, since Submit takes null for the display's surface.
void Painter::PaintTarget(Camera& camera) {
    mList.Clear();
    AddView(camera, true);
    Seal();
    Submit(camera.TargetTexture().get(), camera.Background(), {.whole = true});
}

Color Painter::ListScreen(bool intoTexture) {
    // Goes before the list is cleared, because a camera painted through PaintTarget refills that
    // same list.
    for (Camera* camera : Camera::All()) camera->Render();

    mList.Clear();
    std::optional<Color> background;
    for (const Camera* camera : Camera::All()) {
        if (camera->TargetTexture()) continue;
        // The first camera without a target sets the background for the whole screen, made opaque;
        // those of later cameras are not used.
        if (!background) background = camera->Background().WithAlpha(1);
        AddView(*camera, intoTexture);
    }
    return background.value_or(Color::Black());
}

Color Painter::ListStretched(Texture& picture) {
    if (mScreenQuad.IsEmpty()) mScreenQuad.AddQuad({-1, -1, 2, 2}, {0, 1}, {1, 0});
    mList.Clear();
    mList.SetView(Mat4(1));
    mList.Add(mScreenQuad, Mat4(1), {.texture = &picture});
    return Color::Black();
}

// A node's own components come before its children, which gives the tree order that later breaks
// ties. The pointers are kept between frames, so the structure revision must change whenever a
// drawable goes or is switched on or off.
void Painter::FindDrawables(const Node& node) {
    for (int i = 0; i < node.ComponentCount(); ++i) {
        Component& component = node.ComponentAt(i);
        auto* drawable = component.IsActiveAndEnabled() ? dynamic_cast<Drawable*>(&component) : nullptr;
        if (drawable) mDrawables.push_back(drawable);
    }
    for (int i = 0; i < node.ChildCount(); ++i) {
        if (node.Child(i).IsActiveInHierarchy()) FindDrawables(node.Child(i));
    }
}

void Painter::AddView(const Camera& camera, bool intoTexture) {
    if (std::exchange(mStructure, Revision::sStructure) != Revision::sStructure) {
        mDrawables.clear();
        FindDrawables(Scene::Current().Root());
    }

    const Vec3 forward = camera.GetTransform().Forward();
    mSorted.clear();
    for (Drawable* drawable : mDrawables) {
        const Node& node = drawable->GetNode();
        if (node.GetLayer() != camera.ShownLayer()) continue;
        // Measured from the world's origin rather than the camera, which shifts all distances
        // alike and leaves their order as it is. NaN becomes 0 below, since the sort needs values
        // that compare consistently.
        const float distance = glm::dot(node.GetTransform().Position(), forward);
        mSorted.push_back({drawable, static_cast<int>(mSorted.size()), drawable->SortingOrder(),
                           std::isnan(distance) ? 0 : distance});
    }
    // Lower sorting orders first, then the farthest: order 0 at distances 5 and 9 and order 1 at
    // 20 are drawn as 9, 5, 20. Tree order settles ties, which this sort would not keep in place
    // by itself.
    std::ranges::sort(mSorted, {}, [](const Entry& entry) {
        return std::tuple(entry.sortingOrder, -entry.distance, entry.treeOrder);
    });

    // A texture's first row is its top, which GL calls the bottom.
    mList.SetView(glm::scale(Mat4(1), Vec3(1, intoTexture ? -1 : 1, 1)) * camera.WorldToClip());
    for (const Entry& entry : mSorted) Guarded([&] { entry.drawable->Draw(mList); });
}

// Needs the list complete, as what it does not use may be let go here, and must run before the
// list is submitted.
void Painter::Seal() {
    mList.Finish();
    if (PictureUser::LetGoOfUnused(mList)) {
        // The driver's storage of the pictures that go, and the memory that the last screen's frames took, make room
        // for the pictures that come.
        if (Display* display = Host().display.get()) display->Gl().EmptyTrash();
        ReturnFreedMemory();
        Texture::StartHeldPrefetches();
    }
    // Draws again until the denser textures have come.
    if (!GlDevice::RefreshTextures(mList)) Revision::TouchPicture();
    Texture::LetGoOfUndrawnPages();
}

void Painter::Submit(Texture* target, const Color& background, const Repaint& repaint) {
    Display* display = Host().display.get();
    if (!display) throw RenderError("There is no display to draw with.");
    GlDevice& device = display->Gl();
    AddTimeOf(stats.driverTime, [&] {
        if (target && repaint.whole) {
            device.Begin(*target, background);
        } else if (target) {
            // Continuing takes no background, since what lies outside the areas must stay; Draw
            // gets it together with the areas instead.
            device.Continue(*target);
        } else if (repaint.whole) {
            device.Begin(display->SurfaceSize(), display->PictureArea(), background);
        } else {
            device.Continue(display->SurfaceSize(), display->PictureArea());
        }
        if (repaint.whole) {
            device.Draw(mList);
        } else {
            device.Draw(mList, repaint.areas, background);
        }
    });
    const glm::ivec2 size = target ? glm::ivec2(target->Width(), target->Height())
                                   : glm::ivec2(display->PictureArea().width, display->PictureArea().height);
    int64_t painted = int64_t{size.x} * size.y;
    if (!repaint.whole) {
        painted = 0;
        // The areas lie apart, so no pixel is counted twice: 100 by 50 and 20 by 20 add 5400.
        for (const PixelRect& area : repaint.areas) painted += area.PixelCount();
    }
    stats.pixelsPainted += painted;
    // Unlike the painted pixels, these are replaced by each submit, so after a stretched frame
    // they describe only the list with the quad. Repainting several areas does not multiply them.
    stats.drawCalls = static_cast<int>(mList.Batches().size());
    stats.triangles = static_cast<int>(mList.Indices().size() / 3);
}

}  // namespace Engine
