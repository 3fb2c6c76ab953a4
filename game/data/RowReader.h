#pragma once

#include <cstdint>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "game/data/BinaryReader.h"

namespace KF::Main {

/// Hands a row its columns one after another, from either file form. A column that is missing or not of its type
/// throws a std::runtime_error that names it.
class RowReader {
public:
    virtual ~RowReader() = default;

    template <class T>
    void operator()(std::string_view name, T& value) {
        try {
            if constexpr (std::is_enum_v<T>) {
                int number = 0;
                Read(number);
                value = static_cast<T>(number);
            } else {
                Read(value);
            }
        } catch (const std::runtime_error& error) {
            Fail(name, error);
        }
    }

protected:
    virtual void Read(int& value) = 0;
    virtual void Read(float& value) = 0;
    virtual void Read(bool& value) = 0;
    virtual void Read(std::string& value) = 0;
    /// One cell of numbers that "," or "|" separate.
    virtual void Read(std::vector<int>& values);

private:
    [[noreturn]] static void Fail(std::string_view column, const std::runtime_error& error);
};

/// Reads a tab-separated line, whose first and third cells are for people.
class TextRowReader : public RowReader {
public:
    explicit TextRowReader(std::string_view line);

private:
    void Read(int& value) override;
    void Read(float& value) override;
    void Read(bool& value) override;
    void Read(std::string& value) override { value = NextCell(); }
    std::string_view NextCell();

    std::vector<std::string_view> mCells;
    size_t mNext = 0;
};

class BinaryRowReader : public RowReader {
public:
    explicit BinaryRowReader(std::span<const uint8_t> bytes) : mReader(bytes) {}

private:
    void Read(int& value) override { value = mReader.Read7BitEncodedInt32(); }
    void Read(float& value) override { value = mReader.ReadSingle(); }
    void Read(bool& value) override { value = mReader.ReadByte() != 0; }
    void Read(std::string& value) override { value = mReader.ReadString(); }

    BinaryReader mReader;
};

}  // namespace KF::Main
