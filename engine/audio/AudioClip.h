#pragma once

#include <filesystem>

#include "engine/io/Asset.h"

namespace Engine {

/// An Ogg Vorbis file. It is ready at once: the output decodes it on its own thread.
class AudioClip : public Asset {
public:
    AudioClip(std::string path, std::filesystem::path file, float seconds);

    static std::shared_ptr<AudioClip> Read(const std::string& path);
    /// By its name in the sounds folder, without the extension.
    static std::shared_ptr<AudioClip> Find(std::string_view name);

    /// As it was asked for: "Assets/...".
    const std::string& Path() const { return mPath; }
    const std::filesystem::path& File() const { return mFile; }
    float Seconds() const { return mSeconds; }
    /// A long clip is decoded as it plays. Only one of those is heard at a time, the one started last.
    bool IsStreamed() const;

private:
    std::string mPath;
    std::filesystem::path mFile;
    float mSeconds;
};

}  // namespace Engine
