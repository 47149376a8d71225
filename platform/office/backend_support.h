#pragma once
// Pieces every backend needs: its open workbooks in window order, the file name a workbook's
// window shows, and the cells along a range's edge.
#include <algorithm>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "platform/office/office.h"

namespace office {

// The open workbooks of one office by id; the workbook opened last is the active window.
template <typename Book>
class OpenBooks {
public:
    int Insert(Book book) {
        int id = ++nextId_;
        books_.emplace(id, Entry{std::move(book), ++order_});
        return id;
    }
    Book& Get(int id) {
        auto it = books_.find(id);
        if (it == books_.end()) throw Error("the workbook is closed");
        return it->second.book;
    }
    void Erase(int id) { books_.erase(id); }
    void Clear() { books_.clear(); }
    // The ids, the active window first.
    std::vector<int> Windows() const {
        std::vector<int> ids;
        for (const auto& [id, e] : books_) ids.push_back(id);
        std::sort(ids.begin(), ids.end(), [&](int a, int b) { return books_.at(a).order > books_.at(b).order; });
        return ids;
    }
    template <typename F>
    void ForEach(F f) {
        for (auto& [id, e] : books_) f(e.book);
    }
    // The name of the next new workbook: "Book1", "Book2"...
    std::string NewName() { return "Book" + std::to_string(++added_); }

private:
    struct Entry {
        Book book;
        int order;
    };
    std::map<int, Entry> books_;
    int nextId_ = 0;
    int order_ = 0;
    int added_ = 0;
};

// The file name of a Windows-form path: the text after its last backslash.
inline std::string FileNameOf(std::string_view path) {
    std::size_t slash = path.find_last_of('\\');
    return std::string(slash == std::string_view::npos ? path : path.substr(slash + 1));
}

// The cells that carry the given edge of a range: its first or last column, or its first or last
// row. Each of them gets that edge's line.
inline Range EdgeCells(const Range& range, Edge edge) {
    Range side = range;
    if (edge == Edge::Left) side.lastColumn = range.firstColumn;
    if (edge == Edge::Right) side.firstColumn = range.lastColumn;
    if (edge == Edge::Top) side.lastRow = range.firstRow;
    if (edge == Edge::Bottom) side.firstRow = range.lastRow;
    return side;
}

}  // namespace office
