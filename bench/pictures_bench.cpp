/*
 * Times fetching one picture from a database and redrawing a metafile, each with 5 and with 5,000
 * items, so that a cost which grows with the count shows. The first fills a database in a scratch
 * directory and then asks for its pictures by name. The second builds a metafile of ellipses,
 * decodes it and draws it onto an image in memory.
 */
#include "driver/driver.h"
#include "picctl/picture_records.h"
#include "picctl/pictures_db.h"
#include "platform/wl/qt/picture_content.h"
#include "support/scratch_directory.h"
#include "support/test_pictures.h"
#include "support/test_store.h"

#include <QPainter>

#include <benchmark/benchmark.h>

namespace zolt::test {
namespace {

// In one transaction, since waiting for the disk 5,000 times would take longer than the benchmark.
void fill_database(const std::string& file, int count) {
    const std::string bitmap = make_bitmap({64, 64});
    rt_xdb::create(file);
    rt_xdb database(file);
    database.transaction([&] {
        for (int number = 0; number < count; ++number) {
            const std::string key = rt_format("picture %", number);
            database.put(picchain, key, rt_db_save<dbpicture>({{.name = key, .extent = {64, 64}}}));
            database.put(bitchain, key, bitmap);
        }
    });
}

void fetch_one_picture_among(benchmark::State& state) {
    const int count = static_cast<int>(state.range(0));
    const scratch_directory directory;
    fill_database(directory.path("pictures.dba"), count);
    test_store store;
    pictures_db pictures(store.store());
    pictures.set_pictures_dir("");

    // A prime step visits every picture, and none soon after its neighbour.
    int number = 0;
    for ([[maybe_unused]] auto round : state) {
        // 997 shares no factor with 5 or 5,000, so `count` rounds reach each picture once: with 5
        // the order is 2, 4, 1, 3, 0. A count that is a multiple of 997 would break this.
        number = (number + 997) % count;
        if (!pictures.picture_for_control(rt_format("picture %", number)))
            state.SkipWithError("The picture is missing.");
    }
}
BENCHMARK(fetch_one_picture_among)->Arg(5)->Arg(5000)->Unit(benchmark::kMicrosecond);

void repaint_a_metafile_of_shapes(benchmark::State& state) {
    start_toolkit();
    metafile_builder file({0, 0, 1000, 1000});
    // The remainders keep each ellipse inside the 1000 by 1000 frame: shape 899 spans 899 to 999
    // across, and shape 900 starts at 0 again.
    for (int shape = 0; shape < state.range(0); ++shape)
        file.ellipse({shape % 900, shape % 700, shape % 900 + 100, shape % 700 + 100});
    const wl_picture picture = wl_picture::decode(wl_picture_kind::metafile, file.plain()).value();

    QImage screen(400, 300, QImage::Format_RGB32);
    QPainter painter(&screen);
    // Drawn once untimed, so that the loop measures repainting and not the first drawing.
    qt::draw_picture(painter, picture, screen.rect());
    for ([[maybe_unused]] auto round : state)
        qt::draw_picture(painter, picture, screen.rect());
}
BENCHMARK(repaint_a_metafile_of_shapes)->Arg(5)->Arg(5000)->Unit(benchmark::kMicrosecond);

} // namespace
} // namespace zolt::test
