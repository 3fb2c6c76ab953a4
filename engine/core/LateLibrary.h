#pragma once

namespace Engine {

/// A function of a shared library that the program does not link, because loading it at every start would cost time
/// and memory that most runs never use it for. The library is loaded with the first call and stays loaded. On any
/// thread. Throws a std::runtime_error that names both when either is missing.
void* FindLateFunction(const char* library, const char* function);

/// Declares `member` as a pointer to the library's function `name`, looked up when the object is made. `member` is
/// the name being declared, which can not stand in parentheses.
// NOLINTBEGIN(bugprone-macro-parentheses)
#define ENGINE_LATE_FUNCTION(library, member, name) \
    decltype(&(name)) member = reinterpret_cast<decltype(&(name))>(::Engine::FindLateFunction(library, #name))
// NOLINTEND(bugprone-macro-parentheses)

}  // namespace Engine
