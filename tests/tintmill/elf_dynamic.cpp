/*
 * Loads a whole ELF file into memory and walks its section headers, taking defined names from the
 * dynamic symbol table and the needed libraries and soname from the dynamic section. Image checks
 * reads against the file's size and throws with the path in the message. The ELF header is checked
 * first, because the offsets followed afterwards come from it. Names are reached through sh_link,
 * which leads from a table to its string table.
 */
#include "elf_dynamic.h"

#include <link.h>

#include <algorithm>
#include <cstring>
#include <fstream>
#include <iterator>
#include <stdexcept>

namespace {

class Image {
 public:
  explicit Image(const std::string& path) : path_(path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) fail("cannot open");
    bytes_.assign(std::istreambuf_iterator<char>(in), {});
  }

  template <typename T>
  T at(std::size_t offset) const {
    // Subtracting only once the offset is known to fit avoids the sum offset + sizeof(T), which
    // could wrap round for a huge offset.
    if (offset > bytes_.size() || bytes_.size() - offset < sizeof(T)) fail("truncated");
    T value;
    // Copied rather than cast, since an offset in the file need not be aligned for T.
    std::memcpy(&value, bytes_.data() + offset, sizeof(T));
    return value;
  }

  std::string string_at(const ElfW(Shdr) & table, std::size_t index) const {
    if (index >= table.sh_size) fail("string index out of its table");
    const std::size_t begin = table.sh_offset + index;
    const std::size_t limit = table.sh_offset + table.sh_size;
    if (limit > bytes_.size()) fail("string table past the end");
    const auto* first = bytes_.data() + begin;
    // A name without a terminating zero ends at the table's limit.
    const auto* end = std::find(first, bytes_.data() + limit, '\0');
    return std::string(first, end);
  }

  [[noreturn]] void fail(const char* what) const { throw std::runtime_error(path_ + ": " + what); }

 private:
  std::string path_;
  std::vector<char> bytes_;
};

}  // namespace

ElfDynamic read_elf_dynamic(const std::string& path) {
  const Image image(path);
  const auto header = image.at<ElfW(Ehdr)>(0);
  if (std::memcmp(header.e_ident, ELFMAG, SELFMAG) != 0) image.fail("not an ELF file");
  // The ElfW types have the host's layout, so a file of the other class would be misread.
  if (header.e_ident[EI_CLASS] != (sizeof(void*) == 8 ? ELFCLASS64 : ELFCLASS32))
    image.fail("ELF class differs from the host's");
  if (header.e_shentsize != sizeof(ElfW(Shdr))) image.fail("odd section header size");

  // Gathered in full before use, because sh_link may name a section that comes later.
  std::vector<ElfW(Shdr)> sections;
  for (std::size_t i = 0; i < header.e_shnum; ++i)
    sections.push_back(image.at<ElfW(Shdr)>(header.e_shoff + i * sizeof(ElfW(Shdr))));
  auto linked = [&](const ElfW(Shdr) & section) -> const ElfW(Shdr) & {
    if (section.sh_link >= sections.size()) image.fail("bad section link");
    return sections[section.sh_link];
  };

  ElfDynamic result;
  for (const auto& section : sections) {
    if (section.sh_type == SHT_DYNSYM) {
      const auto& names = linked(section);
      // Entry 0 is the reserved null symbol.
      for (std::size_t i = 1; i < section.sh_size / sizeof(ElfW(Sym)); ++i) {
        const auto symbol = image.at<ElfW(Sym)>(section.sh_offset + i * sizeof(ElfW(Sym)));
        if (symbol.st_shndx != SHN_UNDEF)
          result.defined_symbols.push_back(image.string_at(names, symbol.st_name));
      }
    } else if (section.sh_type == SHT_DYNAMIC) {
      const auto& names = linked(section);
      for (std::size_t i = 0; i < section.sh_size / sizeof(ElfW(Dyn)); ++i) {
        const auto entry = image.at<ElfW(Dyn)>(section.sh_offset + i * sizeof(ElfW(Dyn)));
        // DT_NULL ends the array; what follows it in the section is not an entry.
        if (entry.d_tag == DT_NULL) break;
        if (entry.d_tag == DT_NEEDED)
          result.needed.push_back(image.string_at(names, entry.d_un.d_val));
        if (entry.d_tag == DT_SONAME) result.soname = image.string_at(names, entry.d_un.d_val);
      }
    }
  }
  std::sort(result.defined_symbols.begin(), result.defined_symbols.end());
  return result;
}
