#include "scores/ScoreRecord.h"

namespace wyrm {

std::string FieldText(const std::array<char, kNameBytes>&) { return {}; }
void SetFieldText(std::array<char, kNameBytes>&, std::string_view) {}
std::array<std::uint8_t, kScoreRecordSize> EncodeScoreRecord(const ScoreRecord&) { return {}; }
std::optional<ScoreRecord> DecodeScoreRecord(std::span<const std::uint8_t>) { return {}; }
std::array<std::uint8_t, kScoreTableSize> EncodeScoreTable(const ScoreTable&) { return {}; }
std::optional<ScoreTable> DecodeScoreTable(std::span<const std::uint8_t>) { return {}; }

}  // namespace wyrm
