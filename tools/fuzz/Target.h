#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace Fuzz {

class Sandbox;

/// One kind of outside input, and the function that feeds it to the code that reads it. That code may refuse an
/// input; a crash, a hang or an exception that leaves the function is a finding.
struct Target {
    /// Also its folder in cases/, which holds its seeds and the inputs that once broke it.
    std::string_view name;
    void (*feed)(Sandbox& sandbox, std::string_view input);
    /// How many mutations the short run among the tests tries.
    int shortRuns;
    size_t longestInput;
    /// A folder of the resources whose files are seeds too, cut to the longest input.
    std::string_view packagedSeeds = {};

    /// Throws an error that lists the targets when there is none of that name.
    static const Target& Named(std::string_view name);

    /// In the same order on every machine.
    std::vector<std::string> Seeds() const;
    void Run(Sandbox& sandbox, std::string_view input) const;
};

}  // namespace Fuzz
