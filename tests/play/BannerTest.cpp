/*
 * Walks through the menus and a local game at two screen widths and looks for controls under the
 * ad banners. CheckBanners samples the strips that are up and records its findings in two sets:
 * mSeen, the pairs of strip and top form it met, and mCovered, the controls it found beneath them.
 * TearDown demands that mCovered is empty, while the tests compare mSeen with the pairs they must
 * have met, so a run in which no banner came up cannot pass.
 */
#include <set>

#include "engine/scene/Scene.h"
#include "engine/ui/canvas/ScreenSpace.h"
#include "engine/ui/controls/Selectable.h"
#include "engine/ui/input/Input.h"
#include "framework/core/KFNotification.h"
#include "game/Constant.h"
#include "game/data/ShopId.h"
#include "game/data/Tables.h"
#include "game/data/rows/KFShopInfo.h"
#include "game/data/rows/KFUIFormInfo.h"
#include "game/forms/common/ConfirmData.h"
#include "game/services/player/PlayerService.h"
#include "game/services/rewards/RewardData.h"
#include "game/shell/UiManager.h"
#include "tests/support/PlayTest.h"
#include "tools/drive/Inspector.h"

namespace KF::Main {
namespace {

using Engine::Node;
using Engine::Rect;

/// No banner may cover a control. The parameter is the width of a screen 720 high.
class BannerTest : public Testing::PlayTest, public testing::WithParamInterface<int> {
protected:
    // The options and the configuration are set in the constructor, so they are in place before a
    // test body calls Start.
    BannerTest() {
        mOptions.width = GetParam();
        Configure(R"({"shell": {"ads": "all", "remoteConfig": {"Game_ShowBanner_int": "1"}}})");
    }

    void TearDown() override {
        EXPECT_THAT(mCovered, testing::IsEmpty());
        PlayTest::TearDown();
    }

    /// Null on a veil, which is the size of the screen.
    const Node* ControlAt(Engine::Vec2 point) const {
        // The hit may land on a label or an icon inside a button, so the search climbs the parents
        // to the first node that takes input. It ends with null when the root is passed.
        const Node* node = Engine::Input::HitTest(point).node.Get();
        while (node && !node->GetComponent<Engine::Selectable>() && !node->GetComponent<Engine::PointerDownHandler>()) {
            node = node->Parent();
        }
        return node && Engine::ScreenSpace::RectOf(*node).width < static_cast<float>(mOptions.width) ? node : nullptr;
    }

    /// Notes each control that lies under a banner that is up.
    void CheckBanners() {
        constexpr int kStep = 11;
        // Read once for the whole check, and it needs at least one open form, since back() on an
        // empty list is undefined.
        const std::string topForm = Drive::Inspector::OpenForms().back().name;
        for (const std::string name : {"TopStrip", "BottomStrip"}) {
            const Node* strip = Engine::Scene::Current().Find("ShellCanvas(Clone)/" + name);
            // A strip that is missing or switched off leaves no entry in mSeen.
            if (!strip || !strip->IsActiveSelf()) continue;
            mSeen.insert(name + " " + topForm);
            const Rect rect = Engine::ScreenSpace::RectOf(*strip);
            // The samples start one unit inside the strip and lie 11 apart: a strip 50 high is
            // probed at y = 1, 12, 23, 34 and 45. A control that lies wholly inside the strip and
            // measures 11 or more both ways is therefore met.
            for (int y = 1; y < static_cast<int>(rect.height); y += kStep) {
                for (int x = 1; x < static_cast<int>(rect.width); x += kStep) {
                    const Node* control = ControlAt(Engine::Vec2(rect.x, rect.y) + Engine::Vec2(x, y));
                    // Many samples hit the same control, and the set folds them into one message.
                    if (control) mCovered.insert(fmt::format("{} covers {} in {}", name, control->Name(), topForm));
                }
            }
        }
    }

    void Visit(UIFormId form) {
        UiManager::Instance().OpenForm(form, DataFor(form));
        Wait(1);
        // A failed ASSERT leaves Visit but not the test, so the loop goes on to the next form,
        // with this one not closed by Visit.
        ASSERT_TRUE(IsOpen(NameOf(form))) << NameOf(form);
        CheckBanners();
        UiManager::Instance().CloseForm(form);
        Wait(0.1);
        // The shop may have left an offer behind.
        UiManager::Instance().CloseForm(UIFormId::SkinTryFreeForm);
    }

    static std::any DataFor(UIFormId form) {
        switch (form) {
            case UIFormId::ConfirmForm: return ConfirmData::Create("?", nullptr);
            case UIFormId::RewardForm: return std::make_shared<RewardData>();
            // std::any keeps the exact type it is given. Without the wrapper the literal would be
            // stored as a const char*, and a cast to std::string would fail.
            case UIFormId::UpgradeForm: return std::string("0");
            case UIFormId::IAPConfirmForm: return &RowOf<KFShopInfo>(ShopId::kCardRecord);
            case UIFormId::ShopConfirmForm:
            case UIFormId::ShopPreviewForm: return &RowOf<KFShopInfo>(402);
            default: return {};
        }
    }

    // Entries read "BottomStrip HomeForm": the strip, a space, then the form on top.
    std::set<std::string> mSeen;
    std::set<std::string> mCovered;
};

// With a height of 720 these widths give ratios of 1.6 and about 2.2.
INSTANTIATE_TEST_SUITE_P(Screens, BannerTest, testing::Values(1152, 1600));

TEST_P(BannerTest, NoneCoversAControlInTheMenus) {
    using enum UIFormId;
    // These belong to a game, have no controls, or are open already.
    const std::set skipped{GameForm,          GameBidForm,     GameRoundResultForm, GameRoundFinalResultForm,
                           GameCardRecord,    GameSettingForm, CheckOfflineForm,    OnlinePrepareForm,
                           FortuneEffectForm, AssetEffectForm, MsgDialog,           ConnectingForm,
                           HomeForm,          GuideForm};
    Start();
    CheckBanners();
    for (const KFUIFormInfo* row : AllRows<KFUIFormInfo>()) {
        if (const auto form = static_cast<UIFormId>(row->Id()); !skipped.contains(form)) Visit(form);
    }
    Tap("HomeForm/BtnShop");
    for (int tab = 1; tab <= 3; ++tab) {
        Tap(fmt::format("BigShopForm/TabButton{}", tab));
        CheckBanners();
    }
    // Starts afresh, so that the shop is out of the way before the game procedure is requested.
    Start();
    KFNotification::Push(nullptr, Notification::EventId_ProcedureState, Notification::ProcedureStateGame, 1);
    Until("OnlinePrepareForm");
    // At half a second a step, the limit of 120 gives the match at least 60 seconds to begin. Try
    // hands back a refusal as a reply, so a step in which the button cannot be tapped does no
    // harm.
    for (int step = 0; step < 120 && IsOpen("OnlinePrepareForm"); ++step) {
        CheckBanners();
        Try("tap OnlinePrepareForm/BtnMatch");
        Wait(0.5);
    }
    EXPECT_THAT(mSeen, testing::IsSupersetOf({"BottomStrip OnlinePrepareForm", "BottomStrip HomeForm",
                                              "BottomStrip BigShopForm", "BottomStrip RoomForm",
                                              "BottomStrip Zedi7Form", "BottomStrip RouletteForm"}));
}

TEST_P(BannerTest, NoneCoversAControlAtTheTable) {
    using enum UIFormId;
    Start();
    Tap("HomeForm/Toggle3");
    PlayerService::Instance().OnTryRecord(ShopId::kCardRecord, TryFormType::CY_TryRecordCard);
    StartLocalGame();
    CheckBanners();
    ConfirmBid();
    WaitForTurn();
    for (const char* button : {"GameForm/BtnRecord", "GameForm/BtnRecord"}) {
        Tap(button);
        CheckBanners();
    }
    // Three of these were skipped in the menus because they belong to a game; here they open over
    // a running one.
    for (const UIFormId form : {GameSettingForm, GameRoundResultForm, CheckOfflineForm, FortuneForm, RecordBuyForm,
                                RecordTryFreeForm, NoADsTryFreeForm}) {
        Visit(form);
    }
    int step = 0;
    PlayUntil([&] {
        // PlayUntil calls this predicate repeatedly, and sampling on every fifth call keeps the
        // cost of the grid down.
        if (++step % 5 == 0) CheckBanners();
        return IsOpen("GameRoundFinalResultForm");
    });
    // Keeps checking for eight seconds after the final result, to catch forms that follow it.
    for (int second = 0; second < 8; ++second) {
        Wait(1);
        CheckBanners();
    }
    EXPECT_THAT(mSeen, testing::IsSupersetOf({"TopStrip GameForm", "TopStrip GameBidForm", "TopStrip GameCardRecord",
                                              "BottomStrip GameRoundResultForm"}));
}

}  // namespace
}  // namespace KF::Main
