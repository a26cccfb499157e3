// The library as a program that loads it at run time sees it: opened with dlopen, every
// function found with dlsym. Nothing here links against libtintmill.
#pragma once

#include <array>
#include <string>
#include <string_view>

#include "tintmill.h"

#define TINTMILL_FUNCTIONS(X)                                                                     \
  X(Conv15to24)                                                                                   \
  X(Conv16to24) X(Conv24to15) X(Conv24to16) X(Conv12to24) X(Conv24to12) X(Conv8to24) X(Conv24to8) \
      X(Conv24to24) X(Conv24toGray) X(Alpha24to15) X(Alpha24to12) X(Alpha24to8) X(Alpha24to24)    \
          X(Line15to24) X(Line24to15) X(Line16to24) X(Line24to16) X(Line12to24) X(Line24to12)     \
              X(Line8to24) X(Line24to8) X(Line24to24) X(LineAlpha24to15) X(LineAlpha24to12)       \
                  X(LineAlpha24to8) X(LineAlpha24to24)

struct Tintmill {
#define TINTMILL_MEMBER(name) decltype(&tm_##name) name;
  TINTMILL_FUNCTIONS(TINTMILL_MEMBER)
#undef TINTMILL_MEMBER
};

// The 27 exported names, in the header's order.
inline constexpr std::array<std::string_view, 27> kTintmillNames = {
#define TINTMILL_NAME(name) "tm_" #name,
    TINTMILL_FUNCTIONS(TINTMILL_NAME)
#undef TINTMILL_NAME
};

// The handle of the library at TINTMILL_PATH, opened once; throws with dlerror() on failure.
void* tintmill_handle();

// Every function of the library at TINTMILL_PATH resolved through dlsym; throws when a name is
// missing.
const Tintmill& tintmill();

// The same for the build of the library at path, opened once per path.
const Tintmill& tintmill_at(const std::string& path);
