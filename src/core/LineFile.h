#pragma once
// The game's files (saved games, league files, the high-score table) are
// Windows-1252 text with CR LF line ends. Inside the program text is UTF-8;
// these functions convert at the file boundary.

#include <optional>
#include <string>
#include <vector>

namespace ks {

std::string cp1252ToUtf8(const std::string& in);
// Characters without a Windows-1252 form become "?".
std::string utf8ToCp1252(const std::string& in);

// All lines of a file; CR LF, a lone CR or a lone LF end a line, and a final
// line end does not make an extra empty line. nullopt when the file cannot be read.
std::optional<std::vector<std::string>> readLines(const std::string& path);

// Writes the lines, each ended by CR LF. The file is written under a new
// name of its own in the same folder, put on the disk and only then renamed,
// so a failure never leaves half a file behind and never touches another
// file. On failure `why`, when given, says what went wrong in the player's words.
bool writeLines(const std::string& path, const std::vector<std::string>& lines, std::string* why = nullptr);

// A file-system error number in the player's words ("the disk is full").
std::string fileErrorText(int err);

} // namespace ks
