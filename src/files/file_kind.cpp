/*
 * Compares the upper-cased extension with its dot included, so "rules.vbt" gives ".VBT" and is
 * kb_text, while a name without an extension is text.
 */
#include "files/file_kind.h"

#include "platform/rt/path.h"
#include "platform/rt/text.h"

namespace zolt {

file_kind kind_of_file(std::string_view path) {
    const std::string extension = rt_upper(rt_path_extension(path));
    if (extension == ".KB" || extension == ".VB")
        return file_kind::kb_facts;
    if (extension == ".KBT" || extension == ".VBT")
        return file_kind::kb_text;
    return extension == ".LOG" ? file_kind::log : file_kind::text;
}

} // namespace zolt
