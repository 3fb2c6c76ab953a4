#pragma once

#include <any>
#include <cstdint>
#include <span>
#include <string_view>

namespace App {

/// One row of a data table. A parser answers false, or throws, for a row that it cannot read.
class DataRow {
public:
    virtual ~DataRow() = default;

    virtual int Id() const = 0;
    /// From one line of the text form.
    virtual bool ParseDataRow(std::string_view /*dataRowString*/, const std::any& /*userData*/) { return false; }
    /// From one row of the binary form, without its length.
    virtual bool ParseDataRow(std::span<const uint8_t> /*dataRowBytes*/, const std::any& /*userData*/) { return false; }
};

}  // namespace App
