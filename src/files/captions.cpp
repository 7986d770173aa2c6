/*
 * Words a window caption and a status message from configured texts and the name part of a file's
 * path.
 */
#include "files/captions.h"

#include "store/strings.h"

namespace zolt {
namespace {

// The kind left for the end, `kb`, joins its text and the name by a dash, the other two by a
// blank.
std::string caption_text(const config_facts& config, document_kind kind, std::string_view name) {
    if (kind == document_kind::textfile)
        return rt_format("% %", config.msg_text("cons_textfile"), name);
    if (kind == document_kind::log)
        return rt_format("% %", config.msg_text("cons_logfile"), name);
    return rt_format("% - %", config.msg_text("headtitle"), name);
}

} // namespace

void caption_and_status(workspace& desk, document_kind kind, wl_window window, msg_key status,
                        std::string_view file) {
    const std::string name = file_name_part(file);
    wl_put_window_text(window, caption_text(desk.config, kind, name));
    desk.status.set_status_left(rt_format("% %", desk.config.msg_text(status), name));
}

} // namespace zolt
