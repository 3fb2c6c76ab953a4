#pragma once

namespace KF {

enum class Orientation { LANDSCAPE = 1, PORTRAIT = 2 };

}  // namespace KF
