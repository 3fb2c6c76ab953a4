#pragma once

#include <cstdint>
#include <string>

#include "framework/core/KFInstance.h"

namespace Engine {
class Fields;
}

namespace KF::Main {

class KFShopInfo;

/// The names of the remote A/B tests, and the groups of the skin test.
struct ABTestKey {
    static constexpr char ABTest_160_skin_long[] = "ABTest_160_skin_long";
    static constexpr char Home_btn_title_int[] = "ABTest_170_button_long";
    static constexpr int DefaultAB = 0;
    static constexpr int TestAB160_1 = 1;
    static constexpr int TestAB160_2 = 2;
    static constexpr int TestAB160_3 = 3;

    static constexpr bool GetDefaultBG(int code) { return code == DefaultAB || code == TestAB160_2; }
    static constexpr bool GetDefaultCard(int code) { return code == DefaultAB || code == TestAB160_1; }
};

struct LocalABData {
    int64_t ABGroupTime = 0;
    int ABGroup = 0;
    int TestABSkinGroup = 0;
    int TestABHomeGroup = 0;
    int64_t StatSaveTime = 0;
    /// The end of the last preload, in milliseconds since 1970.
    int64_t LoginTime = 0;

    void ListFields(Engine::Fields& fields);
};

/// The player's A/B groups, which are the same for everyone, and the time of their last visit.
class LocalABGroupManager : public KFInstance<LocalABGroupManager> {
public:
    void InitData() override;
    void Save();
    /// Notes this visit. Called once, as the preload ends.
    void OnStat();
    void SaveInit() {}
    void CanStatDate() {}

    int GetABGroup() const { return UserData.ABGroup; }
    int GetABByHome() const { return UserData.TestABHomeGroup; }
    int GetABTest160Skin() const { return UserData.TestABSkinGroup; }
    const std::string& GetDefaultBG(const KFShopInfo& row) const;
    const std::string& GetDefaultBGIcon(const KFShopInfo& row) const;
    bool GetDefaultCard() const { return true; }

    LocalABData UserData;
    /// The player is back after two days or more. The deal that favours them for it clears this.
    bool IsLastDayGetGoodCard = false;
};

}  // namespace KF::Main
