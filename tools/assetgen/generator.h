// The generators of the data tree, one per kind of data, and the folder they write into. Each
// program of the data step (the pictures and sounds, the music) links the generators it runs.
#pragma once

#include <string>
#include <vector>

namespace assetgen {

// The data tree being written, with a trailing '/'.
struct Output {
  std::string root;
};

struct Generator {
  const char* name;  // for --only and progress lines
  void (*run)(const Output&);
};

// Generators register themselves at static-initialisation time (see REGISTER_GENERATOR), so a new
// kind of data is one new file and nothing else.
std::vector<Generator>& Registry();

struct Registrar {
  Registrar(const char* name, void (*run)(const Output&)) { Registry().push_back({name, run}); }
};

#define REGISTER_GENERATOR(name, fn) static ::assetgen::Registrar registrar_##fn(name, fn)

}  // namespace assetgen
