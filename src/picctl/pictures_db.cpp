/*
 * Keeps pictures and hotspots in one keyed database, with large bitmaps in files beside it.
 * Pictures are read and written at once, each access going through attempt, while hotspots are
 * edited in memory and saved by comparing them with a second table that mirrors the database. A
 * file and its record cannot change in one transaction, so files are written before it and deleted
 * after it. A directory has to be bound and its database opened before anything can be stored.
 */
#include "picctl/pictures_db.h"

#include "picctl/picture_files.h"
#include "picctl/picture_records.h"
#include "platform/rt/file.h"
#include "platform/rt/path.h"

namespace zolt {
namespace {

// A bitmap of this many bytes or more is kept in a file of its own.
constexpr std::size_t inline_picture_limit = 65534;

// A key that is not stored gives no records. Text that cannot be parsed becomes bad_database,
// whereas an error of the lookup itself keeps its own code, since it happens outside the try
// block.
template <class Record>
std::vector<Record> read_records(const rt_xdb& database, std::string_view chain,
                                 std::string_view key) {
    const std::string text = database.find(chain, key).value_or("");
    std::vector<Record> records;
    try {
        rt_db_load<Record>(text, [&](Record&& record) { records.push_back(std::move(record)); });
    } catch (const rt_error&) {
        throw rt_error(rt_code::bad_database);
    }
    return records;
}

// Takes the key from the name in the record, so the two cannot disagree.
void put_picture(rt_xdb& database, const dbpicture& record) {
    std::string text;
    rt_write_fact(text, record);
    database.put(picchain, picture_key(record.name), text);
}

/// The name of the file in which a stored picture is kept; empty when it has none. So it is for a
/// damaged record, which must not keep the user from replacing or deleting it.
std::string file_of_picture(const rt_xdb& database, std::string_view key) {
    try {
        for (const dbpicture& record : read_records<dbpicture>(database, picchain, key))
            if (const auto* file = std::get_if<picfile>(&record.data))
                return file->name;
    } catch (const rt_error& error) {
        // Other errors pass on, so that a failed read is not mistaken for a picture without a
        // file.
        if (error.code() != rt_code::bad_database)
            throw;
    }
    return {};
}

hotspot_table load_hotspots(const rt_xdb& database) {
    hotspot_table table;
    for (const std::string& key : database.keys(hotchain))
        for (hotspot& spot : read_records<hotspot>(database, hotchain, key))
            table.add_hotspot(std::move(spot));
    return table;
}

} // namespace

pictures_db::pictures_db(knowledge store, std::function<void(std::string_view)> write_message)
    : report_(store.report), write_message_(std::move(write_message)) {}

void pictures_db::set_pictures_dir(std::string_view directory) {
    // Joining with an empty name adds the closing "/". The path is worked out before
    // pictures_shutdown clears directory_, and the same directory given again keeps the open
    // database and its unsaved hotspots.
    std::string absolute = rt_path_join(rt_path_absolute(directory), "");
    if (absolute != directory_) {
        pictures_shutdown();
        directory_ = std::move(absolute);
    }
    std::ignore = check_pictures_db();
}

pictures_db_state pictures_db::check_pictures_db() {
    if (database_)
        return pictures_db_state::open;
    if (directory_.empty() || !rt_file_exists(file()))
        return pictures_db_state::absent;
    try {
        // Held in a local until the hotspots are loaded: if that throws, database_ stays null and
        // both tables stay as they were. The tables start out equal, so nothing counts as changed.
        auto opened = std::make_unique<rt_xdb>(file());
        hotspots_ = stored_hotspots_ = load_hotspots(*opened);
        database_ = std::move(opened);
        return pictures_db_state::open;
    } catch (const rt_error&) {
        report_.display().stop_box(rt_format(
            "Can't open the picture database %. Possible it is of different (16/32 bit) version",
            file()));
        return pictures_db_state::unreadable;
    }
}

bool pictures_db::create_pictures_db() {
    const auto create = [&] {
        // An existing file is left alone, so calling this with a database already there just opens
        // it.
        if (!rt_file_exists(file()))
            rt_xdb::create(file());
    };
    return !directory_.empty() && report_.file_error_retry(file(), create) &&
           check_pictures_db() == pictures_db_state::open;
}

bool pictures_db::pack_pictures_db() {
    if (const auto state = check_pictures_db(); state != pictures_db_state::open)
        return state == pictures_db_state::absent;
    // Hotspots still in memory have to be in the database before it is copied.
    if (!write_back_hotspots())
        return false;
    try {
        // The copy comes first, so if it fails the database has not been packed.
        database_->copy_to("picdba.bak");
        database_->pack();
        return true;
    } catch (const rt_error& error) {
        report_.show_runtime_error(error.code());
        return false;
    }
}

void pictures_db::pictures_shutdown() {
    // Has to come first, since it needs the open database, the directory for naming the file in
    // reports, and the tables.
    write_back_hotspots();
    database_.reset();
    directory_.clear();
    hotspots_ = stored_hotspots_ = {};
}

std::vector<std::string> pictures_db::picture_names() const {
    std::vector<std::string> keys;
    attempt([&](rt_xdb& database) { keys = database.keys(picchain); });
    return keys;
}

bool pictures_db::has_picture(std::string_view name) const {
    bool found = false;
    // Looks for the key without parsing the record, so a damaged picture counts as present and the
    // user can be asked before it is replaced.
    attempt(
        [&](rt_xdb& database) { found = database.find(picchain, picture_key(name)).has_value(); });
    return found;
}

std::optional<shown_picture> pictures_db::picture_for_control(std::string_view name) const {
    const auto record = read_picture(name);
    if (!record)
        return std::nullopt;
    const auto picture = load_picture(*record);
    if (!picture)
        return std::nullopt;
    return shown_picture{*picture, record->extent, record->scale, record->origin};
}

// The new file is complete before the record names it, and the old one goes only when no record
// does: wherever the program is stopped, the picture is either the old one or the new.
bool pictures_db::store_picture(std::string_view name, const shown_picture& shown) {
    if (!database_ || !accepts_name(name))
        return false;

    const wl_picture& picture = shown.picture;
    dbpicture record{std::string(name), picture.kind(), shown.extent, shown.scale, shown.origin};
    std::optional<std::string> new_file;
    // A bitmap of 65533 bytes goes into bitchain and one of 65534 into a file. A metafile goes
    // into bitchain whatever its size.
    if (picture.kind() == wl_picture_kind::bitmap &&
        picture.bytes().size() >= inline_picture_limit) {
        new_file = write_picture_file(name, picture);
        if (!new_file)
            return false;
        record.data = picfile{*new_file};
    }

    const std::string key = picture_key(name);
    std::string old_file;
    const bool stored = attempt([&](rt_xdb& database) {
        database.transaction([&] {
            // Must be read before put_picture overwrites the record that names it.
            old_file = file_of_picture(database, key);
            put_picture(database, record);
            // Removing the inline bytes keeps a picture that moved to a file from leaving its old
            // ones behind.
            if (new_file)
                database.remove(bitchain, key);
            else
                database.put(bitchain, key, picture.bytes());
        });
    });
    // Whichever file no record names now is deleted: the old one after success, the new one after
    // failure. They cannot be the same, because write_picture_file avoids every name in use. An
    // empty name deletes nothing, as it lacks the bitmap extension.
    delete_picture_file(stored ? old_file : new_file.value_or(""));
    return stored;
}

bool pictures_db::save_picture_attributes(std::string_view old_name, std::string_view new_name,
                                          picture_scale scale, pnt origin) {
    if (!accepts_name(new_name))
        return false;
    auto record = read_picture(old_name);
    if (!record)
        return false;

    // Another key means a copy: the bytes are loaded and stored afresh, so that it gets a file of
    // its own if it is large. The original stays, and its hotspots are not copied.
    if (picture_key(new_name) != picture_key(old_name)) {
        const auto picture = load_picture(*record);
        return picture && store_picture(new_name, {*picture, record->extent, scale, origin});
    }
    if (record->scale == scale && record->origin == origin)
        return true;
    record->name = new_name;
    record->scale = scale;
    record->origin = origin;
    return attempt([&](rt_xdb& database) { put_picture(database, *record); });
}

bool pictures_db::delete_picture(std::string_view name) {
    const std::string key = picture_key(name);
    std::string old_file;
    const bool deleted = attempt([&](rt_xdb& database) {
        database.transaction([&] {
            old_file = file_of_picture(database, key);
            for (const std::string_view chain : {picchain, bitchain, hotchain})
                database.remove(chain, key);
        });
    });
    if (deleted) {
        // Both tables drop the hotspots. If only one did, differences would report the key and the
        // next write would put it back into hotchain.
        hotspots_.delete_picture_hotspots(key);
        stored_hotspots_.delete_picture_hotspots(key);
        delete_picture_file(old_file);
    }
    return deleted;
}

bool pictures_db::write_back_hotspots() {
    const std::vector<std::string> changed = hotspots_.differences(stored_hotspots_);
    // All changed keys are written in one transaction. The mirror is updated only after it, so a
    // failure leaves the differences to be found again.
    return changed.empty() || attempt([&](rt_xdb& database) {
               database.transaction([&] {
                   for (const std::string& key : changed)
                       database.put(hotchain, key, rt_db_save(hotspots_.each_hotspot(key)));
               });
               stored_hotspots_ = hotspots_;
           });
}

// Names no particular directory while none is bound, so check_pictures_db and create_pictures_db
// test directory_ first.
std::string pictures_db::file() const {
    return rt_path_join(directory_, "pictures.dba");
}

// Gives false without a report when no database is open. A retry runs the operation again, so it
// has to bear repeating: the callers here assign their results or insert them into a set, where
// appending to a list would give duplicates.
bool pictures_db::attempt(const std::function<void(rt_xdb&)>& operation) const {
    return database_ && report_.file_error_retry(file(), [&] { operation(*database_); });
}

bool pictures_db::accepts_name(std::string_view name) const {
    const bool named = !picture_key(name).empty();
    if (!named)
        report_.display().stop_box("The picture must has a name.");
    return named;
}

std::optional<dbpicture> pictures_db::read_picture(std::string_view name) const {
    std::vector<dbpicture> records;
    attempt([&](rt_xdb& database) {
        records = read_records<dbpicture>(database, picchain, picture_key(name));
    });
    // A missing picture and a failed read both end here with no records, but only the failure has
    // been reported. Of several records the first counts.
    return records.empty() ? std::nullopt : std::optional(std::move(records.front()));
}

std::optional<wl_picture> pictures_db::load_picture(const dbpicture& record) const {
    if (const auto* own = std::get_if<picfile>(&record.data)) {
        // For a picture in a file the kind comes from the file's extension and not from the
        // record.
        if (const auto path = stored_picture_file(directory_, own->name))
            return load_picture_file(report_, *path);
        report_.show_file_error(file(), rt_code::bad_database);
        return std::nullopt;
    }
    std::optional<wl_picture> picture;
    attempt([&](rt_xdb& database) {
        picture = wl_picture::decode(
            record.kind, database.find(bitchain, picture_key(record.name)).value_or(""));
        // Thrown inside the operation, so that bad bytes are reported in the same way as a
        // database error.
        if (!picture)
            throw rt_error(rt_code::bad_picture);
    });
    return picture;
}

std::optional<std::string> pictures_db::write_picture_file(std::string_view name,
                                                           const wl_picture& picture) const {
    std::set<std::string> reserved;
    const auto list_files = [&](rt_xdb& database) {
        // Inline pictures add an empty name, which does no harm because a generated name ends in
        // ".BMP".
        for (const std::string& key : database.keys(picchain))
            reserved.insert(file_of_picture(database, key));
    };
    // Without the full list a new file could take the name of one that a record still refers to,
    // so nothing is written.
    if (!attempt(list_files))
        return std::nullopt;

    const std::string path = unique_picture_file(directory_, name, reserved);
    const bool written = report_.file_error_retry(path, [&] {
        try {
            rt_write_bytes(path, picture.bytes());
        } catch (const rt_error& error) {
            // Adds a line for each failed try, then passes the error on to file_error_retry.
            if (write_message_)
                write_message_(rt_format("Error %\n", static_cast<int>(error.code())));
            throw;
        }
    });
    // Only the name is kept, so the record stays valid when the whole directory is moved.
    return written ? std::optional(rt_path_name(path)) : std::nullopt;
}

// A file whose name differs in letter case may be the user's own, such as the one imported.
void pictures_db::delete_picture_file(std::string_view file_name) const {
    const auto path = stored_picture_file(directory_, file_name);
    // The path has the spelling on disk, so a record that says "MAP.BMP" does not delete a file
    // called "map.bmp".
    if (path && rt_path_name(*path) == file_name)
        rt_file_delete(*path);
}

} // namespace zolt
