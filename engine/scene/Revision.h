#pragma once

#include <cstdint>

/// Two counters that let the renderer and the UI skip work when nothing has changed. They only ever grow.
namespace Engine::Revision {

/// Moves whenever the picture may look different.
inline uint64_t sPicture = 1;
/// Moves whenever a node or component appears, disappears or changes its place in the tree.
inline uint64_t sStructure = 1;

inline void TouchPicture() {
    ++sPicture;
}

inline void TouchStructure() {
    ++sStructure;
    ++sPicture;
}

}  // namespace Engine::Revision
