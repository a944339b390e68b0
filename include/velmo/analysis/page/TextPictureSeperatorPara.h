#ifndef VELMO_ANALYSIS_PAGE_TEXTPICTURESEPERATORPARA_H
#define VELMO_ANALYSIS_PAGE_TEXTPICTURESEPERATORPARA_H

#include "velmo/export.h"

namespace geometric {

// Settings of the separation of text components from pictures.
class VELMO_API TextPictureSeperatorPara {
public:
    TextPictureSeperatorPara()
        : minimum_pixels(5),
          erosion(8),
          reserved(5),
          maximum_height(128),
          maximum_width(128),
          minGroundDisparity_(get_default_minGroundDisparity_()),
          neighborhood(5),
          contrast_against_all_pixels(true) {}

    static int get_default_minGroundDisparity_() { return 30; }

    int minimum_pixels;  // a text component has at least this many pixels
    int erosion;         // size of the erosion that builds the picture mask
    int reserved;        // read by no analysis
    int maximum_height;  // a text component has max y - min y below this
    int maximum_width;   // a text component has max x - min x below this
    // Smallest grey contrast, background mean minus foreground mean.
    int minGroundDisparity_;
    // Window of the foreground and background statistics (radius size / 2).
    int neighborhood;
    // Contrast against the mean of all component pixels, or of its interior.
    bool contrast_against_all_pixels;
};

}  // namespace geometric

#endif
