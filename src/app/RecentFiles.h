#pragma once

#include <array>
#include <string>

// The five most recently opened database files; entry 1 (index 0) is the newest.
struct TInis {
    std::array<std::string, 5> Files;
};
