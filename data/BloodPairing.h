#pragma once
// The readings of the blood-type pairing, one line of blood-pairing.txt in
// data/ for each ordered pair of types. Source: written for this program, for
// entertainment; licence: the program's own, as its other texts.
#include <string>
#include <string_view>
#include <vector>

#include "pairings/PairReading.h"

namespace jx::data {

// The 16 readings with the types as stored (A, B, O, AB), yours first. Throws
// std::runtime_error naming the line when a field is missing or empty, a type
// unknown, a pair doubled or missing, a rating outside 1 to 5, or a pair rated
// differently from its reverse.
std::vector<PairReading> ParseBloodPairings(std::string_view text);
std::vector<PairReading> ReadBloodPairings(const std::string& folder);

}  // namespace jx::data
