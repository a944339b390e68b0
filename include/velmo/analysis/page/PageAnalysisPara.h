#ifndef VELMO_ANALYSIS_PAGE_PAGEANALYSISPARA_H
#define VELMO_ANALYSIS_PAGE_PAGEANALYSISPARA_H

#include "velmo/analysis/page/TestBlobFilterPara.h"
#include "velmo/analysis/page/TextPictureSeperatorPara.h"
#include "velmo/export.h"
#include "velmo/imaging/binarization/SauvolaPara.h"

namespace geometric {

// Everything a page analysis is set with, each record at its defaults.
class VELMO_API PageAnalysisPara {
public:
    SauvolaPara sauvola_para;
    TestBlobFilterPara blob_filter_para;
    TextPictureSeperatorPara separator_para;
};

}  // namespace geometric

#endif
