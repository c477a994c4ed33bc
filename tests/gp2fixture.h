#pragma once
// The game's executable as the tests see it, written down from the game's own table rather than taken
// from the program's: for each record index, the position of its two bytes and its home in the editor.
// Fixtures are sparse files the size of the English executable with known bytes at those positions.
#include "app/mainwindow.h"
#include "app/sizegroups.h"
#include "tests/support/prefix.h"

#include <QString>
#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdlib>
#include <dirent.h>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

namespace gp2test {

// What of its home a value is: a property of an item, or the text of a size box.
enum class at { left, top, width, height, text };

struct gamefield {
    int index;
    int64_t position;
    const char* home;
    at what;
};

inline constexpr int64_t englishsize = 5702937;
inline constexpr int64_t constantposition = 1285754;
inline constexpr int zonefields = 48; // indexes 0 to 47; the LED fields follow

inline constexpr std::array<gamefield, 106> gamefields = [] {
    using enum at;
    return std::array<gamefield, 106>{{
        {0, 1284673, "difflevel", top},   {1, 1284669, "difflevel", left},
        {2, 1284545, "help", top},        {3, 1284541, "help", left},
        {4, 1284577, "gear", top},        {5, 1284573, "gear", left},
        {6, 1284609, "suggear", top},     {7, 1284603, "suggear", left},
        {8, 1284637, "trm", left},        {9, 1284641, "trm", top},
        {10, 1284701, "pitled", left},    {11, 1284705, "pitled", top},
        {12, 1284765, "cardamage", left}, {13, 1284769, "cardamage", top},
        {14, 1284797, "nombres", left},   {15, 1284801, "nombres", top},
        {16, 1284829, "replay", left},    {17, 1284833, "replay", top},
        {18, 1284861, "reaon", left},     {19, 1284865, "reaon", top},
        {20, 1285213, "flag", left},      {21, 1285217, "flag", top},
        {22, 1284733, "detail", left},    {23, 1284737, "detail", top},
        {24, 1284685, "h1", text},        {25, 1284689, "w1", text},
        {26, 1284625, "h2", text},        {27, 1284621, "w2", text},
        {28, 1284593, "h3", text},        {29, 1284589, "w3", text},
        {30, 1284625, "h4", text},        {31, 1284621, "w4", text},
        {32, 1284657, "h5", text},        {33, 1284653, "w5", text},
        {34, 1284721, "h9", text},        {35, 1284717, "w9", text},
        {36, 1284785, "h6", text},        {37, 1284781, "w6", text},
        {38, 1284817, "h7", text},        {39, 1284813, "w7", text},
        {40, 1284849, "h8", text},        {41, 1284845, "w8", text},
        {42, 1284881, "h11", text},       {43, 1284877, "w11", text},
        {44, 1285233, "h10", text},       {45, 1285229, "w10", text},
        {46, 1284753, "detail", height},  {47, 1284749, "detail", width},
        {48, 1285321, "rev1", top},       {49, 1285317, "rev1", left},
        {50, 1285329, "rev2", top},       {51, 1285325, "rev2", left},
        {52, 1285337, "rev3", top},       {53, 1285333, "rev3", left},
        {54, 1285345, "rev4", top},       {55, 1285341, "rev4", left},
        {56, 1285305, "actualgear", top}, {57, 1285301, "actualgear", left},
        {58, 1285313, "sugestgear", top}, {59, 1285309, "sugestgear", left},
        {60, 1285473, "domageled", top},  {61, 1285469, "domageled", left},
        {62, 1285441, "pit", top},        {63, 1285437, "pit", left},
        {64, 1285353, "war4", top},       {65, 1285349, "war4", left},
        {66, 1285361, "war3", top},       {67, 1285357, "war3", left},
        {68, 1285369, "war2", top},       {69, 1285365, "war2", left},
        {70, 1285377, "war1", top},       {71, 1285373, "war1", left},
        {72, 1285425, "incar", top},      {73, 1285421, "incar", left},
        {74, 1285249, "hlp1", top},       {75, 1285245, "hlp1", left},
        {76, 1285257, "hlp2", top},       {77, 1285253, "hlp2", left},
        {78, 1285265, "hlp3", top},       {79, 1285261, "hlp3", left},
        {80, 1285273, "hlp4", top},       {81, 1285269, "hlp4", left},
        {82, 1285281, "hlp5", top},       {83, 1285277, "hlp5", left},
        {84, 1285289, "hlp6", top},       {85, 1285285, "hlp6", left},
        {86, 1285297, "hlp7", top},       {87, 1285293, "hlp7", left},
        {88, 1285417, "spread1", top},    {89, 1285413, "spread1", left},
        {90, 1285409, "spread2", top},    {91, 1285405, "spread2", left},
        {92, 1285401, "spread3", top},    {93, 1285397, "spread3", left},
        {94, 1285393, "spread4", top},    {95, 1285389, "spread4", left},
        {96, 1285385, "spread5", top},    {97, 1285381, "spread5", left},
        {98, 1285433, "type1", top},      {99, 1285429, "type1", left},
        {100, 1285449, "detail1", top},   {101, 1285445, "detail1", left},
        {102, 1285457, "detail2", top},   {103, 1285453, "detail2", left},
        {104, 1285465, "detail3", top},   {105, 1285461, "detail3", left},
    }};
}();

// The editor value and bytes that a fixture keeps at a position: distinct for each position, positive,
// and a size every item accepts.
inline int16_t valueat(int64_t position) {
    return static_cast<int16_t>(position - 1284000);
}

inline std::vector<uint8_t> bytesof(int16_t value) {
    const auto bits = static_cast<uint16_t>(value);
    return {static_cast<uint8_t>(bits & 0xFF), static_cast<uint8_t>(bits >> 8)};
}

// The distinct positions of a run of indexes.
inline std::set<int64_t> positionsof(int first, int end) {
    std::set<int64_t> result;
    for (int index = first; index < end; ++index)
        result.insert(gamefields[index].position);
    return result;
}

inline const QString gamepath = QStringLiteral("C:\\GP2\\GP2.exe");

// An executable with valueat() at each of the 104 positions, and a marker elsewhere in the cockpit table
// so that a stray write next to a field shows. A file shorter than that ends at its size. Further bytes,
// written last, can take the place of some.
inline void writegame(const testing_support::WinePrefix& prefix, const QString& path = gamepath,
                      int64_t size = englishsize,
                      const std::vector<testing_support::WinePrefix::Bytes>& over = {}) {
    std::vector<testing_support::WinePrefix::Bytes> bytes{
        {1284501, std::vector<uint8_t>(constantposition + 40 - 1284501, 0xA5)}};
    for (const gamefield& field : gamefields)
        bytes.push_back({field.position, bytesof(valueat(field.position))});
    bytes.insert(bytes.end(), over.begin(), over.end());
    // A file cut short ends at its size: what lies beyond is not written.
    for (auto& run : bytes)
        run.values.resize(
            static_cast<size_t>(std::clamp<int64_t>(size - run.position + 1, 0, run.values.size())));
    prefix.writeFile(path, size, bytes);
}

// The value of a field's home in the editor (a box's text read as a whole number; -1 for no number).
inline float editorvalue(app::mainwindow& main, const gamefield& field) {
    if (field.what == at::text) {
        bool ok = false;
        const int value = main.sizebox(field.home).text().toInt(&ok);
        return ok ? static_cast<float>(value) : -1.0f;
    }
    return main.preview().item(field.home).value(static_cast<app::itemproperty>(field.what));
}

// Everything of the layout that the editor shows: each item's place, size and visibility, then the
// boxes' texts.
inline std::vector<QString> snapshot(app::mainwindow& main) {
    std::vector<QString> result;
    for (const app::layoutitem* item : main.preview().items())
        result.push_back(QStringLiteral("%1 %2 %3 %4 %5 %6")
                             .arg(item->objectName())
                             .arg(item->left())
                             .arg(item->top())
                             .arg(item->boxWidth())
                             .arg(item->boxHeight())
                             .arg(item->isHidden()));
    for (const app::sizegroup& group : app::sizegroups) {
        result.push_back(main.sizebox(group.heightbox).text());
        result.push_back(main.sizebox(group.widthbox).text());
    }
    return result;
}

// The descriptors open in this process, but for the one that lists them.
inline std::set<int> opendescriptors() {
    std::set<int> result;
    DIR* dir = opendir("/proc/self/fd");
    while (const dirent* entry = readdir(dir)) {
        if (entry->d_name[0] != '.' && std::atoi(entry->d_name) != dirfd(dir))
            result.insert(std::atoi(entry->d_name));
    }
    closedir(dir);
    return result;
}

// Every path under a folder, to show that nothing was made.
inline std::set<std::string> listing(const std::string& folder) {
    std::set<std::string> result;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder))
        result.insert(entry.path().string());
    return result;
}

} // namespace gp2test
