/*
 * Ties the C++ types to the terms in which they are stored, and says where the bytes of a picture
 * are. One dbpicture describes a picture, and its data tells whether to look in bitchain or in a
 * file. Types declared elsewhere get an rt_term here, while the records declared here carry their
 * own term.
 */
#pragma once

// The records of the pictures database, each kept as saved-facts text under its picture's key.

#include "picctl/hotspot_table.h"
#include "platform/rt/term.h"

namespace zolt {

// One key serves all three chains, so deleting a picture means removing it from each. A picture
// kept in a file has no entry in bitchain.
inline constexpr std::string_view picchain = "picchain";
inline constexpr std::string_view bitchain = "bitchain";
inline constexpr std::string_view hotchain = "hotchain";

// These words stand in the stored text, so a changed one no longer matches records already
// written.
template <>
inline constexpr auto rt_term<picture_scale> = rt_names("scale_keep", "scale_fit");
template <>
inline constexpr auto rt_term<hotspot_visibility> = rt_names("hotspot_visible",
                                                             "hotspot_invisible");
template <>
inline constexpr auto rt_term<wl_picture_kind> = rt_names("dibpic", "metafilepic");
template <>
inline constexpr auto rt_term<pnt> = rt_record("pnt", &pnt::x, &pnt::y);
template <>
inline constexpr auto rt_term<wl_size> = rt_record("size", &wl_size::width, &wl_size::height);
template <>
inline constexpr auto rt_term<rct> = rt_record("rct", &rct::left, &rct::top, &rct::right,
                                               &rct::bottom);
template <>
inline constexpr auto rt_term<scalerect> = rt_record("scalerect", &scalerect::left, &scalerect::top,
                                                     &scalerect::right, &scalerect::bottom);
template <>
inline constexpr auto rt_term<hotval> = rt_record("hotval", &hotval::parameter, &hotval::option);
template <>
inline constexpr auto rt_term<hotspot> = rt_record("dbhotspot", &hotspot::picture, &hotspot::id,
                                                   &hotspot::visibility, &hotspot::rectangle,
                                                   &hotspot::scaled, &hotspot::binding,
                                                   &hotspot::scale);

/// The database holds the bytes of the picture's file, as they are, in `bitchain`.
struct picbin {
    static constexpr auto term = rt_record("picbin");
};

/// The name of a bitmap file beside the database.
struct picfile {
    // Bears no directory, since stored_picture_file refuses a name with a separator in it.
    std::string name;
    static constexpr auto term = rt_record("picfile", &picfile::name);
};

using pic_data = std::variant<picbin, picfile>;

struct dbpicture {
    // Its picture_key must be the key of the record, because load_picture finds the bytes under
    // it.
    std::string name;
    wl_picture_kind kind = wl_picture_kind::bitmap;
    wl_size extent;
    picture_scale scale = picture_scale::fit;
    pnt origin;
    // Left out of an initializer it is picbin, the first alternative, as store_picture expects for
    // whatever it keeps inline.
    pic_data data;

    static constexpr auto term =
        rt_record("dbpicture", &dbpicture::name, &dbpicture::kind, &dbpicture::extent,
                  &dbpicture::scale, &dbpicture::origin, &dbpicture::data);
};

} // namespace zolt
