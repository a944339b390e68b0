#ifndef VELMO_BENCH_PEERS_PEERTABLE_H
#define VELMO_BENCH_PEERS_PEERTABLE_H

// Side-by-side timing of a library operation and its peer on the same input:
// the two run interleaved (their order alternating from round to round), so
// that a load change on a shared machine hits both alike, and the table
// reports the medians and their ratio with a check that both did comparable
// work.

#include <functional>
#include <string>
#include <vector>

namespace velmo_peers {

struct PeerRow {
    std::string operation;
    std::string page;
    std::function<void()> library;
    std::function<void()> peer;
    // Run once after the timing: how the two results compare.
    std::function<std::string()> check;
};

struct PeerSettings {
    double seconds_per_row = 2.0;  // timing budget of one row, both sides
    int min_rounds = 7;
    int max_rounds = 61;
    std::string filter;            // only rows whose operation contains it
};

class PeerTable {
public:
    explicit PeerTable(PeerSettings settings) : settings_(std::move(settings)) {}

    void add(PeerRow row) { rows_.push_back(std::move(row)); }
    // Times every row and prints one markdown table to standard output.
    void run() const;

private:
    PeerSettings settings_;
    std::vector<PeerRow> rows_;
};

}  // namespace velmo_peers

#endif
