#pragma once

#include <string>
#include <string_view>

/// Bytes as padded Base64 text (RFC 4648).
namespace KF::Base64 {

std::string Encode(std::string_view bytes);
/// White space is passed over; anything else that is not Base64 throws a FormatError.
std::string Decode(std::string_view text);

}  // namespace KF::Base64
