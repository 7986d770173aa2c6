#pragma once

#include "picctl/hotspot_table.h"
#include "platform/rt/xdb.h"
#include "store/knowledge.h"

namespace zolt {

struct dbpicture;

enum class pictures_db_state {
    open,
    /// The directory has none yet; the user may be asked whether to create it.
    absent,
    /// The file is there and cannot be opened, which has been reported.
    unreadable,
};

/// The pictures of the knowledge base and their hotspots, kept in "pictures.dba" in its directory.
///
/// Errors are reported here, so a caller that is told of a failure only has to stop. A picture is
/// given by any name that has its `picture_key`. With no database open there are no pictures.
class pictures_db {
public:
    /// `write_message` adds a line to the message window.
    explicit pictures_db(knowledge store, std::function<void(std::string_view)> write_message = {});

    /// Leaves the directory bound before, and opens the database of this one if it has any. An
    /// empty or relative directory is taken from the current one.
    void set_pictures_dir(std::string_view directory);

    /// Tries once more to open a database that is not open.
    [[nodiscard]] pictures_db_state check_pictures_db();
    [[nodiscard]] bool create_pictures_db();

    /// Leaves a packed copy, "picdba.bak", in the current directory. Succeeds when there is no
    /// database to pack.
    [[nodiscard]] bool pack_pictures_db();

    /// Writes the hotspots back and closes the database.
    void pictures_shutdown();

    /// The keys, sorted.
    std::vector<std::string> picture_names() const;
    bool has_picture(std::string_view name) const;

    /// Reads and decodes the picture, so keep what it gives. A name that is not stored fails
    /// without a report.
    [[nodiscard]] std::optional<shown_picture> picture_for_control(std::string_view name) const;

    /// Takes the place of a picture that has the key, whose hotspots stay: ask the user first.
    [[nodiscard]] bool store_picture(std::string_view name, const shown_picture& shown);

    /// Gives a stored picture another scale and origin. Under a name with another key it is a copy
    /// that gets them, which is stored as by `store_picture`.
    [[nodiscard]] bool save_picture_attributes(std::string_view old_name, std::string_view new_name,
                                               picture_scale scale, pnt origin);

    /// With its hotspots, and its file if it has one.
    [[nodiscard]] bool delete_picture(std::string_view name);

    /// Changes to the table reach the file with `write_back_hotspots`.
    hotspot_table& hotspots() { return hotspots_; }
    const hotspot_table& hotspots() const { return hotspots_; }

    /// Writes nothing when nothing has changed. After a failure the changes wait for the next call.
    bool write_back_hotspots();

private:
    std::string file() const;

    /// Runs an operation on the database if one is open, and reports its error.
    bool attempt(const std::function<void(rt_xdb&)>& operation) const;

    bool accepts_name(std::string_view name) const;
    std::optional<dbpicture> read_picture(std::string_view name) const;
    std::optional<wl_picture> load_picture(const dbpicture& record) const;
    std::optional<std::string> write_picture_file(std::string_view name,
                                                  const wl_picture& picture) const;
    void delete_picture_file(std::string_view file_name) const;

    const reports& report_;
    std::function<void(std::string_view)> write_message_;

    /// Absolute, with its closing "/"; empty while none is bound.
    std::string directory_;
    std::unique_ptr<rt_xdb> database_;

    hotspot_table hotspots_;
    hotspot_table stored_hotspots_;
};

} // namespace zolt
