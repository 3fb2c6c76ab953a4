#include "framework/net/CommandDelegate.h"

#include "framework/core/KFConstant.h"
#include "framework/core/data/KFDictionaryData.h"
#include "framework/core/data/KFValue.h"
#include "framework/net/CommandService.h"
#include "framework/net/ServerRecords.h"

namespace KF {

void CommandDelegate::ExecuteCommand(NetData& nd, const std::string& data) {
    namespace NetKey = KFConstant::NetKey;
    if (nd.Command == NetKey::FindCondition) nd.DeSerialize<KFArray<KFCondition>>(data);
    if (nd.Command == NetKey::FindDictionaryApi) nd.DeSerialize<KFArray<KFDictionary>>(data);
    if (nd.Command == NetKey::Time) nd.DeSerialize<KFStringValue>(data);
    if (nd.Command == NetKey::FindNotice) nd.DeSerialize<KFArray<NoticeData>>(data);
    if (nd.Command == NetKey::FindMail) nd.DeSerialize<KFArray<KFMail>>(data);
    if (nd.Command == NetKey::CheckMail) nd.DeSerialize<KFIntValue>(data);
}

void CommandDelegate::AddCommand(const std::shared_ptr<NetData>& nd) {
    CommandService::Instance().AddExecuteCommand(nd);
}

}  // namespace KF
