#include "tools/bake/core/Statement.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "tools/bake/core/SourceError.h"
#include "tools/bake/core/Text.h"

namespace Bake {

Statement::Statement(Path file, int line, std::vector<std::string> words)
    : mFile(std::move(file)), mLine(line), mWords(std::move(words)) {}

bool Statement::Accept(std::string_view keyword) {
    if (AtEnd() || mWords[mNext] != keyword) return false;
    ++mNext;
    return true;
}

std::string Statement::TakeWord() {
    if (AtEnd()) Fail("the line ends too soon");
    return mWords[mNext++];
}

void Statement::ExpectEnd() const {
    if (!AtEnd()) Fail(fmt::format("unexpected '{}'", mWords[mNext]));
}

double Statement::ToNumber(std::string_view word) const {
    const std::optional<double> number = ParseNumber<double>(word);
    if (!number || !std::isfinite(*number)) Fail(fmt::format("'{}' is not a number", word));
    return *number;
}

double Statement::ToPositive(std::string_view word) const {
    const double number = ToNumber(word);
    if (number <= 0) Fail(fmt::format("{} must be above zero", word));
    return number;
}

void Statement::Fail(const std::string& problem) const {
    throw SourceError(mFile, mLine, problem);
}

std::vector<Statement> ReadStatements(const Path& file) {
    std::vector<Statement> statements;
    int lineNumber = 0;
    for (const std::string& line : SplitLines(ReadFile(file))) {
        ++lineNumber;
        std::vector<std::string> words = SplitWords(line);
        words.erase(std::ranges::find_if(words, [](const auto& word) { return word.starts_with('#'); }), words.end());
        if (!words.empty()) statements.emplace_back(file, lineNumber, std::move(words));
    }
    return statements;
}

}  // namespace Bake
