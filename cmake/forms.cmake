# Compiles the Qt Designer files and the icons of resources/ into the window layer.
#
# The name of a dialog's file ends in the dialog's number, and "embedded/dialog_forms.h" lists them.

set(resources ${PROJECT_SOURCE_DIR}/resources)
file(GLOB dialogs CONFIGURE_DEPENDS ${resources}/dialogs/*.ui)

set(includes "")
set(rows "")
foreach(form IN LISTS dialogs ITEMS ${resources}/task_window.ui)
    cmake_path(GET form STEM name)
    set(header ${ZOLT_GENERATED}/embedded/ui_${name}.h)
    add_custom_command(OUTPUT ${header} COMMAND Qt6::uic --no-autoconnection ${form} -o ${header}
                       DEPENDS ${form} VERBATIM)
    target_sources(zolt_wl PRIVATE ${header})
    if(name MATCHES "_([0-9]+)$")
        string(APPEND includes "#include \"embedded/ui_${name}.h\"\n")
        string(APPEND rows "{${CMAKE_MATCH_1}, [](QDialog* dialog) { Ui::${name}().setupUi(dialog); }},\n")
    endif()
endforeach()

file(CONFIGURE OUTPUT ${ZOLT_GENERATED}/embedded/dialog_forms.h @ONLY CONTENT [[
#pragma once
@includes@
namespace zolt::embedded {
struct dialog_form {
    int number;
    void (*set_up)(QDialog*);
};
inline constexpr dialog_form dialog_forms[] = {
@rows@};
}
]])

file(GLOB icons CONFIGURE_DEPENDS ${resources}/icons/*.svg)
qt6_add_resources(zolt_wl icons PREFIX / BASE ${resources} FILES ${icons})
