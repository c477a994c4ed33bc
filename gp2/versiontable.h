#pragma once
// The sizes in bytes of the game's executable, one per language version, with the text GP2 Info shows.
#include <array>
#include <cstdint>
#include <string_view>

namespace gp2 {

struct versionrow {
    int32_t size;
    std::string_view text;
};

inline constexpr std::array<versionrow, 5> versiontable{{
    {5702937, "English GP2 version"},
    {5705385, "Dutch GP2 version"},
    {5707369, "French GP2 version"},
    {5706553, "Italian GP2 version"},
    {5707881, "Spanish GP2 version"},
}};

} // namespace gp2
