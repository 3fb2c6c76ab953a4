/*
 * Sets up the world the service tests run in and records what the services send out. Bus keys,
 * platform calls and opened forms all end up in one ServiceNotes store, sorted by kind, and the
 * Take methods read and empty one kind at a time. Populate puts the recording platform and the
 * listeners in place before the tables load. Restart and Crash differ in what reaches the disk:
 * Crash copies the data folder first, and Configure puts that copy back on the next start.
 */
#include "tests/game/services/ServicesTest.h"

#include <filesystem>

#include <nlohmann/json.hpp>

#include "app/table/DataTableComponent.h"
#include "app/ui/UIForm.h"
#include "app/ui/UIFormLogic.h"
#include "engine/layout/Layout.h"
#include "framework/core/KFNotification.h"
#include "framework/core/files/AssetUtility.h"
#include "framework/platform/AnalyticsBase.h"
#include "framework/platform/bridge/PlatformInterface.h"
#include "game/Constant.h"
#include "game/data/DataTableExtension.h"
#include "game/data/KFDataTableNameList.h"
#include "game/data/rows/KFUIFormInfo.h"
#include "game/services/rewards/RewardData.h"
#include "game/shell/UIFormId.h"

namespace Testing {

using namespace Engine;

namespace {

struct ServiceNotes : Object {
    std::map<std::string, std::vector<std::string>> byKind;

    static void Add(const std::string& kind, std::string_view text) {
        // Trimming drops the space left when there is no payload, so a key without a number is
        // noted as "Shop_Update", not "Shop_Update ".
        PerRun<ServiceNotes>().byKind[kind].emplace_back(Trim(text));
    }

    void OnNotification(const KF::KFEventArgs& event) {
        // The pointer form of any_cast gives null for another type instead of throwing, so a
        // payload that is not an int leaves just the key.
        const int* number = std::any_cast<int>(&event.UserData);
        Add("key", event.EventType + " " + (number ? std::to_string(*number) : ""));
    }
};

class NotingPlatform : public KF::PlatformInterface {
    void OnEventCount(const std::string& name, const std::string& params) override {
        ServiceNotes::Add("event", name + " " + params);
    }
    void OnEventUserProperty(const std::string& /*name*/, const std::string& value) override {
        ServiceNotes::Add("property", value);
    }
    void ShowAd(KF::AdsType /*type*/, const std::string& placeId, int /*px*/, int /*py*/) override {
        ServiceNotes::Add("show", placeId);
    }
    bool CheckConfigAd(const std::string& /*json*/) override { return true; }
    void ShowConfigAd(const std::string& json) override {
        // The place id must be a string, or get throws. The counts are dumped as JSON, so a count
        // sent as a string would show its quotes.
        const Json request = ParseJson(json);
        ServiceNotes::Add("show", fmt::format("{} game {} round {}", request["mCpPlaceId"].get<std::string>(),
                                              request["mGameCount"].dump(), request["mRoundCount"].dump()));
    }
    void CloseConfigAd(const std::string& json) override {
        ServiceNotes::Add("close", ParseJson(json)["mCpPlaceId"].get<std::string>());
    }
    void ToPay(int payId, KF::KFPayType payType) override {
        ServiceNotes::Add("pay", fmt::format("{} {}", payId, static_cast<int>(payType)));
    }
    void Vibrate(int time) override { ServiceNotes::Add("vibrate", std::to_string(time)); }
};

class NotingPlatformComponent : public KF::Main::PlatformComponent {
    // Putting the recorder into mPlatform sends the component's platform calls to the notes.
    void InitPlatform() override { mPlatform = std::make_unique<NotingPlatform>(); }
};

class NotingForm : public App::UIFormLogic {
    void OnOpen(const std::any& userData) override {
        UIFormLogic::OnOpen(userData);
        std::string note = Assets::NameOf(GetUIForm().UIFormAssetName());
        // any_cast matches the exact type: a std::string is noted as text, a shared RewardData as
        // its items, such as "RewardForm 302x1", and anything else leaves the bare form name.
        if (const auto* text = std::any_cast<std::string>(&userData)) note += " " + *text;
        if (const auto* reward = std::any_cast<std::shared_ptr<KF::Main::RewardData>>(&userData)) {
            for (const auto& item : (*reward)->ItemList) note += fmt::format(" {}x{}", item.Id, item.Num);
        }
        ServiceNotes::Add("form", note);
    }
};

ENGINE_COMPONENT(NotingForm);

void AddBlankForms() {
    using Id = KF::Main::UIFormId;
    // This table is filled by hand here, which is why LoadTables skips UIFormInfo. A form outside
    // the five ids below has no row.
    auto& table = KF::GameEntryBase::DataTable->CreateDataTable<KF::Main::KFUIFormInfo>();
    for (const Id id : {Id::MsgDialog, Id::RewardForm, Id::UpgradeForm, Id::ShopConfirmForm, Id::ShopPreviewForm}) {
        // The tabs place the values in their columns, so the empty fields have to stay.
        table.ParseText(fmt::format("\t{}\t\t\t{}\tDefault\tTrue\tFalse", static_cast<int>(id), NameOf(id)));
        Assets::Cached(KF::AssetUtility::GetUIFormAsset(NameOf(id), "", ""),
                       [] { return Layout::Parse(R"(<NotingForm name="Form"/>)"); });
    }
}

}  // namespace

void ServicesTest::Configure(Environment& /*environment*/) {
    if (!mDiskAtCrash) return;
    // The folder is emptied first because a recursive copy fails on files that already exist, and
    // files written after the crash would otherwise survive.
    std::filesystem::remove_all(mData.Path());
    std::filesystem::copy(mDiskAtCrash->Path(), mData.Path(), std::filesystem::copy_options::recursive);
    // Dropping the copy lets a later Restart keep its own data.
    mDiskAtCrash.reset();
}

void ServicesTest::Populate() {
    namespace Notification = KF::Main::Constant::Notification;
    FrameworkTest::Populate();
    auto& platform = Node::Create("Platform").AddComponent<NotingPlatformComponent>();
    platform.GFInitFinish = true;
    // The framework and the game each hold their own platform pointer, and both must lead to the
    // recorder.
    KF::GameEntryBase::Platform = platform;
    KF::Main::GameEntry::Platform = platform;
    KF::Main::GameEntry::Analytics = KF::AnalyticsBase::Create();
    // Keys sent on other channels are not noted, so TakeKeys cannot show them.
    for (const int channel : {Notification::EventId_PlayerInfo, Notification::EventId_Shop, Notification::EventId_AB,
                              Notification::EventId_Purchase, Notification::EventId_Mission}) {
        KF::KFNotification::AddNotification(channel, &PerRun<ServiceNotes>(), &ServiceNotes::OnNotification);
    }
    AddBlankForms();
    LoadTables();
}

void ServicesTest::LoadTables() {
    for (const std::string_view name : KF::Main::KFDataTableNameList::DataTableNames) {
        if (name == "UIFormInfo") continue;
        KF::Main::DataTableExtension::LoadDataTable(
            *KF::GameEntryBase::DataTable, name, KF::AssetUtility::GetDataTableAsset(name, KF::KFLoadType::Bytes), {});
    }
    // Gives the loads two frames before a test reads any row.
    Step(2);
}

void ServicesTest::Restart() {
    KF::Main::GameEntry::OnQuitAction.Emit();
    // Saving after the quit action includes what its listeners write to the settings.
    Settings().Save();
    FrameworkTest::Restart();
}

void ServicesTest::Crash() {
    mDiskAtCrash = std::make_unique<TempFolder>();
    // Copied before the restart, so whatever the shutdown still writes is lost, as in a real
    // crash.
    std::filesystem::copy(mData.Path(), mDiskAtCrash->Path(), std::filesystem::copy_options::recursive);
    FrameworkTest::Restart();
}

void ServicesTest::Answer(std::string_view method, const std::string& json) {
    EXPECT_TRUE(Platform().ReceiveMessage(method, json)) << method;
}

void ServicesTest::SetRemote(const std::string& key, const std::string& value) {
    // Pairs that start with a string make an object, while Json::array below forces a list:
    // {"mValue":[{"mKey":"k","mValue":"600"}]}.
    const Json entry = {{"mKey", key}, {"mValue", value}};
    Answer("FireBaseRemoteConfigData", Json{{"mValue", Json::array({entry})}}.dump());
}

std::vector<std::string> ServicesTest::TakeKeys() {
    Step();
    return TakeCalls("key");
}

std::vector<std::string> ServicesTest::TakeForms() {
    Step(2);
    return TakeCalls("form");
}

std::vector<std::string> ServicesTest::TakeCalls(const std::string& kind) {
    // A kind with no notes yet gives an empty list, since the lookup creates it.
    return std::exchange(PerRun<ServiceNotes>().byKind[kind], {});
}

}  // namespace Testing
