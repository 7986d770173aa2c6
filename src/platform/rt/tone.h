#pragma once

#include <string>

namespace zolt {

/// Plays a tone on an ALSA device and returns when it has ended. Without the device, or at 40 Hz or
/// less, the same time passes in silence.
void rt_speaker_tone(int hundredths, int hertz, const std::string& device = "default");

} // namespace zolt
