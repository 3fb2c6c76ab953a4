#pragma once

#include <string_view>
#include <utility>
#include <vector>

namespace KF::Main {

/// Throws "Get<group><by> with invalid <what> '<value>'."
[[noreturn]] void FailColumnLookup(std::string_view group, std::string_view by, std::string_view what, int value);

/// The columns of a row that share a name and end in consecutive numbers, as Bonus1 to Bonus5 do.
template <class T>
class NumberedColumns {
public:
    explicit NumberedColumns(std::string_view name) : mName(name) {}

    void Fill(int firstNumber, std::vector<T> values) {
        mFirstNumber = firstNumber;
        mValues = std::move(values);
    }

    int Count() const { return static_cast<int>(mValues.size()); }

    /// By the number in the column's name.
    const T& Get(int id) const {
        if (id < mFirstNumber || id - mFirstNumber >= Count()) FailColumnLookup(mName, "", "id", id);
        return mValues[id - mFirstNumber];
    }

    const T& GetAt(int index) const {
        if (index < 0 || index >= Count()) FailColumnLookup(mName, "At", "index", index);
        return mValues[index];
    }

private:
    std::string_view mName;
    int mFirstNumber = 1;
    std::vector<T> mValues;
};

}  // namespace KF::Main
