#pragma once

#include "engine/fields/Json.h"

namespace Engine {

/// Fills fields from a parsed document. A null leaves a field as it is, or empties one that can be absent. Given
/// `mends`, it mends rather than fails (see Fields), and notes each mend there.
class JsonReader : public Fields {
public:
    JsonReader(const Json& document, JsonStyle style, FieldMends* mends = nullptr)
        : mPath{{&document, {}}}, mStyle(style), mMends(mends) {}

    bool IsReading() const override { return true; }
    /// True when the document was read as a record, and none of the record's members was found in it.
    bool IsMemberless() const { return mIsRecord && !mFoundRecordMember; }

protected:
    bool IsMapper() const override { return mStyle == JsonStyle::Mapper; }
    bool Enter(std::string_view name) override;
    void EnterItem(size_t index) override;
    void Leave() override { mPath.pop_back(); }
    void BeginRecord() override;
    size_t BeginList(size_t size) override;
    void BeginMap(std::vector<std::string>& keys) override;
    bool Present(bool present) override;
    void Value(bool& value) override;
    void Value(int64_t& value) override;
    void Value(float& value) override;
    void Value(double& value) override;
    void Value(std::string& value) override;
    bool Mends() const override { return mMends != nullptr; }
    void Mend(const std::string& problem) override { mMends->push_back(problem); }
    std::string Located(std::string_view problem) const override;

    const Json& Current() const { return *mPath.back().value; }
    /// Reads the current member from another value, which must outlive the step.
    void ReplaceCurrent(const Json& value) { mPath.back().value = &value; }
    size_t Depth() const { return mPath.size() - 1; }

private:
    struct Step {
        const Json* value;
        std::string name;
    };

    /// False for a null inside the document; fails for anything else that does not match.
    bool Expect(bool matches, std::string_view what) const;

    std::vector<Step> mPath;
    JsonStyle mStyle;
    FieldMends* mMends;
    bool mIsRecord = false;
    bool mFoundRecordMember = false;
};

}  // namespace Engine
