#pragma once

#include "engine/ui/graphics/Image.h"

namespace KF::Main {

class KFShopInfo;

/// The table skin that the player sees: the one being tried out, or else the one in use.
namespace TableBackground {

const KFShopInfo& Row();

/// Starts loading its cloth, so that a form which is still loading can open with it.
void Prefetch();

/// Puts its cloth on an image; the loading layer goes once that is there. With `keep` the old picture stays until then.
void Refresh(Engine::Image& image, bool keep);

/// Puts the rail of a table skin on an image, which is hidden for a skin without one.
void ShowRail(Engine::Image& image, const KFShopInfo& table);

}  // namespace TableBackground
}  // namespace KF::Main
