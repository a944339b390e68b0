/*
 * Handles components made of strokes chained in both directions, where merging two components only
 * links the end of one chain to the start of the other. Finding the ends uses remembered jumps,
 * which merge() and operator== rely on to stay fast. count_pixel() and get_bounding_box() cover
 * the whole chain from whichever piece they are called on. The coordinate, top point and drawing
 * methods cover only this piece and those after it, so they see the whole component only when
 * called on its first piece.
 */
#include "velmo/imaging/components/BinaryConnectedComponent.h"

#include <algorithm>

#include "imaging/detail/BitRows.h"
#include "imaging/detail/Checks.h"

namespace geometric {

namespace {

void unite(Geobox<int>& box, Geobox<int> const& other) {
    box.max_x = std::max(box.max_x, other.max_x);
    box.max_y = std::max(box.max_y, other.max_y);
    box.min_x = std::min(box.min_x, other.min_x);
    box.min_y = std::min(box.min_y, other.min_y);
}

// Throws unless the box (scaled by zoom) lies inside width x height.
void require_inside(Geobox<int> const& box, int zoom, Geoimage const& image) {
    // An empty box passes even for an image without pixels, since nothing would be drawn.
    if (box.is_empty())
        return;
    // The box is inclusive, hence the + 1: max_x = 9 at zoom 3 needs a width of 30. The product is
    // formed in 64 bits so that a large zoom cannot overflow int.
    long long const right = (static_cast<long long>(box.max_x) + 1) * zoom;
    long long const bottom = (static_cast<long long>(box.max_y) + 1) * zoom;
    detail::require(!image.Empty() && box.min_x >= 0 && box.min_y >= 0 && right <= image.Width() &&
                        bottom <= image.Height(),
                    detail::Fact::outside_image);
}

}  // namespace

// The end of the chain along `link`, taking the remembered `cache` jumps where
// present; afterwards every piece passed remembers the end. A remembered piece
// always lies between a piece and the chain's end, so the walk only advances.
BinaryConnectedComponent* BinaryConnectedComponent::chain_end(BinaryConnectedComponent* start, Link link,
                                                              Link cache) {
    BinaryConnectedComponent* end = start;
    // The end is recognised by its null link, not by the cache. A cache left from before a merge
    // is thus still usable: if A remembers B and B has since been linked to C, the walk jumps to B
    // and goes on to C.
    while (end->*link != nullptr)
        end = end->*cache != nullptr ? end->*cache : end->*link;
    for (BinaryConnectedComponent* p = start; p != end;) {
        // The next step is read before the cache is overwritten; otherwise the walk would jump
        // straight to the end and leave the pieces between without the new value.
        BinaryConnectedComponent* step = p->*cache != nullptr ? p->*cache : p->*link;
        p->*cache = end;
        p = step;
    }
    return end;
}

BinaryConnectedComponent* BinaryConnectedComponent::get_first_element() {
    return chain_end(this, &BinaryConnectedComponent::previous_, &BinaryConnectedComponent::first_cache_);
}

BinaryConnectedComponent* BinaryConnectedComponent::get_last_element() {
    return chain_end(this, &BinaryConnectedComponent::next_, &BinaryConnectedComponent::last_cache_);
}

// Appends the whole chain of other, whichever of its pieces is passed. The two must belong to
// different chains: within one chain the last piece would be linked to the first, and walks along
// it would not end. No cache needs resetting, because chain_end() continues past a remembered
// piece that has gained a link.
void BinaryConnectedComponent::merge(BinaryConnectedComponent& other) {
    BinaryConnectedComponent* last = get_last_element();
    BinaryConnectedComponent* root = other.get_first_element();
    last->next_ = root;
    root->previous_ = last;
}

// Two pieces are equal when their chains start at the same piece. Neither side is const because
// the lookup updates the caches.
bool BinaryConnectedComponent::operator==(BinaryConnectedComponent& other) {
    return get_first_element() == other.get_first_element();
}

unsigned int BinaryConnectedComponent::count_pixel() const {
    // Uses the strokes' own counts, so the result does not depend on whether they kept their runs.
    unsigned int total = stroke_.pixel_count();
    for (BinaryConnectedComponent const* p = previous_; p != nullptr; p = p->previous_)
        total += p->stroke_.pixel_count();
    for (BinaryConnectedComponent const* p = next_; p != nullptr; p = p->next_)
        total += p->stroke_.pixel_count();
    return total;
}

Geobox<int> BinaryConnectedComponent::get_bounding_box() const {
    Geobox<int> box = stroke_.box();
    for (BinaryConnectedComponent const* p = previous_; p != nullptr; p = p->previous_)
        unite(box, p->stroke_.box());
    for (BinaryConnectedComponent const* p = next_; p != nullptr; p = p->next_)
        unite(box, p->stroke_.box());
    return box;
}

Geobox<int> BinaryConnectedComponent::box_of_tail() const {
    Geobox<int> box;
    for (BinaryConnectedComponent const* p = this; p != nullptr; p = p->next_)
        unite(box, p->stroke_.box());
    return box;
}

int BinaryConnectedComponent::count_stroke() const {
    int count = 0;
    for (BinaryConnectedComponent const* p = this; p != nullptr; p = p->next_)
        ++count;
    return count;
}

// Appends to xs and ys without clearing them; equal indices form one point. Strokes that kept no
// runs add nothing.
void BinaryConnectedComponent::get_element_coordinates(std::vector<int>& xs, std::vector<int>& ys) const {
    for (BinaryConnectedComponent const* p = this; p != nullptr; p = p->next_)
        for (BinaryStroke::RunEntry const& entry : p->stroke_.run_entries())
            for (int x = entry.run->first; x <= entry.run->last; ++x) {
                xs.push_back(x);
                ys.push_back(entry.row);
            }
}

void BinaryConnectedComponent::get_top_point(Geocoordinate<int>& point) const {
    BinaryStroke::RunEntry const* top = nullptr;
    for (BinaryConnectedComponent const* p = this; p != nullptr; p = p->next_) {
        // Only the first entry of each stroke is looked at, which relies on entries being stored
        // from top to bottom. On equal rows the earlier piece wins, even if a later one starts
        // further left.
        BinaryStroke::RunEntries const& entries = p->stroke_.run_entries();
        if (!entries.empty() && (top == nullptr || entries.front().row < top->row))
            top = &entries.front();
    }
    detail::require(top != nullptr, "component holds no runs");
    point.set(top->run->first, top->row);
}

void BinaryConnectedComponent::paint_bitonal(Geoimage& image, bool set) const {
    detail::require(image.obtain_type() == Geoimage::BITONAL, detail::Fact::needs_bitonal);
    // Checked before the first write, so a component that does not fit leaves the image unchanged.
    require_inside(box_of_tail(), 1, image);
    for (BinaryConnectedComponent const* p = this; p != nullptr; p = p->next_)
        for (BinaryStroke::RunEntry const& entry : p->stroke_.run_entries())
            detail::set_bit_span(image.get_nth_line(entry.row), entry.run->first, entry.run->last, set);
}

void BinaryConnectedComponent::draw_blob_image(Geoimage& image) const { paint_bitonal(image, true); }

void BinaryConnectedComponent::undraw_blob_image(Geoimage& image) const { paint_bitonal(image, false); }

void BinaryConnectedComponent::draw_blob_image(Geoimage& image, int value, int zoom) const {
    detail::require(image.obtain_type() == Geoimage::GREY, detail::Fact::needs_grey);
    detail::require(zoom >= 0, "the zoom must not be negative");
    require_inside(box_of_tail(), zoom, image);
    // Only the low eight bits of value are kept, so 256 paints 0.
    unsigned char const byte = static_cast<unsigned char>(value);
    for (BinaryConnectedComponent const* p = this; p != nullptr; p = p->next_)
        for (BinaryStroke::RunEntry const& entry : p->stroke_.run_entries()) {
            // Each pixel becomes a zoom x zoom block: columns 2 ... 4 of row 1 at zoom 3 fill 9
            // bytes from column 6 in rows 3 to 5. Zoom 0 paints nothing.
            std::size_t const first = static_cast<std::size_t>(entry.run->first) * zoom;
            std::size_t const count = static_cast<std::size_t>(entry.run->size()) * zoom;
            for (int dy = 0; dy < zoom; ++dy)
                std::fill_n(image.get_nth_line(entry.row * zoom + dy) + first, count, byte);
        }
}

}  // namespace geometric
