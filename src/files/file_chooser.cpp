/*
 * Finds the file name for opening or saving. Both ways go through `ask`, which announces the
 * purpose in the status line, prepares the request and hands it to the dialog passed in. The
 * directory of a chosen file is kept for the next request, while a cancelled one leaves it as it
 * was.
 */
#include "files/file_chooser.h"

#include "platform/rt/path.h"
#include "store/strings.h"

namespace zolt {
namespace {

// Titles and patterns are paired from their ends.
std::vector<wl_file_filter> file_filters(const config_facts& config) {
    const auto titles = split_at_semicolon(config.msg_text("files"));
    const auto patterns = split_at_semicolon(config.msg_text("filesext"));
    std::vector<wl_file_filter> filters;
    // With three titles and two patterns, `left` starts at 2 and pairs the second title with the
    // first pattern, then the third with the second; the first title is left out.
    for (std::size_t left = std::min(titles.size(), patterns.size()); left > 0; --left)
        filters.push_back({titles[titles.size() - left], patterns[patterns.size() - left]});
    return filters;
}

struct kind_texts {
    msg_key name;
    msg_key pattern;
};

kind_texts texts_of(document_kind kind) {
    if (kind == document_kind::kb)
        return {"cons_kb", "ext_kb"};
    if (kind == document_kind::log)
        return {"cons_logfile", "ext_log"};
    return {"cons_textfile", "ext_txt"};
}

} // namespace

std::optional<std::string> file_chooser::ask_open_name() {
    const std::string& title = desk_.config.msg_text("open");
    return ask(title, title, [](wl_file_request request) {
        // `front()` needs at least one filter, and `ask` does not run the dialog without one.
        request.pattern = request.filters.front().pattern;
        return wl_open_file_dialog(request);
    });
}

std::optional<std::string> file_chooser::choose_save_name(document_kind kind, save_mode mode,
                                                          const std::string& name, bool untitled) {
    if (mode == save_mode::save && !untitled)
        return name;

    const config_facts& config = desk_.config;
    // An untitled knowledge base is headed as a plain save even under `save_as`; an untitled log
    // or text file is not.
    const bool first_save = mode == save_mode::save || (untitled && kind == document_kind::kb);
    const std::string& title = first_save ? config.msg_text("save") : config.msg_text("save_as");
    const kind_texts texts = texts_of(kind);
    return ask(title, title + config.msg_text(texts.name), [&](wl_file_request request) {
        request.pattern = config.msg_text(texts.pattern);
        return wl_save_file_dialog(request, rt_path_extension(request.pattern));
    });
}

std::optional<std::string> file_chooser::ask(const std::string& title, const std::string& status,
                                             const dialog& run) {
    desk_.status.set_status_left(status);
    const wl_file_request request{title, file_filters(desk_.config), "", mru_dir_};
    // Having no filters counts as a cancelled dialog.
    auto file = request.filters.empty() ? std::nullopt : run(request);
    if (file)
        mru_dir_ = rt_path_directory(*file);
    else
        desk_.status.set_status_left(status + desk_.config.msg_text("cancel"));
    return file;
}

} // namespace zolt
