#pragma once

#include <QtGlobal>

#include <algorithm>
#include <cmath>
#include <span>

// The generator's technique stations and limits.
namespace sim::limits {

inline constexpr int KvMin = 40;
inline constexpr int KvMax = 150;
inline constexpr int FluoroKvMin = 40;
inline constexpr int FluoroKvMax = 125;

// mA stations. The small focus runs up to 200 mA, the large one from 100 mA.
inline constexpr double MaStations[] = {10,  12.5, 16,  20,  25,  32,  40,  50,  63,  80,
                                        100, 125,  160, 200, 250, 320, 400, 500, 630, 800};
inline constexpr double SmallFocusMaxMa = 200;
inline constexpr double LargeFocusMinMa = 100;

// Exposure times in ms, 1 ms to 10 s.
inline constexpr double MsSteps[] = {1,    2,    3.2,  5,    8,    10,   12.5, 16,   20,
                                     25,   32,   40,   50,   63,   80,   100,  125,  160,
                                     200,  250,  320,  400,  500,  630,  800,  1000, 1250,
                                     1600, 2000, 2500, 3200, 4000, 5000, 6300, 8000, 10000};

// Pulse rates; 0 is continuous fluoroscopy.
inline constexpr int PulseRates[] = {0, 1, 2, 3, 4, 6, 8, 10, 12, 15, 25, 30};

// Index of the entry nearest to value (the lower one on a tie).
template <typename T> int nearestIndex(std::span<const T> steps, double value) {
    int best = 0;
    for (int i = 1; i < static_cast<int>(steps.size()); ++i)
        if (std::abs(static_cast<double>(steps[i]) - value) <
            std::abs(static_cast<double>(steps[best]) - value))
            best = i;
    return best;
}

} // namespace sim::limits
