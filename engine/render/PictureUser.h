#pragma once

#include <vector>

namespace Engine {

class DrawList;
class Texture;

/// A component that draws with pictures.
class PictureUser {
public:
    virtual ~PictureUser() = default;
    /// Null ones are left out by the caller.
    virtual void ListPictures(std::vector<const Texture*>& pictures) const = 0;

    /// Once the next picture has been listed, the files' pictures that it does not draw with and that no keeper on an
    /// active node lists are let go, to be decoded again from their files when they are next drawn. Pictures that are
    /// prefetched meanwhile wait for `Texture::StartHeldPrefetches`.
    static void LetGoOfUnusedSoon();
    /// For the painter, with the list of that picture, before its pictures are decoded. True when it was asked.
    static bool LetGoOfUnused(const DrawList& drawn);
};

/// Keeps more pictures in memory than are drawn now: those of a screen's hidden parts, which it shows again.
class PictureKeeper : public PictureUser {};

}  // namespace Engine
