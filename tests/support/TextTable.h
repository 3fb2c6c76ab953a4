/*
 * Compares pairs of texts and names the source line of each row that differs.
 */
#pragma once

#include <initializer_list>
#include <source_location>
#include <string>

#include <gtest/gtest.h>

namespace Testing {

struct TextCase {
    std::string actual;
    std::string expected;
    // Evaluated where a row is written, so each row carries its own line.
    std::source_location where = std::source_location::current();
};

inline void ExpectTexts(std::initializer_list<TextCase> cases) {
    for (const TextCase& row : cases) EXPECT_EQ(row.actual, row.expected) << "in line " << row.where.line();
}

}  // namespace Testing
