/*
 * Plans work from the content folder into one shared Workshop and then runs it in two rounds,
 * because atlas pages are composed in the second from sprites that the first leaves in the cache.
 */
#include "tools/bake/Bake.h"

#include "tools/bake/art/Art.h"
#include "tools/bake/data/Copies.h"
#include "tools/bake/data/Fonts.h"
#include "tools/bake/data/Tables.h"
#include "tools/bake/data/Texts.h"
#include "tools/bake/sound/Sounds.h"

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
    // The music and the large pictures take longest, so they start first.
    PlanSounds(workshop);
    PlanArt(workshop);
    PlanTables(workshop);
    PlanTexts(workshop);
    PlanResources(workshop);
    PlanFonts(workshop);

    workshop.tasks.Run(options.threadCount);
    workshop.finishingTasks.Run(options.threadCount);

    // Claims are made while the tasks run, so removal waits for both rounds; earlier, it would
    // take files that are not claimed yet.
    workshop.cache.RemoveUnclaimed();
    return {workshop.cache.WrittenCount(), workshop.assets.WrittenCount(), workshop.assets.RemoveUnclaimed()};
}

}  // namespace Bake
