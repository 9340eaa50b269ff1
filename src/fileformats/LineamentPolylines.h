#pragma once
// Polylines read from a lineament file, held until the rows are made from them. A drawing of
// millions of lines would take some 200 bytes a line as strings in vectors; here a polyline
// takes a small record and its texts lie one after the other in blocks of a megabyte, a length
// byte before each. A coordinate that its cell shows as a single-precision number is held as that
// number (four bytes).
#include <cstddef>
#include <cstdint>
#include <deque>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

class LineamentPolylines {
 public:
  // Starts a polyline; its vertices follow. Rounded polylines show their coordinates rounded to
  // 6 decimals; the others with at most seven significant digits.
  void Begin(bool rounded, std::string_view comment = {});
  // Adds a vertex to the last polyline.
  void Vertex(std::string_view x, std::string_view y);
  std::size_t size() const { return polylines_.size(); }
  bool empty() const { return polylines_.empty(); }
  // Rows the polylines make: one a segment (n - 1 for a polyline of n > 1 vertices).
  std::size_t Segments() const { return segments_; }

  // The polylines in order, each coordinate as its cell shows it.
  class Cursor {
   public:
    explicit Cursor(const LineamentPolylines& lines) : lines_(lines) {}
    // Moves to the next polyline; false after the last.
    bool Next();
    const std::string& Comment() const { return comment_; }
    std::size_t Vertices() const { return vertices_; }
    // The next coordinate of the polyline (x then y of each vertex in turn), as its cell shows it.
    std::string Coordinate();

   private:
    std::string_view Text();  // the next text as held
    const LineamentPolylines& lines_;
    std::size_t polyline_ = 0, block_ = 0, at_ = 0;
    bool started_ = false, rounded_ = false;
    std::size_t vertices_ = 0;
    std::string comment_;
  };

 private:
  struct Record {
    std::uint32_t vertices = 0;
    bool rounded = false;
  };
  struct Block {
    std::unique_ptr<char[]> data;
    std::size_t size = 0, used = 0;
  };
  void Put(std::string_view text);
  void PutNumber(float value);
  void Coordinate(std::string_view text, bool rounded);
  char* Room(std::size_t bytes);

  std::deque<Record> polylines_;  // a deque: no copy of the whole as it grows
  std::vector<Block> blocks_;
  std::size_t segments_ = 0;
};
