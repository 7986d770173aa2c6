#pragma once

#include "picctl/picture_control.h"

namespace zolt {

/// What the three pages of the Pictures Database dialog work on.
struct page_parts : knowledge {
    pictures_db& pictures;
    const tp_valuedlg& dialog;
    picture_control& view;
};

} // namespace zolt
