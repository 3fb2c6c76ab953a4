#pragma once

#include "engine/io/Asset.h"

namespace Engine {

/// A file's content as it is, text or binary.
class TextAsset : public Asset {
public:
    TextAsset(std::string name, std::string content) : Asset(std::move(name)), mContent(std::move(content)) {}

    static std::shared_ptr<TextAsset> Read(const std::string& path);
    /// By its path under the resources folder, with the extension.
    static std::shared_ptr<TextAsset> Find(std::string_view name);

    const std::string& Content() const { return mContent; }

private:
    std::string mContent;
};

}  // namespace Engine
