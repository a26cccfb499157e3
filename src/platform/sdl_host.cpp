#include "platform/sdl_host.h"

#include <SDL2/SDL.h>
#include <sys/resource.h>

#include <array>
#include <map>
#include <stdexcept>
#include <string>

#include "platform/errors.h"
#include "platform/message_wrap.h"
#include "platform/quit_signals.h"
#include "platform/sdl_audio.h"
#include "platform/sdl_keymap.h"

namespace platform {

namespace {

class TSdlHost : public THost {
 public:
  TSdlHost() {
    // Our own handlers, so that a signal also ends the program while an error box is up.
    CatchQuitSignals();
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    if (SDL_Init(SDL_INIT_JOYSTICK | SDL_INIT_EVENTS) != 0) {
      throw std::runtime_error(std::string("SDL could not start: ") + SDL_GetError());
    }
    StartVideo();
    SDL_SetHint(SDL_HINT_JOYSTICK_ALLOW_BACKGROUND_EVENTS, "0");
    audio_ = OpenSdlAudio();  // no device: the game runs on without sound
  }

  ~TSdlHost() override {
    // The audio destructor calls into SDL_mixer and SDL, so it runs before SDL_Quit rather than
    // with the members, which are destroyed after this body.
    audio_.reset();
    for (auto& [id, js] : sticks_) SDL_JoystickClose(js.handle);
    DestroyWindow();
    SDL_Quit();
  }

  void CreateWindow(const std::string& caption) override {
    if (window_) return;
    window_ = SDL_CreateWindow(caption.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, 800, 600,
                               SDL_WINDOW_HIDDEN);
    if (!window_) throw EDisplayError(std::string("Cannot create the window: ") + SDL_GetError());
    std::string accelerated_error = "not tried under an address-space limit";
    if (!AddressSpaceLimited()) {
      renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_ACCELERATED);
      if (!renderer_) accelerated_error = SDL_GetError();
    }
    if (!renderer_) {
      // The software renderer draws into the window's own surface; SDL would otherwise back
      // that surface with an accelerated renderer again.
      SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
      renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE);
    }
    if (!renderer_) {
      const std::string error = SDL_GetError();
      DestroyWindow();
      throw EDisplayError("Cannot create a renderer: accelerated: " + accelerated_error + "; software: " + error);
    }
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
    SDL_RenderClear(renderer_);
  }

  void OpenDisplay(const TDisplayMode& mode) override {
    if (!window_) CreateWindow("Dravost");
    if (mode.display_index < 0 || mode.display_index >= DisplayCount()) {
      throw EDisplayError("Display " + std::to_string(mode.display_index) + " does not exist");
    }
    // RGB565 matches the 16-bit pixels Present receives, and streaming access suits a texture
    // rewritten on each Present.
    texture_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGB565, SDL_TEXTUREACCESS_STREAMING, mode.width,
                                 mode.height);
    if (!texture_) throw EDisplayError(std::string("Cannot create the display surface: ") + SDL_GetError());
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
    SDL_RenderSetLogicalSize(renderer_, mode.width, mode.height);  // letterboxed, aspect kept
    SDL_Rect bounds;
    SDL_GetDisplayBounds(mode.display_index, &bounds);
    if (mode.full_screen) {
      // The window covers the display before it asks to be full screen, so the picture fills the
      // display (letterboxed) even where no window manager honours that request.
      SDL_SetWindowPosition(window_, bounds.x, bounds.y);
      SDL_SetWindowSize(window_, bounds.w, bounds.h);
      if (SDL_SetWindowFullscreen(window_, SDL_WINDOW_FULLSCREEN_DESKTOP) != 0) {
        throw EDisplayError(std::string("Cannot switch to full screen: ") + SDL_GetError());
      }
    } else {
      // Full screen is left first, so that the size and position apply to an ordinary window.
      SDL_SetWindowFullscreen(window_, 0);
      SDL_SetWindowSize(window_, mode.width, mode.height);
      SDL_SetWindowPosition(window_, SDL_WINDOWPOS_CENTERED_DISPLAY(mode.display_index),
                            SDL_WINDOWPOS_CENTERED_DISPLAY(mode.display_index));
    }
  }

  void CloseDisplay() override {
    if (texture_) SDL_DestroyTexture(texture_);
    texture_ = nullptr;
  }

  void ShowWindow() override {
    if (window_) SDL_ShowWindow(window_);
  }

  void DestroyWindow() override {
    // The texture belongs to the renderer and the renderer to the window, so they go in that
    // order. Nulling the pointers lets a second call, such as the destructor's, do nothing.
    CloseDisplay();
    if (renderer_) SDL_DestroyRenderer(renderer_);
    if (window_) SDL_DestroyWindow(window_);
    renderer_ = nullptr;
    window_ = nullptr;
  }

  void SetCursorVisible(bool visible) override { SDL_ShowCursor(visible ? SDL_ENABLE : SDL_DISABLE); }

  void Present(const uint16_t* pixels, int width, int height) override {
    if (!texture_) return;
    // The pitch is two bytes per pixel, 1600 for a width of 800. The null rectangle updates the
    // whole texture, so pixels must hold as many rows as the texture has.
    SDL_UpdateTexture(texture_, nullptr, pixels, width * 2);
    (void)height;
    // Clears the bars around the letterboxed picture as well, in the black set by CreateWindow.
    SDL_RenderClear(renderer_);
    SDL_RenderCopy(renderer_, texture_, nullptr, nullptr);
    SDL_RenderPresent(renderer_);
  }

  bool PumpEvents() override {
    if (QuitSignalled()) close_ = true;
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
      switch (e.type) {
        case SDL_QUIT: close_ = true; break;
        case SDL_WINDOWEVENT:
          if (e.window.event == SDL_WINDOWEVENT_CLOSE) close_ = true;
          if (e.window.event == SDL_WINDOWEVENT_FOCUS_GAINED) active_ = true;
          if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST) {
            active_ = false;
            keys_.ReleaseAll();  // keys released elsewhere never report back
          }
          break;
        case SDL_KEYDOWN:
        case SDL_KEYUP: {
          const SDL_Scancode sc = e.key.keysym.scancode;
          if (e.key.repeat || sc < 0 || sc >= SDL_NUM_SCANCODES) break;
          const bool down = e.type == SDL_KEYDOWN;
          // A key goes up with the codes it went down with, even if the layout changed meanwhile.
          if (down) held_[sc] = VirtualKeysOf(sc, e.key.keysym.sym);
          const TVirtualKeys v = held_[sc];
          if (!down) held_[sc] = {};
          keys_.SetKey(v.primary, down, SDL_GetTicks64());
          keys_.SetKey(v.secondary, down, SDL_GetTicks64());
          break;
        }
        case SDL_JOYDEVICEADDED: AddJoystick(e.jdevice.which); break;
        case SDL_JOYDEVICEREMOVED: RemoveJoystick(e.jdevice.which); break;
        case SDL_JOYBUTTONDOWN: {
          auto it = sticks_.find(e.jbutton.which);
          if (it != sticks_.end() && e.jbutton.button < 32) {
            ++it->second.presses[e.jbutton.button];
            it->second.last_press_ms[e.jbutton.button] = SDL_GetTicks64();
          }
          break;
        }
        default: break;
      }
    }
    return !close_;
  }

  bool Active() const override { return active_; }
  uint64_t NowMs() override { return SDL_GetTicks64(); }
  // A negative time cast to unsigned would wait for weeks: -1 becomes 4294967295 ms.
  void SleepMs(int ms) override { SDL_Delay(static_cast<Uint32>(ms > 0 ? ms : 0)); }
  // Milliseconds since SDL started, not the time of day; Randomize takes its seed from the host
  // through this call.
  uint32_t ClockSeed() override { return static_cast<uint32_t>(SDL_GetTicks64()); }
  int DisplayCount() override {
    const int n = SDL_GetNumVideoDisplays();
    // At least 1, so index 0 passes OpenDisplay's range check even when SDL cannot count the
    // displays.
    return n > 0 ? n : 1;
  }
  std::string DisplayName(int index) override {
    const char* name = SDL_GetDisplayName(index);
    return name ? name : "Display " + std::to_string(index);
  }
  TKeyState& Keys() override { return keys_; }

  // Joystick n is the n-th one attached (in the order SDL enumerates them).
  TJoystickState Joystick(int id) override {
    // An id out of range, or a stick PumpEvents has not opened yet, returns this default state.
    TJoystickState s;
    if (id < 0 || id >= SDL_NumJoysticks()) return s;
    // id is a position that can shift as devices come and go; the instance id stays with the
    // device.
    const SDL_JoystickID jid = SDL_JoystickGetDeviceInstanceID(id);
    auto it = sticks_.find(jid);
    if (it == sticks_.end()) return s;
    SDL_Joystick* js = it->second.handle;
    s.present = true;
    // Scales the signed 16-bit axis to thousandths: -32768 gives -1000, 16384 gives 500 and 32767
    // gives 999.
    s.x = SDL_JoystickGetAxis(js, 0) * 1000 / 32768;
    s.y = SDL_JoystickGetAxis(js, 1) * 1000 / 32768;
    // A d-pad (hat) steers like the stick.
    if (SDL_JoystickNumHats(js) > 0) {
      const Uint8 hat = SDL_JoystickGetHat(js, 0);
      // Held directions replace the stick's value on that axis; a centred hat leaves it alone.
      if (hat & SDL_HAT_LEFT) s.x = -1000;
      if (hat & SDL_HAT_RIGHT) s.x = 1000;
      if (hat & SDL_HAT_UP) s.y = -1000;
      if (hat & SDL_HAT_DOWN) s.y = 1000;
    }
    // Bit b of the mask stands for button b, and 1u << b is defined only for b below 32.
    const int buttons = std::min(SDL_JoystickNumButtons(js), 32);
    for (int b = 0; b < buttons; ++b)
      if (SDL_JoystickGetButton(js, b)) s.buttons |= 1u << b;
    // Running totals since the stick was opened, so a tap that begins and ends between two polls
    // still shows.
    s.presses = it->second.presses;
    s.last_press_ms = it->second.last_press_ms;
    return s;
  }

  TAudioDevice* Audio() override { return audio_.get(); }

  void ShowError(const std::string& message) override {
    const TErrorBoxScope box;  // a quit signal now ends the program
    if (box.QuitPending()) return;
    SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, "Dravost", WrapMessage(message).c_str(), window_);
  }

 private:
  // Without a display SDL falls back to a driver that draws nowhere, and the game would run unseen.
  // Unless SDL_VIDEODRIVER names a driver, only the drivers that show a window are tried, in SDL's
  // order; when none starts, the program ends saying why.
  static void StartVideo() {
    const char* chosen = SDL_getenv("SDL_VIDEODRIVER");
    if (chosen && *chosen) {
      if (SDL_InitSubSystem(SDL_INIT_VIDEO) == 0) return;
      // Copied before SDL_Quit, which can clear the error text. SDL_Quit is called here because a
      // constructor that throws never reaches ~TSdlHost.
      const std::string error = SDL_GetError();
      SDL_Quit();
      throw std::runtime_error("SDL could not start the video driver " + std::string(chosen) + ": " + error);
    }
    std::string errors;
    for (int i = 0; i < SDL_GetNumVideoDrivers(); ++i) {
      const std::string name = SDL_GetVideoDriver(i);
      if (name == "offscreen" || name == "dummy" || name == "evdev") continue;
      SDL_SetHint(SDL_HINT_VIDEODRIVER, name.c_str());
      if (SDL_InitSubSystem(SDL_INIT_VIDEO) == 0) return;
      errors += (errors.empty() ? "" : "; ") + name + ": " + SDL_GetError();
    }
    SDL_Quit();
    throw std::runtime_error("no display (" + (errors.empty() ? std::string("no video driver") : errors) + ")");
  }

  // GL drivers reserve a great deal of address space, and some crash instead of failing when a
  // limit (ulimit -v) leaves them too little: under such a limit the accelerated renderer is not
  // tried.
  static bool AddressSpaceLimited() {
    struct rlimit limit {};
    return getrlimit(RLIMIT_AS, &limit) == 0 && limit.rlim_cur != RLIM_INFINITY;
  }

  // Presses are tallied from events, while axes, hat and held buttons are read from the handle
  // when asked for.
  struct Stick {
    SDL_Joystick* handle = nullptr;
    std::array<uint32_t, 32> presses{};
    std::array<uint64_t, 32> last_press_ms{};
  };

  // SDL also queues an added event for sticks present at start-up, so those are opened here too,
  // once events are pumped.
  void AddJoystick(int device_index) {
    SDL_Joystick* js = SDL_JoystickOpen(device_index);
    if (js) sticks_[SDL_JoystickInstanceID(js)].handle = js;
  }

  void RemoveJoystick(SDL_JoystickID id) {
    auto it = sticks_.find(id);
    if (it == sticks_.end()) return;
    SDL_JoystickClose(it->second.handle);
    sticks_.erase(it);
  }

  SDL_Window* window_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
  SDL_Texture* texture_ = nullptr;
  bool close_ = false;
  // Starts true, so the game counts as active until a focus-lost event says otherwise.
  bool active_ = true;
  TKeyState keys_;
  std::array<TVirtualKeys, SDL_NUM_SCANCODES> held_{};  // the codes each key went down with
  // Owns the open handles, which RemoveJoystick or the destructor closes.
  std::map<SDL_JoystickID, Stick> sticks_;
  std::unique_ptr<TAudioDevice> audio_;
};

}  // namespace

std::unique_ptr<THost> CreateSdlHost() { return std::make_unique<TSdlHost>(); }

}  // namespace platform
