/*
 * Lists the login record's fields under fixed names, after the base class's; the private members
 * are included.
 */
#include "framework/platform/records/NetLoginData.h"

namespace KF {

void NetLoginData::ListFields(Engine::Fields& fields) {
    KFModelBase::ListFields(fields);
    fields("mState", mState);
    fields("openid", openid);
    fields("name", name);
    fields("iconurl", iconurl);
    fields("mNickName", mNickName);
    fields("mUid", mUid);
    fields("mType", mType);
}

}  // namespace KF
