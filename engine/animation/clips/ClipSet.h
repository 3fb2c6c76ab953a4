#pragma once

#include <string>
#include <vector>

#include "engine/animation/Ease.h"
#include "engine/core/Math.h"
#include "engine/io/Asset.h"

namespace Engine {

class Sprite;

enum class ClipProperty { Pos, Offset, Rotation, Scale, Alpha, Color, Active, Sprite };

struct ClipValue {
    Vec4 numbers;
    std::shared_ptr<Sprite> sprite;
};

struct ClipKey {
    float time = 0;
    ClipValue value;
    /// Of the move into this key.
    Ease ease = Ease::Linear;
};

/// One property of one node over time.
struct ClipTrack {
    std::string path;
    ClipProperty property = ClipProperty::Pos;
    /// At least one, in order of time.
    std::vector<ClipKey> keys;
    /// Its file and line.
    std::string where;

    ClipValue At(double time) const;
};

struct ClipEvent {
    float time = 0;
    std::string name;
};

struct Clip {
    std::string name;
    float seconds = 0;
    bool loops = false;
    /// The parameter and its value that pick this clip; the name is empty when none does.
    std::string parameter;
    int parameterValue = 0;
    std::vector<ClipTrack> tracks;
    /// In order of time.
    std::vector<ClipEvent> events;
};

/// The named clips of one file (docs/clips.md). A fault in it is an AssetError that gives the file and line.
class ClipSet : public Asset {
public:
    static constexpr std::string_view kExtension = ".clips";

    ClipSet(std::string name, std::vector<Clip> clips) : Asset(std::move(name)), mClips(std::move(clips)) {}

    static std::shared_ptr<ClipSet> Read(const std::string& path);
    /// `path` only names the text in messages.
    static std::shared_ptr<ClipSet> Parse(std::string_view text, const std::string& path);
    /// By its path under the resources folder, without the extension.
    static std::shared_ptr<ClipSet> Find(std::string_view name);

    /// Null when there is none.
    const Clip* Named(std::string_view name) const;
    const Clip* PickedBy(std::string_view parameter, int value) const;

private:
    std::vector<Clip> mClips;
};

}  // namespace Engine
