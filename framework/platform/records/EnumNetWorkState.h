#pragma once

#include <string_view>

namespace KF {

enum class EnumNetWorkState {
    None = -1,
    No = 0,
    Wifi = 1,
    Mobile = 2,
    /// The device reports a connection, but the connectivity check failed.
    AloneAPPNotNet = 3,
};

constexpr std::string_view EnumNames(EnumNetWorkState) {
    return "None=-1 No=0 Wifi=1 Mobile=2 AloneAPPNotNet=3";
}

}  // namespace KF
