/* The single-pixel exports. */
#include "pixel_rules.h"
#include "tintmill.h"

/* Bit 15 is masked off, so 0x7FFF and 0xFFFF both give 0xF8F8F8. */
TM_API uint32_t TM_CALL tm_Conv15to24(uint32_t pixel) { return rule_15to24(pixel); }
TM_API uint32_t TM_CALL tm_Conv16to24(uint32_t pixel) { return rule_16to24(pixel); }
/* The opaque alpha sets bit 15, so black gives 0x8000. */
TM_API uint32_t TM_CALL tm_Conv24to15(uint32_t pixel) { return rule_24to15(pixel); }
TM_API uint32_t TM_CALL tm_Conv24to16(uint32_t pixel) { return rule_24to16(pixel); }
TM_API uint32_t TM_CALL tm_Conv12to24(uint32_t pixel) { return rule_12to24(pixel); }
TM_API uint32_t TM_CALL tm_Conv24to12(uint32_t pixel) { return rule_24to12(pixel); }
TM_API uint32_t TM_CALL tm_Conv8to24(uint32_t pixel) { return rule_8to24(pixel); }
TM_API uint32_t TM_CALL tm_Conv24to8(uint32_t pixel) { return rule_24to8(pixel); }
TM_API uint32_t TM_CALL tm_Conv24to24(uint32_t pixel) { return rule_24to24(pixel); }
/* The weights 5 and 11 add up to 16, so white stays 255; red is ignored, and 0xFF0000 gives 0. */
TM_API uint32_t TM_CALL tm_Conv24toGray(uint32_t pixel) { return rule_24toGray(pixel); }

/* Alpha shrinks to the top bit of its low byte: 127 clears bit 15, 128 sets it. */
TM_API uint32_t TM_CALL tm_Alpha24to15(uint32_t pixel, uint32_t alpha) {
  return rule_alpha24to15(pixel, alpha);
}

TM_API uint32_t TM_CALL tm_Alpha24to12(uint32_t pixel, uint32_t alpha) {
  return rule_alpha24to12(pixel, alpha);
}

/* The result takes 16 bits: white with alpha 0x80 gives 0x80FF. */
TM_API uint32_t TM_CALL tm_Alpha24to8(uint32_t pixel, uint32_t alpha) {
  return rule_alpha24to8(pixel, alpha);
}

TM_API uint32_t TM_CALL tm_Alpha24to24(uint32_t pixel, uint32_t alpha) {
  return rule_alpha24to24(pixel, alpha);
}
