#pragma once

#include <stdexcept>

namespace App {

/// A manager was asked for something that it refuses, or a request that was awaited has failed.
class AppError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

}  // namespace App
