#pragma once

#include <functional>
#include <string>

#include "framework/core/KFModelBase.h"

namespace KF {

template <class Record>
using RecordCallback = std::function<void(const Record&)>;

/// A callback for the shell's answer text, which hands the parsed record to `callback` when there is one.
template <class Record>
auto ParsingFor(RecordCallback<Record> callback) {
    return [callback = std::move(callback)](const std::string& json) {
        const auto record = KFModelBase::Create<Record>(json);
        if (callback) callback(record);
    };
}

}  // namespace KF
