#pragma once

#include <memory>
#include <vector>

namespace Engine {

/// GL objects that nobody uses any more. Their device deletes them before its next draw.
struct GlTrash {
    std::vector<unsigned> textures;
    std::vector<unsigned> programs;
};

/// Owns one GL object. It may end at any time, even after the context has.
class GlName {
public:
    using Bin = std::vector<unsigned> GlTrash::*;

    GlName(const std::shared_ptr<GlTrash>& trash, Bin bin) : mTrash(trash), mBin(bin) {}
    GlName(const GlName&) = delete;
    GlName& operator=(const GlName&) = delete;
    ~GlName() {
        if (const auto trash = mTrash.lock()) ((*trash).*mBin).push_back(id);
    }

    unsigned id = 0;

private:
    std::weak_ptr<GlTrash> mTrash;
    Bin mBin;
};

struct GlTexture : GlName {
    explicit GlTexture(const std::shared_ptr<GlTrash>& trash) : GlName(trash, &GlTrash::textures) {}
};

}  // namespace Engine
