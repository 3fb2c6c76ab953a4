#pragma once

namespace KF::Main {

/// Why a score sheet is open: the values of UiManager's ResultFormType.
struct GameRoundResultFormType {
    static constexpr int None = 0;
    static constexpr int RoundEnd = 1;
    static constexpr int GameEnd = 2;
    static constexpr int RoundEndAndShowAd = 3;
};

}  // namespace KF::Main
