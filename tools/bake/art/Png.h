#pragma once

#include <string>

#include "tools/bake/art/Image.h"

namespace Bake {

/// The bytes of a PNG file with straight alpha, or without alpha when the image is opaque. Clear pixels next to
/// visible ones take on their colour, so that bilinear sampling draws no dark rim.
/// To save space, colour and alpha may each be off by one level as seen; clear and opaque pixels stay just that.
std::string EncodePng(const Image& image);

}  // namespace Bake
