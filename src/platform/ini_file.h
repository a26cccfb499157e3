// The settings-file reader: a Windows INI file read once; section and key names match without
// regard to case, integers are decimal or hexadecimal with "0x" or "$", and a missing key or
// unreadable text gives the caller's default. A missing file reads as empty.
#pragma once

#include <map>
#include <optional>
#include <string>

namespace platform {

class TIniFile {
 public:
  explicit TIniFile(const std::string& path);

  std::string ReadString(const std::string& section, const std::string& key, const std::string& def) const;
  int ReadInteger(const std::string& section, const std::string& key, int def) const;
  // An integer: 0 is false, anything else true.
  bool ReadBool(const std::string& section, const std::string& key, bool def) const;

  // Parses a whole integer the way the reader does; nullopt for anything else.
  static std::optional<int> ParseInteger(const std::string& text);

 private:
  const std::string* Find(const std::string& section, const std::string& key) const;
  std::map<std::string, std::map<std::string, std::string>> values_;
};

}  // namespace platform
