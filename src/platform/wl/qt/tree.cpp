#include "platform/wl/tree.h"

#include "platform/rt/text.h"
#include "platform/wl/qt/font.h"
#include "platform/wl/qt/printing.h"
#include "platform/wl/qt/registry.h"
#include "platform/wl/qt/task_frame.h"
#include "platform/wl/qt/tree_view.h"

#include <algorithm>
#include <set>

namespace zolt {
namespace {

using qt::tree_diagram;
using qt::tree_view;

// A tree is shrunk to the width of the paper as long as it can still be read.
constexpr double smallest_print_scale = 0.6;

constexpr int header_points = 10;

tree_view& view_of(wl_window window) {
    return qt::widget_as<tree_view>(window);
}

/// A copy of the diagram whose labels fit their boxes at any scale.
tree_diagram scalable_diagram(const tree_view& view) {
    QFont font = view.font();
    font.setPixelSize(view.fontInfo().pixelSize());
    font.setHintingPreference(QFont::PreferNoHinting);
    tree_diagram diagram = view.diagram();
    diagram.use_font(font);
    return diagram;
}

/// Black on white whatever the desktop's colours, and blind to the selection.
QPalette paper_palette() {
    QPalette palette;
    for (const auto role : {QPalette::Text, QPalette::HighlightedText})
        palette.setColor(role, Qt::black);
    for (const auto role : {QPalette::Base, QPalette::Highlight})
        palette.setColor(role, Qt::white);
    return palette;
}

/// Printer dots to a pixel. `natural` gives the size that the tree has on the screen.
double print_scale(const tree_diagram& diagram, double natural, double paper_width) {
    const std::vector<int>& edges = diagram.column_edges();
    double scale = std::clamp(paper_width / edges.back(), natural * smallest_print_scale, natural);
    for (std::size_t column = 1; column < edges.size(); ++column)
        scale = std::min(scale, paper_width / (edges[column] - edges[column - 1]));
    return scale;
}

/// Cuts the diagram between its rows and columns into pieces of at most that size, from left to
/// right and then downwards. Pieces without a node are left out.
std::vector<QRect> pages_of(const tree_diagram& diagram, QSize most) {
    const std::vector<int>& edges = diagram.column_edges();
    std::vector<int> cuts{0};
    std::vector<std::size_t> strip_of_level;
    for (std::size_t level = 0; level + 1 < edges.size(); ++level) {
        if (level > 0 && edges[level + 1] - cuts.back() > most.width())
            cuts.push_back(edges[level]);
        strip_of_level.push_back(cuts.size() - 1);
    }
    cuts.push_back(edges.back());

    const int height = std::max(1, most.height() / diagram.row_height()) * diagram.row_height();
    std::set<std::pair<int, std::size_t>> used;
    for (const auto at : diagram.shown())
        used.emplace(diagram[at].box.top() / height, strip_of_level[diagram[at].level]);

    std::vector<QRect> pages;
    pages.reserve(used.size());
    for (const auto& [band, strip] : used)
        pages.emplace_back(cuts[strip], band * height, cuts[strip + 1] - cuts[strip], height);
    return pages;
}

void print_pages(qt::print_job& job, const tree_diagram& diagram, int screen_dpi,
                 std::string_view title) {
    // The header takes a second margin's height.
    const int margin = job.dots_per_inch() / 2;
    const QSizeF paper(std::max(margin, job.page_size().width - 2 * margin),
                       job.page_size().height - 3 * margin);
    const double scale =
        print_scale(diagram, static_cast<double>(job.dots_per_inch()) / screen_dpi, paper.width());

    job.use_font(wl_make_font(header_points));
    int number = 0;
    for (const QRect& page : pages_of(diagram, (paper / scale).toSize())) {
        if (!job.begin_page())
            return;
        job.write_text_at({margin, margin}, rt_format("%  Page -%-", title, ++number));
        QPainter& painter = job.painter();
        painter.save();
        painter.translate(margin, 2 * margin);
        painter.scale(scale, scale);
        painter.translate(-page.topLeft());
        painter.setClipRect(page);
        diagram.paint(painter, page, paper_palette());
        painter.restore();
    }
}

} // namespace

wl_window tp_tree_open(std::string_view caption, const rct& place, const wl_font& font,
                       const tp_tree_node& tree, wl_handler handler) {
    return qt::task_frame::get().open_child(new tree_view(tree, qt::to_qt(font)), caption, place,
                                            std::move(handler));
}

void tp_tree_replace(wl_window window, const tp_tree_node& tree) {
    view_of(window).replace(tree);
}

std::string tp_tree_selected(wl_window window) {
    const tree_diagram& diagram = view_of(window).diagram();
    return diagram[diagram.selected()].label.toStdString();
}

void tp_tree_toggle_subtree(wl_window window) {
    tree_view& view = view_of(window);
    view.toggle_subtree(view.diagram().selected());
}

void tp_tree_print(wl_window window, std::string_view title) {
    const tree_diagram diagram = scalable_diagram(view_of(window));
    const int screen_dpi = view_of(window).logicalDpiY();
    qt::print(title, [&](qt::print_job& job) { print_pages(job, diagram, screen_dpi, title); });
}

} // namespace zolt
