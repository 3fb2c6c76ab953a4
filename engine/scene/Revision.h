#pragma once

#include <cstdint>

/// Counters that let the renderer and the UI skip work when nothing has changed. They only ever grow.
namespace Engine::Revision {

/// Moves whenever the picture may look different.
inline uint64_t sPicture = 1;
/// Moves whenever a node or component appears, disappears or changes its place in the tree.
inline uint64_t sStructure = 1;

/// The last number given to a texture's or a material's content.
inline uint64_t sContent = 0;

inline void TouchPicture() {
    ++sPicture;
}

inline void TouchStructure() {
    ++sStructure;
    ++sPicture;
}

/// A number that no content has had before, for content that has just changed.
inline uint64_t NewContent() {
    return ++sContent;
}

}  // namespace Engine::Revision
