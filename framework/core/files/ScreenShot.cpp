/*
 * Captures the screen on demand and writes it as a PNG to a path taken from the component's
 * fields.
 */
#include "framework/core/files/ScreenShot.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/fields/Fields.h"
#include "engine/io/Files.h"
#include "engine/render/Rendering.h"
#include "framework/core/files/EnginePathExtension.h"

namespace KF {

using namespace Engine;

ENGINE_COMPONENT(ScreenShot);

void ScreenShot::Shot() {
    if (Path.empty()) return Log::Error("Path IsNullOrEmpty");
    // Changes the field itself, so later shots find the ending in place. The test is
    // case-sensitive: "a.PNG" becomes "a.PNG.png".
    if (!Path.ends_with(".png")) Path += ".png";
    const std::string file =
        Path.starts_with('/') ? Path : EnginePathExtension::Combine({Files::kPersistentDataPath, Path});
    // A SuperSize of zero or less counts as 1.
    Files::Write(file, Rendering::Capture(std::max(SuperSize, 1)).EncodePng());
}

void ScreenShot::ListFields(Fields& fields) {
    fields("Path", Path);
    fields("SuperSize", SuperSize);
}

}  // namespace KF
