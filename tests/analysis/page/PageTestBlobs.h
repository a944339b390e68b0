#ifndef VELMO_TESTS_ANALYSIS_PAGE_PAGETESTBLOBS_H
#define VELMO_TESTS_ANALYSIS_PAGE_PAGETESTBLOBS_H

#include <velmo/imaging/components/ConnectedComponentCalculator.h>
#include <velmo/imaging/components/TextBlob.h>
#include <velmo/imaging/geometry/Geobox.h>
#include <velmo/imaging/image/Geoimage.h>

#include <list>
#include <memory>
#include <vector>

namespace velmo_test {

// A blob standing for no component: box and area only.
inline geometric::TextBlob box_blob(int min_x, int min_y, int max_x, int max_y, unsigned int area) {
    return geometric::TextBlob(geometric::Geobox<int>(max_x, max_y, min_x, min_y), area, nullptr);
}

struct Bar {
    int x, y, width, height;
};

// A bitonal page with filled rectangles, labelled; the blobs live as long as
// the object.
class LabelledBars {
public:
    LabelledBars(int page_width, int page_height, std::vector<Bar> const& bars)
        : page(page_height, page_width, geometric::Geoimage::BITONAL) {
        for (Bar const& bar : bars)
            for (int y = bar.y; y < bar.y + bar.height; ++y)
                for (int x = bar.x; x < bar.x + bar.width; ++x)
                    page.fast_set_pixel_binary_image(page.get_nth_line(y), x, 1);
        components.formulate_connected_components(page);
        components.calculate_feature_blobs(page, blobs);
    }

    geometric::Geoimage page;
    geometric::ConnectedComponentCalculator components;
    std::list<geometric::TextBlob> blobs;
};

}  // namespace velmo_test

#endif
