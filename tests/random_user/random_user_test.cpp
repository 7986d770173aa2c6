// ZOLT_RANDOM_STEPS and ZOLT_RANDOM_SEED give a longer or another run; with ZOLT_RANDOM_TRACE set,
// each step is printed.

#include "random_user/random_user.h"

#include "shell/program_test.h"
#include "support/test_pictures.h"

namespace zolt {
namespace {

unsigned setting(const char* name, unsigned otherwise) {
    const char* text = std::getenv(name);
    return text ? static_cast<unsigned>(std::stoul(text)) : otherwise;
}

struct random_user_test : test::program_test {
    void lay_out_files() {
        namespace fs = std::filesystem;
        fs::copy(test::source_path("examples"), dir.path(""),
                 fs::copy_options::recursive | fs::copy_options::overwrite_existing);
        dir.write("a.bmp", test::make_bitmap({160, 160}));
        dir.write("b.wmf",
                  test::metafile_builder({0, 0, 90, 60}).ellipse({5, 5, 80, 50}).placeable());
        // The Insert menu must offer no action that starts a program or writes a file.
        dir.write("daruzar.edi", "txt1(\"actlist\",\"advice '';exit;stop\")\n" +
                                     std::string(config_facts::default_text()));
    }

    /// Ready to consult, since by chance alone the user would seldom get that far.
    void start_afresh(test::random_user& chance) {
        user.cancel_modal_dialogs();
        stop();
        lay_out_files();
        std::string file;
        while (!file.ends_with(".kb"))
            file = chance.some_file();
        start(file);
    }
};

TEST_F(random_user_test, meets_no_fault_of_the_program) {
    constexpr unsigned steps_in_one_run = 400;
    const unsigned steps = setting("ZOLT_RANDOM_STEPS", 2000);
    const bool tracing = std::getenv("ZOLT_RANDOM_TRACE") != nullptr;
    test::random_user chance(user, dir.path(""), setting("ZOLT_RANDOM_SEED", 1));

    for (unsigned step = 0; step < steps; ++step) {
        if (step % steps_in_one_run == 0 || wl_task_window() == wl_window::none)
            start_afresh(chance);
        const std::string done = chance.step();
        const std::string shown = user.dialog();
        if (tracing)
            std::cerr << step << ' ' << done << " -> " << rt_substr(shown, 0, 70) << '\n';

        // What an exception that reached the event boundary looks like.
        for (const char* fault : {"ZOLT: A window was used", "ZOLT: std::", "ZOLT: bad ",
                                  "ZOLT: vector::", "ZOLT: basic_string", "ZOLT: Missing symbol"})
            ASSERT_FALSE(shown.starts_with(fault))
                << "step " << step << ", " << done << ": " << shown;
    }
    user.cancel_modal_dialogs();
}

} // namespace
} // namespace zolt
