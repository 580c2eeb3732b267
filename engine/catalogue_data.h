// The embedded puzzles: per level 2000 puzzles of 81 digits each, row 1 first, '0' an empty
// cell, one after the other. Generated at build time from resources/puzzles.
#pragma once

namespace vantrel::catalogue_data {

extern const char easy[];
extern const char medium[];
extern const char hard[];
extern const char evil[];

}  // namespace vantrel::catalogue_data
