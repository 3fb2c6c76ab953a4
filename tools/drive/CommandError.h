#pragma once

#include <stdexcept>

namespace Drive {

/// A command that can not be carried out; its text becomes the reply's "error".
class CommandError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

}  // namespace Drive
