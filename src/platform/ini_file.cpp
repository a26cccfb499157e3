#include "platform/ini_file.h"

#include <ini.h>

#include <cctype>
#include <cstdio>

namespace platform {

namespace {

std::string Lower(const char* s) {
  std::string r(s);
  for (char& c : r) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return r;
}

int Handler(void* user, const char* section, const char* name, const char* value) {
  auto& values = *static_cast<std::map<std::string, std::map<std::string, std::string>>*>(user);
  // The first occurrence of a key wins, as with the Windows profile functions.
  values[Lower(section)].emplace(Lower(name), value);
  return 1;
}

}  // namespace

TIniFile::TIniFile(const std::string& path) {
  FILE* f = std::fopen(path.c_str(), "r");
  if (!f) return;  // no file: every setting takes its default
  // Lines the parser cannot read are skipped; the rest of the file still counts.
  ini_parse_file(f, Handler, &values_);
  std::fclose(f);
}

const std::string* TIniFile::Find(const std::string& section, const std::string& key) const {
  auto s = values_.find(Lower(section.c_str()));
  if (s == values_.end()) return nullptr;
  auto k = s->second.find(Lower(key.c_str()));
  return k == s->second.end() ? nullptr : &k->second;
}

std::string TIniFile::ReadString(const std::string& section, const std::string& key, const std::string& def) const {
  const std::string* v = Find(section, key);
  return v ? *v : def;
}

std::optional<int> TIniFile::ParseInteger(const std::string& text) {
  size_t i = 0;
  bool negative = false;
  if (i < text.size() && (text[i] == '-' || text[i] == '+')) negative = text[i++] == '-';
  int base = 10;
  if (i < text.size() && text[i] == '$') {
    base = 16;
    ++i;
  } else if (i + 1 < text.size() && text[i] == '0' && (text[i + 1] == 'x' || text[i + 1] == 'X')) {
    base = 16;
    i += 2;
  }
  if (i >= text.size()) return std::nullopt;
  int64_t v = 0;
  for (; i < text.size(); ++i) {
    const int c = std::tolower(static_cast<unsigned char>(text[i]));
    int d;
    if (c >= '0' && c <= '9') d = c - '0';
    else if (base == 16 && c >= 'a' && c <= 'f') d = c - 'a' + 10;
    else return std::nullopt;
    v = v * base + d;
    // Hexadecimal text may spell a full 32-bit pattern (e.g. $FFFFFFFF is -1); decimal may not.
    if (v > (base == 16 ? int64_t{0xFFFFFFFF} : int64_t{0x80000000})) return std::nullopt;
  }
  if (base == 16) v = static_cast<int32_t>(static_cast<uint32_t>(v));
  if (negative) v = -v;
  if (v > INT32_MAX || v < INT32_MIN) return std::nullopt;
  return static_cast<int>(v);
}

int TIniFile::ReadInteger(const std::string& section, const std::string& key, int def) const {
  const std::string* v = Find(section, key);
  if (!v) return def;
  return ParseInteger(*v).value_or(def);
}

bool TIniFile::ReadBool(const std::string& section, const std::string& key, bool def) const {
  return ReadInteger(section, key, def ? 1 : 0) != 0;
}

}  // namespace platform
