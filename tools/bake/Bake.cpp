#include "tools/bake/Bake.h"

#include "tools/bake/art/Art.h"

namespace Bake {

Path ResourcesFolder(const Path& out) {
    return out / "Assets/GameMain/KResources";
}

Summary BakeContent(const Options& options) {
    const Path cacheFolder = options.out / "bake-cache";
    Workshop workshop{
        .content = options.content,
        .assets{ResourcesFolder(options.out), cacheFolder / "assets.ledger", options.toolVersion},
        .cache{cacheFolder / "sprites", cacheFolder / "sprites.ledger", options.toolVersion},
        .tasks{},
        .finishingTasks{},
    };
    PlanArt(workshop);

    workshop.tasks.Run(options.threadCount);
    workshop.finishingTasks.Run(options.threadCount);

    workshop.cache.RemoveUnclaimed();
    return {workshop.cache.WrittenCount(), workshop.assets.WrittenCount(), workshop.assets.RemoveUnclaimed()};
}

}  // namespace Bake
