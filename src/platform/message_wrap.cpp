#include "platform/message_wrap.h"

namespace platform {

namespace {

void WrapLine(std::string line, size_t width, std::string& out) {
  while (line.size() > width) {
    size_t cut = 0;  // the line ends before cut
    for (size_t i = width; i > 0; --i) {
      if (line[i] == ' ' || line[i - 1] == '/' || line[i - 1] == '\\') {
        cut = i;
        break;
      }
    }
    size_t end = cut;
    while (end > 0 && line[end - 1] == ' ') --end;  // no trailing blanks
    if (end == 0) end = cut = width;                 // nowhere to break: the run is cut
    out.append(line, 0, end).push_back('\n');
    while (cut < line.size() && line[cut] == ' ') ++cut;  // nor leading ones
    line.erase(0, cut);
  }
  out += line;
}

}  // namespace

std::string WrapMessage(const std::string& text, size_t width) {
  if (width == 0) return text;
  std::string out;
  size_t start = 0;
  for (;;) {
    const size_t nl = text.find('\n', start);
    WrapLine(text.substr(start, nl == std::string::npos ? std::string::npos : nl - start), width, out);
    if (nl == std::string::npos) break;
    out.push_back('\n');
    start = nl + 1;
  }
  return out;
}

}  // namespace platform
