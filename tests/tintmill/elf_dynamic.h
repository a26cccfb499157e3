// Reads what a shared object offers and needs at load time straight from its ELF file, so the
// export check does not depend on binutils being installed.
#pragma once

#include <string>
#include <vector>

struct ElfDynamic {
  std::vector<std::string> defined_symbols;  // dynamic symbols with a definition, sorted
  std::vector<std::string> needed;           // DT_NEEDED entries
  std::string soname;                        // DT_SONAME, empty when there is none
};

// Throws std::runtime_error when the file is missing, not an ELF file of this host's class,
// or malformed.
ElfDynamic read_elf_dynamic(const std::string& path);
