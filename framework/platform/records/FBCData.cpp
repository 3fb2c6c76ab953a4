/*
 * Reads a remote configuration entry as a number or a flag, parsing its text on demand. The four
 * typed getters share Read, each with its own cache.
 */
#include "framework/platform/records/FBCData.h"

#include "engine/core/Log.h"
#include "framework/core/text/Parse.h"

namespace KF {

using namespace Engine;

void FBCData::ListFields(Fields& fields) {
    KFModelBase::ListFields(fields);
    fields("mDataType", mDataType);
    fields("mSource", mSource);
    fields("mKey", mKey);
    fields("mValue", mValue);
}

template <class T>
T FBCData::Read(std::optional<T>& cache, std::string_view expected) {
    if (!cache && mValue) {
        const std::optional<T> parsed = TryParse<T>(*mValue);
        // A failed parse caches the default too, so "abc" warns at the first Int() and later gives
        // 0 silently, while Double() parses and warns separately. An absent value is not cached.
        cache = parsed.value_or(T());
        if (!parsed) Log::Warning("The remote value '{}' is not {}: '{}'.", mKey.value_or(""), expected, *mValue);
    }
    return cache.value_or(T());
}

int FBCData::Int() {
    return Read(mInt, "a 32-bit whole number");
}

int64_t FBCData::Long() {
    return Read(mLong, "a whole number");
}

bool FBCData::Bool() {
    return Read(mBool, "true or false");
}

double FBCData::Double() {
    return Read(mDouble, "a number");
}

}  // namespace KF
