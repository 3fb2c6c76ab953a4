#include "tools/bake/data/Copies.h"

#include "tools/bake/core/Statement.h"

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

void PlanFonts(Workshop& workshop) {
    const Path list = workshop.content / "fonts.txt";
    if (!exists(list)) return;
    for (Statement& statement : ReadStatements(list)) {
        const Path name = statement.TakeWord();
        const Path file = statement.TakeWord();
        statement.ExpectEnd();
        if (!exists(file)) statement.Fail(file.string() + " is not installed");
        PlanCopy(workshop, file, "Fonts" / name);
    }
}

}  // namespace Bake
