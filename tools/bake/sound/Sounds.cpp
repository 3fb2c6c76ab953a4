/*
 * Adds one task for each .sound file, which renders the recipe and writes it as Ogg unless Claim
 * turns it down.
 */
#include "tools/bake/sound/Sounds.h"

#include "tools/bake/sound/Recipe.h"

namespace Bake {

void PlanSounds(Workshop& workshop) {
    const Path folder = workshop.content / "sounds";
    const Path instrumentsFile = folder / "instruments.txt";
    const bool hasInstruments = exists(instrumentsFile);
    const Instruments instruments = hasInstruments ? ReadInstruments(instrumentsFile) : Instruments();
    // Part of each sound's fingerprint, so a change to the instruments changes them all.
    const Fingerprint sharedInputs(hasInstruments ? ReadFile(instrumentsFile) : "");

    for (const Path& file : ListFiles(folder, ".sound")) {
        // Copies all but the workshop, which must outlive the tasks.
        workshop.tasks.Add(file, [=, &workshop] {
            const Path name = ("Sounds" / file.stem()) += ".ogg";
            const Fingerprint inputs = Fingerprint(ReadFile(file)).Add(sharedInputs);
            if (!workshop.assets.Claim(name, inputs)) return;
            workshop.assets.Write(name, inputs, Sox::EncodeOgg(Recipe(file, instruments).Render()));
        });
    }
}

}  // namespace Bake
