#include "platform/ini_file.h"

#include <cctype>
#include <cerrno>
#include <cstdint>
#include <cstring>
#include <vector>

#include "platform/file_read.h"

namespace platform {

namespace {

// The longest value a read returns: the settings reader's buffer holds 2048 characters with the
// terminating 0.
constexpr size_t kMaxValue = 2047;

bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\v' || c == '\f'; }

std::string_view Trim(std::string_view s) {
  while (!s.empty() && IsBlank(s.front())) s.remove_prefix(1);
  while (!s.empty() && IsBlank(s.back())) s.remove_suffix(1);
  return s;
}

std::string Lower(std::string_view s) {
  std::string r(s);
  for (char& c : r) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return r;
}

std::string_view Unquote(std::string_view v) {
  if (v.size() >= 2 && (v.front() == '"' || v.front() == '\'') && v.back() == v.front()) {
    return v.substr(1, v.size() - 2);
  }
  return v;
}

}  // namespace

TIniFile::TIniFile(const std::string& path) {
  TInputFile file(path);
  if (!file.IsOpen()) {
    // No file: every setting takes its default. Something that is not a regular file (a FIFO, a
    // device, a folder) is never read: it counts as a file that is not text.
    if (file.Error() == TInputFile::kNotRegular) problem_ = "is not a regular file";
    return;
  }
  std::vector<uint8_t> bytes;
  bool more = false;
  if (!file.Read(kMaxFileBytes, bytes, &more)) {
    problem_ = std::string("cannot be read (") + std::strerror(errno) + ")";
    return;
  }
  std::string_view text(reinterpret_cast<const char*>(bytes.data()), bytes.size());
  if (more) {
    // The line the cap cuts through is dropped with the rest, so no value is read cut short.
    const size_t end = text.find_last_of("\r\n");
    text = end == std::string_view::npos ? std::string_view() : text.substr(0, end + 1);
    cut_ = true;
  }
  Parse(text);
}

void TIniFile::Parse(std::string_view text) {
  if (text.find('\0') != std::string_view::npos) {
    problem_ = "is not a text file";
    return;
  }
  if (text.substr(0, 3) == "\xEF\xBB\xBF") text.remove_prefix(3);
  // The keys of the section being read; none before the first section and in a section whose
  // name came before, which is never read.
  std::map<std::string, std::string>* section = nullptr;
  while (!text.empty()) {
    // LF, CR and CRLF all end a line; the empty line between CR and LF is skipped below.
    const size_t end = text.find_first_of("\r\n");
    const std::string_view line = Trim(text.substr(0, end));
    text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
    if (line.empty() || line.front() == ';') continue;
    if (line.front() == '[') {
      const size_t close = line.find(']');
      if (close == std::string_view::npos) continue;  // no section header: the line is skipped
      auto [it, fresh] = values_.try_emplace(Lower(Trim(line.substr(1, close - 1))));
      section = fresh ? &it->second : nullptr;
      continue;
    }
    const size_t eq = line.find('=');
    if (eq == std::string_view::npos || !section) continue;
    std::string_view value = Unquote(Trim(line.substr(eq + 1)));
    if (value.size() > kMaxValue) value = value.substr(0, kMaxValue);
    section->try_emplace(Lower(Trim(line.substr(0, eq))), value);
  }
}

const std::string* TIniFile::Find(const std::string& section, const std::string& key) const {
  auto s = values_.find(Lower(section));
  if (s == values_.end()) return nullptr;
  auto k = s->second.find(Lower(key));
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
