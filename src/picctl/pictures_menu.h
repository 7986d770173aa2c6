#pragma once

#include "picctl/pictures_db.h"

namespace zolt {

/// The two commands of the Pictures menu.
class pictures_menu {
public:
    pictures_menu(knowledge store, pictures_db& pictures) : store_(store), pictures_(pictures) {}

    /// Runs the Pictures Database dialog, after offering to create a database where there is none.
    void edit_pictures();

    void pack_pictures() const;

private:
    bool database_ready() const;

    knowledge store_;
    pictures_db& pictures_;

    /// Where the last import came from; empty, for the current directory, before the first.
    std::string import_dir_;
};

} // namespace zolt
