/*
 * Compares library operations with peer implementations and prints one Markdown table row for each
 * pair. Every selected row gets a warm-up call per side, which also sets the number of timed
 * rounds; the medians of those rounds give the ratio. System load and the share of CPU to wall
 * time are printed around the table, to help judge whether the figures were disturbed.
 */
#include "peers/PeerTable.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <fstream>
#include <sys/resource.h>

namespace velmo_peers {

namespace {

// Uses the steady clock, which never jumps when the system time is adjusted.
double milliseconds(std::function<void()> const& run) {
    auto const start = std::chrono::steady_clock::now();
    run();
    auto const stop = std::chrono::steady_clock::now();
    return std::chrono::duration<double, std::milli>(stop - start).count();
}

// Takes a copy because it sorts. The list must not be empty; with an even count the two middle
// values are averaged, so 1, 2, 3, 4 gives 2.5.
double median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    std::size_t const n = values.size();
    return n % 2 == 1 ? values[n / 2] : 0.5 * (values[n / 2 - 1] + values[n / 2]);
}

// Where the file cannot be read, the three strings stay empty and only the two blanks are
// returned.
std::string load_average() {
    std::ifstream file("/proc/loadavg");
    std::string one, five, fifteen;
    file >> one >> five >> fifteen;
    return one + " " + five + " " + fifteen;
}

// User plus system time of the whole process, summed over its threads.
double cpu_seconds() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_utime.tv_sec + usage.ru_stime.tv_sec + 1e-6 * (usage.ru_utime.tv_usec + usage.ru_stime.tv_usec);
}

}  // namespace

void PeerTable::run() const {
    std::printf("load average before: %s\n\n", load_average().c_str());
    double const cpu_start = cpu_seconds();
    auto const wall_start = std::chrono::steady_clock::now();
    std::printf("| operation | page | velmo ms | peer ms | ratio | rounds | check |\n");
    std::printf("|---|---|---:|---:|---:|---:|---|\n");
    for (PeerRow const& row : rows_) {
        // The filter matches any part of the operation name; an empty filter keeps all rows.
        if (!settings_.filter.empty() && row.operation.find(settings_.filter) == std::string::npos)
            continue;
        // One warm-up call each, which also sizes the number of rounds.
        double const first = milliseconds(row.library) + milliseconds(row.peer);
        // With 2 seconds per row and a warm-up of 50 ms for both sides, this gives 2000 / 50 = 40
        // rounds. The lower bound on the divisor prevents a division by zero for very fast calls.
        int rounds = static_cast<int>(settings_.seconds_per_row * 1000.0 / std::max(first, 1e-3));
        // The upper limit is applied last, so it wins if the two limits conflict.
        rounds = std::min(std::max(rounds, settings_.min_rounds), settings_.max_rounds);
        std::vector<double> library;
        std::vector<double> peer;
        for (int r = 0; r < rounds; ++r) {
            // Alternates which side goes first, so that warm caches or a drifting clock rate do
            // not favour one side throughout.
            if (r % 2 == 0) {
                library.push_back(milliseconds(row.library));
                peer.push_back(milliseconds(row.peer));
            } else {
                peer.push_back(milliseconds(row.peer));
                library.push_back(milliseconds(row.library));
            }
        }
        double const l = median(library);
        double const p = median(peer);
        // A ratio below 1 means the library was faster. The check is optional and runs after the
        // timed rounds.
        std::printf("| %s | %s | %.2f | %.2f | %.2f | %d | %s |\n", row.operation.c_str(), row.page.c_str(), l, p,
                    l / p, rounds, row.check ? row.check().c_str() : "");
        // Shows each row as soon as it is done, even when the output goes to a pipe or a file.
        std::fflush(stdout);
    }
    double const wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - wall_start).count();
    std::printf("\nload average after: %s\n", load_average().c_str());
    // Near 1.0 when neither side ran on more than one thread.
    std::printf("process CPU time / wall time while timing: %.2f\n", (cpu_seconds() - cpu_start) / wall);
}

}  // namespace velmo_peers
