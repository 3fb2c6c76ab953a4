#pragma once

#include <functional>
#include <map>
#include <memory>

#include "engine/core/Signal.h"
#include "engine/io/Asset.h"

namespace Engine {

class Sprite;
class Texture;

/// Named sprites on textures: a baked "<Name>.atlas" and the pages beside it. Most atlases have one page. One whose
/// sprites are seldom shown together puts them on small pages of their own, which are decoded when a sprite is set
/// and let go soon after it is last drawn.
class Atlas : public Asset {
public:
    static constexpr std::string_view kExtension = ".atlas";

    using Sprites = std::map<std::string, std::shared_ptr<Sprite>, std::less<>>;
    using Reply = std::function<void(std::shared_ptr<Atlas>)>;

    Atlas(std::string name, std::shared_ptr<Texture> page, Sprites sprites);

    static std::shared_ptr<Atlas> Read(const std::string& path);
    static std::shared_ptr<Atlas> Find(std::string_view name);
    /// Where the package keeps it: "Game_Card" is UI/Game/Atlas/Game_Card.atlas under the resources folder.
    static std::string PathOf(std::string_view name);

    /// Raised with an atlas's name when a sprite refers to one that the engine can not load by itself. The listener
    /// loads it and replies, at once or later.
    static Signal<const std::string&, Reply>& Requested();

    /// Null when it has none of that name.
    std::shared_ptr<Sprite> GetSprite(std::string_view name) const;
    /// The page shared by the sprites that name no page of their own; null when every sprite names one.
    const std::shared_ptr<Texture>& Page() const { return mPage; }

    /// Only the shared page: a small one comes when a sprite of it is set.
    void Prefetch() override;
    bool IsReady() const override;
    void Wait() override;

private:
    std::shared_ptr<Texture> mPage;
    Sprites mSprites;
};

}  // namespace Engine
