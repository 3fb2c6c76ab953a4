#pragma once

#include "tools/bake/core/OutputTree.h"
#include "tools/bake/core/TaskList.h"

namespace Bake {

/// What each kind of content is handed when it plans its share of a bake. It outlives the tasks.
struct Workshop {
    Path content;
    OutputTree assets;
    /// Half-made things that are worth keeping for the next bake.
    OutputTree cache;
    TaskList tasks;
    /// Run once all of `tasks` have succeeded.
    TaskList finishingTasks;
};

}  // namespace Bake
