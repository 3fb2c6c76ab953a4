#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "framework/core/KFModelBase.h"

namespace KF {

enum class KFDataType { Int = 1, Long, Double, Bool, Json, String };

/// One entry of the remote configuration. Each type is parsed at its first read. An absent value reads as 0 or false,
/// and so does a malformed one, which is logged.
class FBCData : public KFModelBase {
public:
    void ListFields(Engine::Fields& fields) override;

    const std::optional<std::string>& Value() const { return mValue; }
    int Int();
    int64_t Long();
    bool Bool();
    double Double();

    KFDataType mDataType{};
    int mSource = 0;
    std::optional<std::string> mKey;
    std::optional<std::string> mValue;

private:
    template <class T>
    T Read(std::optional<T>& cache, std::string_view expected);

    std::optional<int> mInt;
    std::optional<int64_t> mLong;
    std::optional<bool> mBool;
    std::optional<double> mDouble;
};

}  // namespace KF
