/* A program that uses the installed library as any caller would: through its header, linked by
 * its SONAME. Exits 0 when a pixel and a row convert as they must. */
#include <stdio.h>
#include <tintmill.h>

int main(void) {
  const uint16_t row565[3] = {0xFFFF, 0xC408, 0x0000};
  uint32_t row32[3] = {0};
  tm_Line16to24(row565, row32, 3);
  const uint32_t pixel = tm_Conv24to16(0x00C08040);
  if (pixel != 0xC408 || row32[0] != 0x00F8FCF8 || row32[1] != 0x00C08040 || row32[2] != 0) {
    printf("wrong: %#x %#x %#x %#x\n", (unsigned)pixel, (unsigned)row32[0], (unsigned)row32[1],
           (unsigned)row32[2]);
    return 1;
  }
  puts("tintmill ok");
  return 0;
}
