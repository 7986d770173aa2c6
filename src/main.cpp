/*
 * Rejoins the arguments after the program's name with single blanks, hands them to the
 * application, and runs it while both objects live.
 */
#include "platform/wl/task_window.h"
#include "shell/application.h"

#include <span>

int main(int argc, char** argv) {
    const zolt::wl_application toolkit(argc, argv, "vaziz");

    std::string cmdline;
    for (const char* argument : std::span(argv, argc).subspan(1))
        cmdline.append(cmdline.empty() ? "" : " ").append(argument);

    const zolt::application program(zolt::split_command_line(cmdline));
    zolt::wl_run_application();
}
