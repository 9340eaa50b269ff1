#pragma once
// What a reader took from a file, held until the whole file has been read without error and
// then applied to the grid, the property array and the interface object in one go.
#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "fileformats/cOrvaneDataSheetInterface.h"

struct cOrvaneDataSheetInterface::ParsedFile {
  // Site texts in the worksheet's slot order; read only when the file replaces the content.
  std::optional<SiteProperties> site;
  // Data rows: texts of grid columns 1..47 (index 0 unused). Only the first `width` columns
  // of a row are set (a short line leaves the columns after it as the grid held them).
  struct Row {
    std::array<std::string, 48> cells{};
    int width = 47;
  };
  // The rows read, packed one after the other (a row as its texts with their lengths, not as 48
  // strings), so that a file of a million rows is held in about its own size until it is
  // applied. The last row stays whole, for a reader to complete it (back()); rows are read back in
  // order.
  class RowList {
  public:
    void push_back(Row&& row) {
      if (last_) Pack(*last_);
      last_ = std::move(row);
      ++count_;
    }
    Row& back() { return *last_; }
    bool empty() const { return count_ == 0; }
    std::size_t size() const { return count_; }

    class const_iterator {
    public:
      const Row& operator*() const { return row_; }
      const_iterator& operator++() {
        ++index_;
        Load();
        return *this;
      }
      bool operator!=(const const_iterator& o) const { return index_ != o.index_; }

    private:
      friend class RowList;
      const_iterator(const RowList& list, std::size_t index) : list_(&list), index_(index) { Load(); }
      void Load() {
        if (index_ >= list_->count_) return;
        if (index_ + 1 == list_->count_) {
          row_ = *list_->last_;
          return;
        }
        const char* p = list_->packed_.data() + at_;
        row_.width = static_cast<unsigned char>(*p++);
        for (std::size_t c = 1; c < row_.cells.size(); ++c) {
          std::size_t n = 0;
          for (int shift = 0;; shift += 7) {
            const auto b = static_cast<unsigned char>(*p++);
            n |= static_cast<std::size_t>(b & 0x7F) << shift;
            if (!(b & 0x80)) break;
          }
          row_.cells[c].assign(p, n);
          p += n;
        }
        at_ = static_cast<std::size_t>(p - list_->packed_.data());
      }
      const RowList* list_;
      std::size_t index_, at_ = 0;
      Row row_;
    };
    const_iterator begin() const { return {*this, 0}; }
    const_iterator end() const { return {*this, count_}; }

  private:
    void Pack(const Row& row) {
      packed_.push_back(static_cast<char>(row.width));
      for (std::size_t c = 1; c < row.cells.size(); ++c) {
        std::size_t n = row.cells[c].size();
        do {
          packed_.push_back(static_cast<char>((n & 0x7F) | (n > 0x7F ? 0x80 : 0)));
          n >>= 7;
        } while (n);
        packed_.insert(packed_.end(), row.cells[c].begin(), row.cells[c].end());
      }
    }
    std::vector<char> packed_;
    std::optional<Row> last_;
    std::size_t count_ = 0;
  };
  RowList rows;
  // Data rows handed over one at a time instead of being held (filled instead of `rows` by
  // the reader of the delimited file, which checks its file first and then hands the rows over
  // from the file's text): rowCount rows; forEachRow calls its argument with each row.
  std::size_t rowCount = 0;
  std::function<void(const std::function<void(const Row&)>&)> forEachRow;

  struct Node {
    bool primary = true;
    int index = 0;
    std::string label;
    std::optional<int> color;      // unset: keep the colour
    std::optional<bool> checked;   // unset: keep the flag
  };
  std::vector<Node> nodes;
  bool nodeBlockRead = false;  // the reader looked for nodes (NodePropertiesExist is set afresh)

  struct Solution {
    bool isCurrentName = false;  // a "Current solution" line: taken only as solution 0
    std::string name, parameters, subsets, initData, comment, processParam;
  };
  bool solutionsRead = false;  // the format carries solutions
  std::vector<Solution> solutions;

  struct Group {
    int index = 0;
    std::string label;
    bool select = false;
    int color = 0;
  };
  std::vector<Group> groups;

  // A read of a format without solutions leaves the worksheet with its current solution alone.
  bool clearsSolutions = false;
  // An empty row where an added file lands is filled rather than kept (not for the DOS file).
  bool skipEmptyLandingRow = true;
  // Lineament rows are numbered on from the highest lineament of the grid they are added to:
  // Apply sets the offset before the rows are made.
  bool numbersLineaments = false;
  long long lineamentOffset = 0;
};
