#pragma once

#include "tools/bake/core/Files.h"

namespace Bake {

/// The words on one line of a source, taken from the left. Whatever goes wrong is reported with the file and line.
class Statement {
public:
    Statement(Path file, int line, std::vector<std::string> words);

    bool AtEnd() const { return mNext == mWords.size(); }
    /// Takes the next word only if it is `keyword`.
    bool Accept(std::string_view keyword);
    std::string TakeWord();
    double TakeNumber() { return ToNumber(TakeWord()); }
    double TakePositive() { return ToPositive(TakeWord()); }
    void ExpectEnd() const;

    double ToNumber(std::string_view word) const;
    double ToPositive(std::string_view word) const;
    [[noreturn]] void Fail(const std::string& problem) const;

private:
    Path mFile;
    int mLine;
    std::vector<std::string> mWords;
    size_t mNext = 0;
};

/// One statement for each line that has words. A word that starts with '#' begins a comment.
std::vector<Statement> ReadStatements(const Path& file);

}  // namespace Bake
