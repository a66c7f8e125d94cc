#pragma once
// Hot, warm and cold digits: the ten digits ranked by how often they occurred
// in the seven draws before a row; equal counts stand in ascending digit
// order. "Cold Warm Hot" calls ranks 1 to 3 hot, 4 to 7 warm and 8 to 10
// cold; Recommend "Pairs" pairs up ranks 1 to 4 as hot and 7 to 10 as cold.
#include "core/drawfile.h"
#include "core/resultgrid.h"

#include <array>
#include <functional>

namespace corvessa::charts {

// The grid's columns for the ranking, shared by every window that ranks.
inline constexpr int kFirstCountCol = 1;    // 1..10: the count of digit c - 1
inline constexpr int kFirstRankCol = 12;    // 12..21: the digits, rank 1 first
inline constexpr int kFirstHotCol = 12;     // 12..14, the classes of "Cold Warm Hot"
inline constexpr int kFirstWarmCol = 15;    // 15..18
inline constexpr int kFirstColdCol = 19;    // 19..21
inline constexpr int kLastRankCol = 21;
inline constexpr int kRankDigitCol = 34;    // 34..36: H, T, U of the draw row
inline constexpr int kRankedDraws = 7;

inline constexpr Rgb kCountExactly2 = rgb(255, 243, 42);
inline constexpr Rgb kCountBelow2 = rgb(1, 188, 243);

// The ten digits in rank order, rank 1 first.
using DigitRanking = std::array<int, 10>;
using OnRanking = std::function<void(int row, const DigitRanking &ranking)>;

// For every row r from 8 to N + 1, the coming draw's row included: the
// counts of the ten digits over the draws of rows r - 7 .. r - 1 (a repeated
// digit counts twice) into columns 1..10, coloured by count, and the digits
// into columns 12..21 in descending order of count; then `onRanking` (if
// any) learns the row's ranking.
void rankDigitsHotWarmCold(ResultGrid &grid, const DrawHistory &history, const OnRanking &onRanking = {});

}  // namespace corvessa::charts
