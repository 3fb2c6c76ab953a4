#include "tools/bake/data/Copies.h"

namespace Bake {
namespace {

void PlanCopy(Workshop& workshop, const Path& file, const Path& name) {
    workshop.tasks.Add(file, [=, &workshop] { workshop.assets.Put(name, ReadFile(file)); });
}

}  // namespace

void PlanResources(Workshop& workshop) {
    const Path folder = workshop.content / "resources";
    for (const Path& file : ListFiles(folder)) PlanCopy(workshop, file, file.lexically_relative(folder));

    // The simulated platform looks for its panels among the framework's own resources, beside the game's.
    for (const Path& file : ListFiles(folder / "UI/Shell/EditADUI")) {
        PlanCopy(workshop, file, "../../KFramework/KResources/EditADUI" / file.filename());
    }
}

}  // namespace Bake
