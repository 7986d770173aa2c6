/*
 * Puts one question of a consultation on the screen and turns what the user does into requests.
 * The kind of question selects a family of controls, and whether there is a picture selects one of
 * that family's two dialogs. Button presses pass through `request_of` to the handler given by the
 * caller, which can then read the answer with the function that fits the kind. The place of the
 * dialog is taken from a shared position object and given back at the end.
 */
#include "shell/question_dialog.h"

#include "dialogs/dialog_id.h"

#include <array>

namespace zolt {
namespace {

// The numbers of the controls in the question dialogs, grouped by kind of question. They must
// agree with the dialogs' layouts.
enum class control {
    zoom = 134,

    boolean_question = 138,
    yes = 141,
    no = 142,
    boolean_explain = 144,
    boolean_why = 145,

    typed_question = 149,
    answer = 150,
    typed_explain = 152,
    typed_why = 153,

    options = 157,
    list_question = 158,
    list_explain = 160,
    list_why = 161,
};

/// The two dialogs of one kind of question, and the controls that every kind has.
struct family {
    dialog_id plain;
    dialog_id with_picture;
    control text;
    control first_focus;
    control explain;
    control why;
};

const family& family_of(const question& asked) {
    using enum control;
    // The kind of the question is the index, so the rows must follow the order of the values of
    // `question_kind`. A kind outside the table makes `at` throw.
    static constexpr std::array<family, question_kinds> by_kind{{
        {dialog_id::boolean_question, dialog_id::boolean_question_picture, boolean_question, yes,
         boolean_explain, boolean_why},
        {dialog_id::list_question, dialog_id::list_question_picture, list_question, options,
         list_explain, list_why},
        {dialog_id::typed_question, dialog_id::typed_question_picture, typed_question, answer,
         typed_explain, typed_why},
    }};
    return by_kind.at(static_cast<std::size_t>(asked.kind));
}

} // namespace

// The parameter `asked` is empty after the move, so everything from there on reads `asked_`, which
// must be initialised before `dialog_`.
question_dialog::question_dialog(question asked, const kb_facts& kb, pictures_db& pictures,
                                 dialog_position& position, request_handler on_request)
    : asked_(std::move(asked)), kb_(kb), position_(position),
      dialog_(asked_.picture.empty() ? family_of(asked_).plain : family_of(asked_).with_picture) {
    dialog_.set_text(family_of(asked_).text, asked_.text);
    if (asked_.kind == question_kind::listbox) {
        wl_listbox_set_items(dialog_.control(control::options), asked_.options);
        // With the first item chosen from the start, OK gives an answer even if the user never
        // touches the list.
        wl_listbox_select(dialog_.control(control::options), 0);
    }
    if (!asked_.picture.empty()) {
        picture_.emplace(dialog_, pictures);
        picture_->show_dialog_picture(asked_.picture);
        picture_->show_hotspots([this](const hotspot& clicked) { select_option_of(clicked); });
    }

    position_.place_dialog(dialog_);
    // The handler holds `this` and a reference to `pictures`, so both must last as long as the
    // dialog can send events. Zoom is dealt with here and never reaches the caller.
    dialog_.open([this, &pictures, on_request = std::move(on_request)](const wl_event& event) {
        const auto* notice = std::get_if<e_control>(&event);
        if (notice && notice->control == control::zoom)
            show_picture_dialog(pictures, asked_.picture);
        else if (const auto wanted = notice ? request_of(*notice) : std::nullopt)
            on_request(*wanted);
        return notice != nullptr;
    });
    wl_focus_window(dialog_.control(family_of(asked_).first_focus));
}

question_dialog::~question_dialog() {
    // Once the window has gone its position can no longer be asked for, and the remembered one
    // stays as it was.
    if (wl_window_exists(dialog_.window()))
        position_.remember_dialog_position(dialog_);
}

// With neither button checked the answer is unknown.
truth question_dialog::checked_truth() const {
    if (wl_is_checked(dialog_.control(control::yes)))
        return truth::true_;
    return wl_is_checked(dialog_.control(control::no)) ? truth::false_ : truth::unknown;
}

std::optional<std::size_t> question_dialog::selected_option() const {
    return wl_listbox_selected_index(dialog_.control(control::options));
}

std::string question_dialog::typed_text() const {
    return dialog_.text(control::answer);
}

// The parameter may have been edited since the list was filled, so the item is found by its text.
void question_dialog::select_option_of(const hotspot& clicked) const {
    const vars* parameter = kb_.parameters.find(asked_.parameter);
    // Null when the parameter has been deleted or is no longer a category; the click is then
    // ignored, as is one bound to another parameter.
    const auto* category = parameter ? std::get_if<def::category>(&parameter->definition) : nullptr;
    if (!category || clicked.binding.parameter != asked_.parameter)
        return;
    const std::vector<std::string>& items = asked_.options;
    for (const option& candidate : category->options) {
        const auto item = std::ranges::find(items, candidate.text);
        // A hotspot knows an option by name, while the list shows texts. If option "r" has the
        // text "red" and "red" is the third item, a click bound to "r" selects index 2. If the
        // text has been changed since, no item matches and the selection stays.
        if (candidate.name == clicked.binding.option && item != items.end()) {
            wl_listbox_select(dialog_.control(control::options),
                              static_cast<std::size_t>(item - items.begin()));
            return;
        }
    }
}

std::optional<question_dialog::request> question_dialog::request_of(const e_control& event) const {
    // An activated notice counts as OK whichever control sent it, so it is tested before the
    // buttons.
    if (event.control == dialog_button::ok || event.notice == wl_notice::activated)
        return request::answer;
    if (event.control == dialog_button::cancel)
        return request::stop;
    if (event.control == family_of(asked_).explain)
        return request::explain;
    if (event.control == family_of(asked_).why)
        return request::why;
    // Other notices, such as a mere change of selection, make no request.
    return std::nullopt;
}

} // namespace zolt
