/*
 * Shows help topics in one window that keeps a history of visits. wl_help_topic checks the topic,
 * makes or reuses the window and hands it a copy of the file. go_to adds a visit, go_back drops
 * the latest, and both end in show_last_visit, which draws whatever stands at the back of the
 * history. The buttons and links read that last visit, so go_to has to run before the window is
 * shown.
 */
#include "platform/wl/help.h"

#include "platform/rt/error.h"
#include "platform/wl/qt/convert.h"
#include "platform/wl/qt/help_page.h"
#include "platform/wl/qt/task_frame.h"

#include <QBoxLayout>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QShortcut>

#include <memory>
#include <vector>

namespace zolt {
namespace {

// The opening size, in lines of the user's font: room for an example of 80 columns.
constexpr QSize size_in_lines(50, 42);

/// A window without a parent, and no `QDialog`: a modal dialog neither blocks it nor opens over it.
class help_viewer : public QWidget {
public:
    help_viewer() {
        setAttribute(Qt::WA_DeleteOnClose);
        setWindowIcon(QIcon(QStringLiteral(":/icons/help.svg")));
        resize((size_in_lines * fontMetrics().height()).boundedTo(screen()->availableSize() * 0.9));
        // Left to itself, a window manager may put the bottom of a tall window off the screen.
        move(screen()->availableGeometry().center() - rect().center());

        auto* buttons = new QHBoxLayout;
        buttons->addWidget(back_);
        buttons->addWidget(contents_);
        buttons->addStretch();
        buttons->addWidget(close_);
        auto* rows = new QVBoxLayout(this);
        rows->addLayout(buttons);
        rows->addWidget(page_);

        connect(back_, &QPushButton::clicked, this, [this] { go_back(); });
        connect(contents_, &QPushButton::clicked, this,
                [this] { go_to(visits_.back().file, help_context::contents); });
        connect(close_, &QPushButton::clicked, this, &QWidget::close);
        connect(page_, &QTextBrowser::anchorClicked, this, [this](const QUrl& to) { follow(to); });
        new QShortcut(QKeySequence::Back, this, back_, &QPushButton::click);
        new QShortcut(QKeySequence::Cancel, this, this, &QWidget::close);
        // No parent deletes this window, so it goes when the task frame does.
        connect(&qt::task_frame::get(), &QObject::destroyed, this, [this] { delete this; });
    }

    void go_to(std::shared_ptr<const wl_help_file> file, wl_id context) {
        const int topic = context.number();
        if (!visits_.empty()) {
            visit& last = visits_.back();
            last.scrolled = page_->verticalScrollBar()->value();
            // Asking again for the topic on view replaces its visit instead of adding one: after A
            // and B, another B leaves A and B, so Back still leads to A. The new visit starts at
            // the top.
            if (last.topic == topic && last.file->name() == file->name())
                visits_.pop_back();
        }
        visits_.push_back({std::move(file), topic});
        show_last_visit();
    }

private:
    struct visit {
        std::shared_ptr<const wl_help_file> file;
        int topic = 0;
        int scrolled = 0;
    };

    void follow(const QUrl& link) {
        // This refers into the history, which go_to changes; go_to takes its own shared pointer by
        // value first. A link to no topic does nothing.
        const auto& file = visits_.back().file;
        if (const auto topic = file->linked_topic(link.toString().toStdString()))
            go_to(file, wl_id(*topic));
    }

    void go_back() {
        visits_.pop_back();
        show_last_visit();
    }

    void show_last_visit() {
        const visit& last = visits_.back();
        setWindowTitle(qt::shown("Help - " + last.file->name()));
        page_->show_markdown(last.file->topics().at(last.topic));
        // The scroll range depends on the text, and show_markdown goes to the top, so the old
        // position can only be restored after it.
        page_->verticalScrollBar()->setValue(last.scrolled);
        page_->setFocus();
        back_->setEnabled(visits_.size() > 1);
    }

    QPushButton* back_ = new QPushButton(QStringLiteral("&Back"));
    QPushButton* contents_ = new QPushButton(QStringLiteral("&Contents"));
    QPushButton* close_ = new QPushButton(QStringLiteral("Close"));
    qt::help_page* page_ = new qt::help_page;
    std::vector<visit> visits_;
};

} // namespace

void wl_help_contents(const wl_help_file& file) {
    wl_help_topic(file, help_context::contents);
}

void wl_help_topic(const wl_help_file& file, wl_id context) {
    if (!file.topics().contains(context.number()))
        throw rt_error(rt_code::no_help_topic);

    static QPointer<help_viewer> viewer;
    // A closed window is deleted a little later, from the event loop. Until then the pointer is
    // still set, and only its being hidden tells that it is on its way out.
    if (!viewer || viewer->isHidden())
        viewer = new help_viewer;
    viewer->go_to(std::make_shared<const wl_help_file>(file), context);
    viewer->setWindowState(viewer->windowState() & ~Qt::WindowMinimized);
    viewer->show();
    viewer->raise();
    viewer->activateWindow();
}

} // namespace zolt
