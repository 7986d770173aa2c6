#pragma once

namespace zolt {

/// The dialogs of resources/dialogs, by the numbers in which their file names end.
enum class dialog_id {
    pictures_db = 130,
    title_text = 135,
    boolean_question_picture = 137,
    typed_question_picture = 148,
    list_question_picture = 156,
    picture = 164,
    new_section = 165,
    value_list = 169,
    new_parameter = 172,
    advice_pictures = 178,
    advice = 183,
    info = 188,
    typed_question = 191,
    boolean_question = 192,
    list_question = 193,
    copy_log_text = 194,
    one_of_two = 197,
    dialog_parts = 201,
    new_document = 207,
    yes_no_cancel = 212,
    yes_no = 218,
    display = 219,
    about = 221,
    pick_from_list = 223,
    find_and_replace = 400,
};

} // namespace zolt
