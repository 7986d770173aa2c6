/*
 * Deletes a parameter, a section or the title in the same steps: ask, remove, report, refresh the
 * listings, close the editor. The two entry points for named objects look up the declared name
 * first, and all of them end in `remove`, which alone changes the knowledge base.
 */
#include "editor/delete_commands.h"

#include "dialogs/boxes.h"
#include "editor/declared_name.h"

namespace zolt {
namespace {

struct delete_texts {
    msg_key kind;
    msg_key question;
    msg_key undefined;
};
constexpr delete_texts parameter_texts{"cons_parm", "delparam", "chck_pnotdef"};
constexpr delete_texts section_texts{"cons_sect", "delsect", "chck_sectudef"};

} // namespace

void delete_commands::choose_and_delete(object_kind kind) {
    if (const auto name = desk_.choose.choose_object(kind, choice_for::other))
        delete_object(kind, *name);
}

void delete_commands::delete_object(object_kind kind, std::string_view name) {
    const config_facts& config = desk_.config;
    // Only a parameter or a section belongs here. For a title `declared_name` gives nothing, and
    // the parameter texts would report it as undefined.
    const delete_texts& texts = kind == object_kind::section ? section_texts : parameter_texts;
    const auto declared = declared_name(desk_.kb, kind, name);
    if (!declared) {
        desk_.status.set_status_left(rt_format("% %", config.msg_text(texts.undefined), name));
        return;
    }

    const std::string question = config.msg_format(texts.question, *declared);
    // Shown in passing, as is the cancellation below, so a refusal leaves the remembered status
    // text untouched.
    status_line::show_in_passing(question);
    if (ask_yes_no(config, question))
        remove(kind, *declared, rt_format("% %", config.msg_text(texts.kind), *declared));
    else
        status_line::show_in_passing(
            rt_fill("%%", {config.msg_format(texts.question, ""), config.msg_text("cancel")}));
}

void delete_commands::delete_title() {
    const config_facts& config = desk_.config;
    const std::string& title = config.msg_text("cons_title");
    if (ask_yes_no(config, rt_format("% %", config.msg_text("pic_delete"), title)))
        remove(object_kind::title, "", title);
    else
        desk_.status.status_cancelled();
}

void delete_commands::remove(object_kind kind, const kb_name& name, std::string_view description) {
    // If nothing was removed, the knowledge base is not marked as modified, and neither the status
    // line nor the listings nor an open editor is touched.
    if (!desk_.kb.remove(kind, name))
        return;
    desk_.kb.kb_modified = true;
    desk_.status.set_status_left(rt_format("% %", description, desk_.config.msg_text("deleted")));
    object_deleted_(kind);
    // Last, because an editor with changes offers an Update, which stores the object again.
    editors_.close_object_editor(kind, name);
}

} // namespace zolt
