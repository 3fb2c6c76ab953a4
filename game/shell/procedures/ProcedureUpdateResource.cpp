/*
 * Checks which resources are out of date, downloads them group by group with a progress form, and
 * then goes on to ProcedurePreload. The check decides whether to skip the download, start it or
 * ask the player first; StartUpdateResources then runs the Base group, and its completion starts
 * Music. Meanwhile the per-resource events keep m_UpdateLengthData, the bytes received by resource
 * name, from which RefreshProgress works out the total. The callbacks only set
 * m_UpdateAllComplete, and OnUpdate makes the change of state.
 */
#include "game/shell/procedures/ProcedureUpdateResource.h"

#include "app/web/DownloadComponent.h"
#include "engine/core/Log.h"
#include "framework/core/KFNotification.h"
#include "framework/core/text/StringUtils.h"
#include "game/shell/Texts.h"
#include "game/shell/procedures/ProcedurePreload.h"
#include "game/shell/startup/BuiltinDataComponentGame.h"
#include "game/shell/startup/UpdateResourceEventArgs.h"
#include "game/shell/startup/UpdateResourceForm.h"

namespace KF::Main {

using namespace Engine;

namespace {

constexpr char kBaseResourceGroup[] = "Base";
constexpr char kMusicResourceGroup[] = "Music";

void WarnOfInvalidUpdate(const std::string& name) {
    Log::Warning("Update resource '{0}' is invalid.", name);
}

}  // namespace

APP_PROCEDURE(ProcedureUpdateResource);

void ProcedureUpdateResource::OnEnter(App::ProcedureOwner& /*procedureOwner*/) {
    // The counters and lengths belong to one visit, so they are cleared before any event or check
    // result can arrive.
    m_UpdateAllComplete = false;
    m_UpdateCount = 0;
    m_UpdateTotalZipLength = 0;
    m_UpdateSuccessCount = 0;
    m_UpdateLengthData.clear();
    Subscribe(&ProcedureUpdateResource::OnResourceUpdateStart);
    Subscribe(&ProcedureUpdateResource::OnResourceUpdateChanged);
    Subscribe(&ProcedureUpdateResource::OnResourceUpdateSuccess);
    Subscribe(&ProcedureUpdateResource::OnResourceUpdateFailure);
    UpdateResourceEventArgs::Fire(UpdateResourceEventType::UpdateResource);
    App::ResourceUpdater::Get().CheckResources(
        mWhileCurrent, std::bind_front(&ProcedureUpdateResource::OnCheckResourcesComplete, this));
}

void ProcedureUpdateResource::OnUpdate(App::ProcedureOwner& procedureOwner, float /*elapseSeconds*/,
                                       float /*realElapseSeconds*/) {
    if (m_UpdateAllComplete) procedureOwner.ChangeState<ProcedurePreload>();
}

void ProcedureUpdateResource::OnLeave(App::ProcedureOwner& procedureOwner, bool isShutdown) {
    // The form exists only if a download was started; when nothing needed updating there is none
    // to destroy.
    if (m_UpdateResourceForm) m_UpdateResourceForm->GetNode().Destroy();
    UpdateProcedureBase::OnLeave(procedureOwner, isShutdown);
}

// Event is deduced from the handler's parameter, so the id subscribed to and the type cast to
// cannot differ.
template <class Event>
void ProcedureUpdateResource::Subscribe(void (ProcedureUpdateResource::*handler)(const Event&)) {
    KFNotification::AddNotification(Event::EventId, {mWhileCurrent, [this, handler](const App::EventArgs& event) {
                                                         (this->*handler)(static_cast<const Event&>(event));
                                                     }});
}

void ProcedureUpdateResource::OnCheckResourcesComplete(const App::ResourceCheckResult& result) {
    Log::Info("Check resources complete, '{0}' resources need to update, zip length is '{1}', unzip length is '{2}'.",
              result.updateCount, result.updateTotalZipLength, result.updateTotalLength);
    m_UpdateCount = result.updateCount;
    m_UpdateTotalZipLength = result.updateTotalZipLength;
    // Three outcomes: nothing to update finishes at once, a download above kLargestSilentUpdate
    // needs the player's consent, and the rest starts unasked. A size exactly equal to the limit
    // counts as silent.
    if (m_UpdateCount <= 0) {
        m_UpdateAllComplete = true;
    } else if (m_UpdateTotalZipLength > kLargestSilentUpdate) {
        AskOrQuit("检测到新版本\n请更新后进行游戏，以获得更加流畅的体验。", "更新", [this] { StartUpdateResources(); });
    } else {
        StartUpdateResources();
    }
}

void ProcedureUpdateResource::StartUpdateResources() {
    // Also the entry point for a retry, which reuses the form already on screen.
    if (!m_UpdateResourceForm) {
        const Layout& layout = GameEntry::BuiltinDataGame->UpdateResourceFormTemplate();
        m_UpdateResourceForm = BuiltinDataComponentGame::Show(layout).Require<UpdateResourceForm>();
    }
    UpdateGroup(kBaseResourceGroup);
}

void ProcedureUpdateResource::UpdateGroup(const std::string& group) {
    Log::Info("Start update resource group '{0}' ...", group);
    App::ResourceUpdater::Get().UpdateResources(
        mWhileCurrent, group, std::bind_front(&ProcedureUpdateResource::OnUpdateResourcesComplete, this));
}

// Runs once for each group. Base leads to Music, and any group other than Base ends the update, so
// a further group would need its own step here.
void ProcedureUpdateResource::OnUpdateResourcesComplete(const std::string& group, bool result) {
    const bool isBase = group == kBaseResourceGroup;
    const std::string_view subject = isBase ? "resource group 'Base'" : "other resources";
    if (!result) {
        Log::Error("Update {0} complete with errors.", subject);
        // A retry begins again with Base even when Music was the group that failed.
        RetryOrAsk("网络状态不佳", [this] { StartUpdateResources(); });
        return;
    }
    Log::Info("Update {0} complete with no errors.", subject);
    if (isBase) {
        UpdateGroup(kMusicResourceGroup);
    } else {
        m_UpdateAllComplete = true;
    }
}

void ProcedureUpdateResource::OnResourceUpdateStart(const App::ResourceUpdateStartEventArgs& event) {
    // The second member is false when the name was already present. That is warned about, but the
    // length still goes back to 0.
    if (!m_UpdateLengthData.insert_or_assign(event.Name, 0).second) WarnOfInvalidUpdate(event.Name);
    RefreshProgress();
}

void ProcedureUpdateResource::OnResourceUpdateChanged(const App::ResourceUpdateChangedEventArgs& event) {
    SetDownloadedLength(event.Name, event.CurrentLength);
}

void ProcedureUpdateResource::OnResourceUpdateSuccess(const App::ResourceUpdateSuccessEventArgs& event) {
    Log::Info("Update resource '{0}' success.", event.Name);
    ++m_UpdateSuccessCount;
    // The final zip length replaces the last reported one, so the sum is right even if no change
    // event came at the end.
    SetDownloadedLength(event.Name, event.ZipLength);
}

void ProcedureUpdateResource::OnResourceUpdateFailure(const App::ResourceUpdateFailureEventArgs& event) {
    const std::string text =
        fmt::format("Update resource '{0}' failure from '{1}' with error message '{2}', retry count '{3}'.", event.Name,
                    event.DownloadUri, event.ErrorMessage, event.RetryCount);
    // On the last attempt the entry stays, and the group's completion callback deals with the
    // failure. With a total of 3, counts 1 and 2 go on below and count 3 stops here.
    if (event.RetryCount >= event.TotalRetryCount) {
        Log::Error("{}", text);
        return;
    }
    Log::Info("{}", text);
    // Drops the bytes of the failed attempt from the total and lets the next start event insert
    // the name anew without a warning.
    if (m_UpdateLengthData.erase(event.Name) == 0) WarnOfInvalidUpdate(event.Name);
    RefreshProgress();
}

// Only updates names that a start event has entered; a length for an unknown name is warned about
// and not added to the sum.
void ProcedureUpdateResource::SetDownloadedLength(const std::string& name, int length) {
    const auto entry = m_UpdateLengthData.find(name);
    if (entry == m_UpdateLengthData.end()) {
        WarnOfInvalidUpdate(name);
        return;
    }
    entry->second = length;
    RefreshProgress();
}

void ProcedureUpdateResource::RefreshProgress() {
    using StringUtils::GetLengthString;
    // Lengths are recorded even without a form; only the display is skipped.
    if (!m_UpdateResourceForm) return;
    // Summed in 64 bits because many int lengths together can exceed an int.
    int64_t current = 0;
    for (const auto& [name, length] : m_UpdateLengthData) current += length;
    // The lower bound of 1 avoids a division by zero when the total is 0. With 512 bytes received
    // of 2048, the fraction is 0.25.
    const float fraction =
        static_cast<float>(current) / static_cast<float>(std::max<int64_t>(m_UpdateTotalZipLength, 1));
    const auto speed = static_cast<int64_t>(GameEntry::Download->CurrentSpeed());
    m_UpdateResourceForm->SetProgress(
        fraction, Localized("UpdateResource.Tips", m_UpdateSuccessCount, m_UpdateCount, GetLengthString(current),
                            GetLengthString(m_UpdateTotalZipLength), fraction, GetLengthString(speed)));
}

}  // namespace KF::Main
