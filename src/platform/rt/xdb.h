#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

struct sqlite3;

namespace zolt {

/// An external database: a file of named chains, each holding one record of bytes for each of its
/// keys.
///
/// A change is on the disk when its call returns, and is there whole or not at all however the
/// program ends. Every operation raises `rt_error` when it fails.
class rt_xdb {
public:
    /// Writes an empty database.
    static void create(const std::string& path);

    /// Opening changes nothing in the file. A read-only one opens, and refuses changes.
    explicit rt_xdb(const std::string& path);

    [[nodiscard]] std::optional<std::string> find(std::string_view chain,
                                                  std::string_view key) const;

    /// Ascending by character code.
    std::vector<std::string> keys(std::string_view chain) const;

    /// Takes the place of the record that the key had.
    void put(std::string_view chain, std::string_view key, std::string_view record);
    void remove(std::string_view chain, std::string_view key);

    /// Makes several changes one.
    void transaction(const std::function<void()>& changes);

    /// Creates or replaces a file with a packed copy of the database.
    void copy_to(const std::string& path) const;

    /// Gives back the room of the records that were removed.
    void pack();

private:
    std::shared_ptr<sqlite3> connection_;
};

} // namespace zolt
