#pragma once

#include "driver/driver.h"

#include <QList>

#include <random>

class QDialog;

namespace zolt::test {

/// Does whatever a user could do next, chosen by chance, and the same again for the same seed. It
/// prints nothing, and names only files in the directory that it is given.
class random_user {
public:
    random_user(driver& user, std::string directory, unsigned seed)
        : user_(user), directory_(std::move(directory)), chance_(seed) {}

    /// Does one thing and says what it was.
    std::string step();

    /// The path of a file that the user may open or write.
    std::string some_file();

private:
    std::string use_dialog(QDialog& dialog);
    std::string use_control(QWidget& control);
    std::string use_child(QWidget& child);
    std::string choose_command(const QWidget& menu);
    std::string use_mouse(QWidget& surface);
    std::string press_key(QWidget& target);

    int below(qsizetype limit) {
        return static_cast<int>(chance_() % static_cast<unsigned>(limit));
    }
    bool one_in(int times) { return below(times) == 0; }

    template <class Items>
    auto one_of(const Items& items) {
        return items[below(static_cast<qsizetype>(std::size(items)))];
    }

    driver& user_;
    std::string directory_;
    std::mt19937 chance_;
};

} // namespace zolt::test
