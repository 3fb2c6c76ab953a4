#pragma once

namespace Engine {

/// Gives the pages of memory that has been freed back to the system. The C library otherwise keeps those below the top
/// of its heap for what is allocated later, and they count as the program's for as long as it runs.
void ReturnFreedMemory();

}  // namespace Engine
