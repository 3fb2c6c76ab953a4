/*
 * Frees pictures read from files once they are no longer needed. A request sets a flag for the
 * run, and the next draw list, joined with what the scene's keepers list, decides which stay.
 */
#include "engine/render/PictureUser.h"

#include "engine/core/PerRun.h"
#include "engine/render/DrawList.h"
#include "engine/render/Material.h"
#include "engine/render/Texture.h"
#include "engine/scene/Scene.h"

namespace Engine {
namespace {

struct LettingGo {
    bool isAsked = false;
};

}  // namespace

void PictureUser::LetGoOfUnusedSoon() {
    PerRun<LettingGo>().isAsked = true;
    // Otherwise a picture prefetched now could finish decoding and be dropped again as unused.
    Texture::HoldPrefetches();
}

bool PictureUser::LetGoOfUnused(const DrawList& drawn) {
    // Clearing the flag makes one request serve one picture.
    if (!std::exchange(PerRun<LettingGo>().isAsked, false)) return false;
    std::vector<const Texture*> used;
    for (const DrawList::Batch& batch : drawn.Batches()) {
        used.push_back(batch.texture);
        if (!batch.material) continue;
        for (const auto& [name, texture] : batch.material->Textures()) used.push_back(texture.get());
    }
    for (const PictureKeeper* keeper : Scene::Current().Root().GetComponentsInChildren<PictureKeeper>()) {
        keeper->ListPictures(used);
    }
    std::erase(used, nullptr);
    Texture::LetGoOfAllBut(used);
    return true;
}

}  // namespace Engine
