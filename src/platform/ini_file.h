// The settings-file reader, with the rules of Windows' INI files: a line "[name]" opens a section
// (text after the "]" is ignored), other lines are "key=value"; leading and trailing blanks of
// names and values are dropped and indented lines are ordinary lines; a line is a comment only
// when it starts with ";" (a ";" later in a line is part of the value); a value in a matching
// pair of double or single quotes loses them; a value is read up to 2047 characters; the first
// section and the first key of a name win. Names match without regard to case. LF, CRLF and CR
// line ends and a UTF-8 byte-order mark are accepted. A missing file, or one that is not text
// (it holds a 0 byte, or it is no regular file: a FIFO, a device, a folder), reads as empty:
// every setting takes the caller's default. Only the first kMaxFileBytes are read, up to the
// last line end among them.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace platform {

class TIniFile {
 public:
  // Far more than any settings file needs; the rest of a longer file is ignored.
  static constexpr size_t kMaxFileBytes = size_t{1} << 20;

  explicit TIniFile(const std::string& path);

  std::string ReadString(const std::string& section, const std::string& key, const std::string& def) const;
  // Integers are decimal or hexadecimal with "0x" or "$"; unreadable text gives def.
  int ReadInteger(const std::string& section, const std::string& key, int def) const;
  // An integer: 0 is false, anything else true.
  bool ReadBool(const std::string& section, const std::string& key, bool def) const;

  // False when the file exists but is not text; it was read as empty. Problem() then says why
  // ("is not a text file", "is not a regular file", ...).
  bool IsText() const { return problem_.empty(); }
  const std::string& Problem() const { return problem_; }
  // True when the file is longer than kMaxFileBytes and only its beginning was read.
  bool IsCut() const { return cut_; }

  // Parses a whole integer the way the reader does; nullopt for anything else.
  static std::optional<int> ParseInteger(const std::string& text);

 private:
  void Parse(std::string_view text);
  const std::string* Find(const std::string& section, const std::string& key) const;
  std::map<std::string, std::map<std::string, std::string>> values_;
  std::string problem_;
  bool cut_ = false;
};

}  // namespace platform
