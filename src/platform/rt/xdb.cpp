#include "platform/rt/xdb.h"

#include "platform/rt/error.h"
#include "platform/rt/file.h"
#include "platform/rt/path.h"

#include <sqlite3.h>

#include <cstdint>
#include <string>

namespace zolt {
namespace {

// The number is "ZOLT" in ASCII. It tells our files from other programs' databases.
constexpr std::string_view application_id = "1515146324";

// Long enough for another running copy of the program to finish a change.
constexpr int busy_milliseconds = 2000;

// Room in the address space, not memory: only the pages read are ever loaded.
constexpr std::int64_t mapped_bytes = std::int64_t{1} << 30;

void check(int result) {
    switch (result) {
    case SQLITE_OK:
    case SQLITE_ROW:
    case SQLITE_DONE:
        return;
    case SQLITE_BUSY:
    case SQLITE_LOCKED:
        throw rt_error(rt_code::file_busy);
    case SQLITE_CANTOPEN:
    case SQLITE_PERM:
    case SQLITE_READONLY:
        throw rt_error(rt_code::access_denied);
    case SQLITE_FULL:
        throw rt_error(rt_code::disk_full);
    case SQLITE_IOERR:
        throw rt_error(rt_code::database_fault);
    case SQLITE_NOMEM:
    case SQLITE_TOOBIG:
        throw rt_error(rt_code::out_of_memory);
    default:
        throw rt_error(rt_code::bad_database);
    }
}

/// Runs one statement with its parameters bound as texts, and gives the first column of each row.
std::vector<std::string> run(sqlite3* connection, const std::string& sql,
                             std::initializer_list<std::string_view> parameters = {}) {
    sqlite3_stmt* statement = nullptr;
    check(sqlite3_prepare_v2(connection, sql.c_str(), -1, &statement, nullptr));
    const std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)> owner(statement, sqlite3_finalize);

    int number = 0;
    for (const std::string_view text : parameters)
        check(sqlite3_bind_text64(statement, ++number, text.empty() ? "" : text.data(), text.size(),
                                  SQLITE_STATIC, SQLITE_UTF8));

    std::vector<std::string> rows;
    int result = SQLITE_OK;
    while ((result = sqlite3_step(statement)) == SQLITE_ROW) {
        const auto* bytes = static_cast<const char*>(sqlite3_column_blob(statement, 0));
        rows.emplace_back(bytes, bytes + sqlite3_column_bytes(statement, 0));
    }
    check(result);
    return rows;
}

std::shared_ptr<sqlite3> connect(const std::string& path) {
    // SQLite takes a relative name that begins with "file:" for an address with options.
    sqlite3* opened = nullptr;
    const int result =
        sqlite3_open_v2(rt_path_absolute(path).c_str(), &opened, SQLITE_OPEN_READWRITE, nullptr);
    std::shared_ptr<sqlite3> connection(opened, sqlite3_close);
    check(result);
    sqlite3_busy_timeout(opened, busy_milliseconds);

    // A file from elsewhere must not bring statements of its own to run.
    for (const int option : {SQLITE_DBCONFIG_ENABLE_TRIGGER, SQLITE_DBCONFIG_ENABLE_VIEW,
                             SQLITE_DBCONFIG_TRUSTED_SCHEMA})
        check(sqlite3_db_config(opened, option, 0, nullptr));
    // Read through a mapping, a record costs the same in a large file as in a small one. Read
    // through SQLite's own cache, it costs more once the file no longer fits there.
    run(opened, "PRAGMA mmap_size = " + std::to_string(mapped_bytes));
    return connection;
}

} // namespace

void rt_xdb::create(const std::string& path) {
    rt_staged_file file(path, "");
    {
        const auto fresh = connect(file.staged_path());
        run(fresh.get(), "PRAGMA application_id = " + std::string(application_id));
        run(fresh.get(), "CREATE TABLE records (chain TEXT NOT NULL, key TEXT NOT NULL, "
                         "record BLOB NOT NULL, PRIMARY KEY (chain, key))");
    }
    file.commit();
}

rt_xdb::rt_xdb(const std::string& path) : connection_(connect(path)) {
    if (run(connection_.get(), "PRAGMA application_id").at(0) != application_id)
        throw rt_error(rt_code::bad_database);
}

std::optional<std::string> rt_xdb::find(std::string_view chain, std::string_view key) const {
    auto rows = run(connection_.get(), "SELECT record FROM records WHERE chain = ? AND key = ?",
                    {chain, key});
    return rows.empty() ? std::nullopt : std::optional(std::move(rows.front()));
}

std::vector<std::string> rt_xdb::keys(std::string_view chain) const {
    return run(connection_.get(), "SELECT key FROM records WHERE chain = ? ORDER BY key", {chain});
}

void rt_xdb::put(std::string_view chain, std::string_view key, std::string_view record) {
    run(connection_.get(), "REPLACE INTO records VALUES (?, ?, CAST(? AS BLOB))",
        {chain, key, record});
}

void rt_xdb::remove(std::string_view chain, std::string_view key) {
    run(connection_.get(), "DELETE FROM records WHERE chain = ? AND key = ?", {chain, key});
}

void rt_xdb::transaction(const std::function<void()>& changes) {
    run(connection_.get(), "BEGIN IMMEDIATE");
    try {
        changes();
        run(connection_.get(), "COMMIT");
    } catch (...) {
        // This fails when the error has ended the transaction already, which is as good.
        sqlite3_exec(connection_.get(), "ROLLBACK", nullptr, nullptr, nullptr);
        throw;
    }
}

void rt_xdb::copy_to(const std::string& path) const {
    rt_staged_file file(path, "");
    run(connection_.get(), "VACUUM INTO ?", {rt_path_absolute(file.staged_path())});
    file.commit();
}

void rt_xdb::pack() {
    run(connection_.get(), "VACUUM");
}

} // namespace zolt
