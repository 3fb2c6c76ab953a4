#pragma once

#include <any>
#include <functional>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "app/event/EventArgs.h"
#include "app/table/DataRow.h"

namespace App {

struct LoadDataTableSuccessEventArgs : TypedEventArgs<LoadDataTableSuccessEventArgs> {
    std::string DataTableAssetName;
    /// In seconds.
    float Duration = 0;
    std::any UserData;
};

struct LoadDataTableFailureEventArgs : TypedEventArgs<LoadDataTableFailureEventArgs> {
    std::string DataTableAssetName;
    std::string ErrorMessage;
    std::any UserData;
};

/// The part of a table that does not depend on its row class: reading the two file forms.
class DataTableBase : public Engine::Object {
public:
    explicit DataTableBase(std::string name) : mName(std::move(name)) {}

    const std::string& Name() const { return mName; }
    int Count() const { return static_cast<int>(mById.size()); }

    /// Loads a file, in the binary form when its name ends in ".bytes", and fires one of the two events above.
    void ReadData(const std::string& assetName, int priority = 0, std::any userData = {});

    /// Both stop at the first row that cannot be read or repeats an id, with a warning, and then answer false.
    bool ParseText(std::string_view text, const std::any& userData = {});
    bool ParseBytes(std::span<const uint8_t> bytes, const std::any& userData = {});

protected:
    const DataRow* FindRow(int id) const;
    /// Throws an AppError when the id is taken.
    void Insert(std::unique_ptr<DataRow> row);

private:
    virtual std::unique_ptr<DataRow> MakeRow() const = 0;
    virtual void OnRowAdded(const DataRow& row) = 0;

    template <class Source>
    bool ParseRow(Source source, const std::any& userData);
    bool ParseFile(std::string_view assetName, std::string_view content, const std::any& userData);
    void FireFailure(std::string assetName, std::string errorMessage, std::any userData);

    std::string mName;
    std::unordered_map<int, std::unique_ptr<DataRow>> mById;
    /// Why the last parse stopped.
    std::string mProblem;
};

/// The rows of one class, by id and in the order of the file. They stay where they are as long as the table lives.
template <class Row>
class DataTable : public DataTableBase {
public:
    using DataTableBase::DataTableBase;

    /// Null when there is no such row.
    const Row* GetDataRow(int id) const { return static_cast<const Row*>(FindRow(id)); }
    const std::vector<const Row*>& GetAllDataRows() const { return mRows; }

private:
    std::unique_ptr<DataRow> MakeRow() const override { return std::make_unique<Row>(); }
    void OnRowAdded(const DataRow& row) override { mRows.push_back(static_cast<const Row*>(&row)); }

    std::vector<const Row*> mRows;
};

}  // namespace App
