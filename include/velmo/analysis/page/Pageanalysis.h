#ifndef VELMO_ANALYSIS_PAGE_PAGEANALYSIS_H
#define VELMO_ANALYSIS_PAGE_PAGEANALYSIS_H

#include <list>
#include <vector>

#include "velmo/analysis/page/TextBlobFilter.h"
#include "velmo/export.h"
#include "velmo/imaging/geometry/Geocoordinate.h"
#include "velmo/imaging/geometry/GeolineBasePoints.h"
#include "velmo/imaging/image/Geoimage.h"

namespace geometric {

// A page analysis turns a page into text blobs, kept in its filter: the
// regular list (text) and the irregular list (blobs set aside). A subclass
// fills them in run_page_analysis; an object serves one run and must outlive
// the use of its blobs, which point into components it owns. The queries
// below serve the text-line registration.
class VELMO_API Pageanalysis {
public:
    // The filter takes the input's width and height. Throws
    // Geometricexception "the input image is empty" for a null input.
    Pageanalysis(Geoimage const* input, Geoimage* output);
    Pageanalysis(Pageanalysis const& other) = default;
    Pageanalysis& operator=(Pageanalysis const& other) = default;
    virtual ~Pageanalysis();

    virtual bool run_page_analysis() = 0;

    // out becomes a white bitonal image of the input's size with the
    // regular, the irregular or all blobs drawn; each returns 0.
    int obtain_normal_text_image(Geoimage& out);
    int obtain_irregular_text_image(Geoimage& out);
    int obtain_all_text_image(Geoimage& out);
    // The mean box width and height of the regular blobs, truncated; 0 x 0
    // without blobs.
    void obtain_average_bounding_box(int& width, int& height);
    // Dots per inch from the mean text height, 22 pixels being 300 dpi; 0
    // without blobs.
    int obtain_spatial_resolution();

    // The filter's bottom points (TextBlobFilter); each returns true.
    bool obtain_regular_text_bottom_centers(std::vector<Geocoordinate<float>>& out);
    bool obtain_regular_text_bottom_left(std::vector<Geocoordinate<float>> const& points,
                                         std::vector<Geocoordinate<float>>& out);
    bool obtain_regular_text_bottom_right(std::vector<Geocoordinate<float>> const& points,
                                          std::vector<Geocoordinate<float>>& out, float step);
    // The filter's slim-blob lines.
    TextBlobFilter::SlimBlobOutput run_slim_blob_searching(std::vector<GeolineBasePoints<float>>& lines,
                                                           std::vector<double>& eccentricities);

    Geoimage const* input_image;  // not owned
    Geoimage* output_image;       // not owned; read by no analysis
    TextBlobFilter filter;

private:
    void draw_blobs(std::list<TextBlob> const& blobs, Geoimage& out) const;
};

}  // namespace geometric

#endif
