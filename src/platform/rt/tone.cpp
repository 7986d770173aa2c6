#include "platform/rt/tone.h"

#include "platform/rt/utility.h"

#include <alsa/asoundlib.h>
#include <array>
#include <chrono>
#include <cmath>
#include <numbers>
#include <thread>

namespace zolt {
namespace {

constexpr int sample_rate = 48000;
constexpr int samples_per_hundredth = sample_rate / 100;
constexpr int highest_silent_hertz = 40;
constexpr unsigned latency_microseconds = 100000;
constexpr double amplitude = 8000; // a quarter of the full scale

void ignore_message(const char*, int, const char*, int, const char*, ...) {}

void play(int hundredths, int hertz, const std::string& device) {
    snd_lib_error_set_handler(ignore_message);
    snd_pcm_t* pcm = nullptr;
    // Opened without blocking, or a device that is in use would hold the program up.
    if (snd_pcm_open(&pcm, device.c_str(), SND_PCM_STREAM_PLAYBACK, SND_PCM_NONBLOCK) < 0)
        return;
    const scope_exit close([&] { snd_pcm_close(pcm); });
    if (snd_pcm_nonblock(pcm, 0) < 0 ||
        snd_pcm_set_params(pcm, SND_PCM_FORMAT_S16, SND_PCM_ACCESS_RW_INTERLEAVED, 1, sample_rate,
                           1, latency_microseconds) < 0)
        return;

    const double step = 2 * std::numbers::pi * hertz / sample_rate;
    std::array<std::int16_t, samples_per_hundredth> samples{};
    for (int played = 0; hundredths > 0; --hundredths) {
        for (std::int16_t& sample : samples)
            sample = static_cast<std::int16_t>(amplitude * std::sin(step * played++));
        const snd_pcm_sframes_t written = snd_pcm_writei(pcm, samples.data(), samples.size());
        if (written < 0 && snd_pcm_recover(pcm, static_cast<int>(written), 1) < 0)
            return;
    }
    snd_pcm_drain(pcm);
}

} // namespace

void rt_speaker_tone(int hundredths, int hertz, const std::string& device) {
    const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(10 * hundredths);
    // A tone too high for the sample rate, and for the ear, would come out as a lower one.
    if (hundredths > 0 && hertz > highest_silent_hertz && hertz < sample_rate / 2)
        play(hundredths, hertz, device);
    std::this_thread::sleep_until(end);
}

} // namespace zolt
