#pragma once
// What the benchmarks share: timing a pass as the fastest of several runs, a temporary folder and a
// sink that keeps measured work from being optimised away. Benchmarks print figures; they check
// nothing.
#include <algorithm>
#include <chrono>
#include <cstddef>
#include <cstdlib>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <vector>

namespace bench {

inline volatile std::size_t g_sink;   // measured work writes here

// Microseconds of one pass: the fastest of `repeats` runs of `rounds` passes (other load on the
// machine only adds time). `body(round)` is one pass.
template <typename F>
double MicrosPerPass(int rounds, int repeats, F&& body) {
    double best = 1e300;
    for (int rep = 0; rep < repeats; ++rep) {
        auto start = std::chrono::steady_clock::now();
        for (int r = 0; r < rounds; ++r) body(r);
        std::chrono::duration<double, std::micro> spent = std::chrono::steady_clock::now() - start;
        best = std::min(best, spent.count() / rounds);
    }
    return best;
}

// Milliseconds of one run of `body()`: the fastest of `repeats` runs.
template <typename F>
double FastestMillis(int repeats, F&& body) {
    return MicrosPerPass(1, repeats, [&](int) { body(); }) / 1000;
}

// The median of some timings.
inline double Median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v.empty() ? 0 : v[v.size() / 2];
}

// Milliseconds of a steady-clock duration.
inline double Millis(std::chrono::steady_clock::duration d) { return std::chrono::duration<double, std::milli>(d).count(); }

// A new folder under the system's temporary folder, removed with everything in it at the end.
class TempFolder {
public:
    TempFolder() {
        std::string tmpl = (std::filesystem::temp_directory_path() / "ombrel-bench-XXXXXX").string();
        if (!mkdtemp(tmpl.data())) throw std::runtime_error("cannot make a temporary folder");
        path_ = tmpl;
    }
    ~TempFolder() {
        std::error_code ec;
        std::filesystem::remove_all(path_, ec);
    }
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;
    const std::string& native() const { return path_; }

private:
    std::string path_;
};

}  // namespace bench
