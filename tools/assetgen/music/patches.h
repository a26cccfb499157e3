// The instrument presets the tunes start from; a tune adjusts fields of a copy for its own colour.
#pragma once

#include "instrument.h"

namespace assetgen::music::patches {

Patch SawLead();     // bright detuned saw with vibrato, for melodies
Patch SquareLead();  // hollow pulse-width-modulated square, for melodies and counter lines
Patch Pluck();       // short filtered pulse, for arpeggios
Patch AcidBass();    // resonant saw with a snappy filter
Patch RoundBass();   // warm square with a sub octave
Patch SuperPad();    // slow, wide chord bed of many saws
Patch Strings();     // gentler pad with vibrato
Patch EPiano();      // two-operator FM electric piano
Patch Bell();        // bright FM bell
Patch Guitar();      // overdriven saws for power chords

}  // namespace assetgen::music::patches
