/*
 * Tries the process and tone helpers on real programs, files and time. The scratch directory is
 * also the current one, so relative names end up in it and its entries show what was made.
 */
#include "platform/rt/path.h"
#include "platform/rt/process.h"
#include "platform/rt/tone.h"
#include "support/scratch_directory.h"

#include <chrono>
#include <cstring>
#include <gtest/gtest.h>
#include <thread>

namespace zolt::test {
namespace {

using namespace std::chrono_literals;

TEST(process, starts_a_program_without_a_shell) {
    const scratch_directory directory;
    EXPECT_FALSE(rt_start_program(rt_command_words("  touch \"a b\" $HOME;\tlast ")));
    // The program runs on its own, so this waits up to 6000 times 10 ms. `last` is the final
    // argument, so the other files exist by then.
    for (int waited = 0; waited < 6000 && !rt_file_exists("last"); ++waited)
        std::this_thread::sleep_for(10ms);
    EXPECT_EQ(directory.entries(), (std::vector<std::string>{"$HOME;", "a b", "last"}));

    EXPECT_EQ(rt_start_program({"./missing"}), std::errc::no_such_file_or_directory);
    EXPECT_EQ(rt_start_program({"./last"}), std::errc::permission_denied);
}

TEST(tone, has_its_pitch_and_length) {
    const scratch_directory directory;
    rt_speaker_tone(10, 440, "file:FILE=tone.raw,FORMAT=raw");
    const std::string bytes = directory.read("tone.raw");
    std::vector<std::int16_t> samples(bytes.size() / 2);
    std::memcpy(samples.data(), bytes.data(), samples.size() * 2);

    // Each wave rises through zero once. A length of 10 means 100 ms, and 440 Hz for that long
    // gives 44 waves.
    int waves = 0;
    for (std::size_t i = 1; i < samples.size(); ++i)
        waves += samples[i - 1] <= 0 && samples[i] > 0;
    EXPECT_EQ(waves, 44);

    rt_speaker_tone(1, 40, "file:FILE=low.raw,FORMAT=raw");
    EXPECT_FALSE(rt_file_exists("low.raw"));
}

TEST(tone, takes_its_time_without_a_device) {
    const auto start = std::chrono::steady_clock::now();
    rt_speaker_tone(5, 440, "no such device");
    EXPECT_GE(std::chrono::steady_clock::now() - start, 50ms);
}

} // namespace
} // namespace zolt::test
