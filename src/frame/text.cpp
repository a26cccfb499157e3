// Text in the three bitmap fonts: one glyph per list item, drawn at cell 0 on a fixed advance.
#include "frame/form.h"
#include "frame/globals.h"

namespace {

enum class Font { small, big, middle };
constexpr int kNothing = -1;  // a space: nothing drawn, the position advances

int GlyphOf(Font font, char c) {
  if (c == ' ') return kNothing;
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'z') return c - 'a' + 10;
  if (font == Font::big) return 0;
  switch (c) {
    case '.': return 36;
    case ':': return 37;
    case '(': return 38;
    case ')': return 39;
    case '/': return font == Font::small ? 40 : 0;
    case '$': return font == Font::small ? 41 : 40;
    case ',': return font == Font::small ? 42 : 0;
    case '-': return font == Font::middle ? 41 : 0;
    default: return 0;  // anything else, upper-case letters too, shows the glyph of '0'
  }
}

// Draws text with character k (from 1) at (origin + advance * k, y); `skip` is a character the
// routine leaves out (its cell stays empty).
void PutString(platform::TDXImageList* list, Font font, int origin, int advance, int y, const std::string& text,
               char skip = ' ') {
  platform::TDirectDrawSurface& dest = Form1->DXDraw.Surface();
  for (size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    const int g = GlyphOf(font, c);
    if (g == kNothing || c == skip) continue;
    list->Items[g].DrawPattern(dest, origin + advance * static_cast<int>(i + 1), y, 0);
  }
}

}  // namespace

void TForm1::DXPutString(int x, int y, const std::string& text) { PutString(sprtext_list, Font::small, x, 10, y, text); }

void TForm1::DXPutString2m(int y, const std::string& text) {
  const int len = static_cast<int>(text.size());
  PutString(sprtext2_list, Font::big, (700 - 80 * len) / 2 - 20, 80, y, text);
}

void TForm1::DXPutString3(int x, int y, const std::string& text) {
  PutString(sprtext3_list, Font::middle, x, 40, y, text, '-');
}

void TForm1::DXPutString3m(int y, const std::string& text) {
  const int len = static_cast<int>(text.size());
  PutString(sprtext3_list, Font::middle, (700 - 40 * len) / 2 + 10, 40, y, text);
}
