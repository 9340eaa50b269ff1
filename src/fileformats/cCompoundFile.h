#pragma once
// Reads the streams of a compound document (the container of a legacy .xls workbook): header,
// sector allocation table, directory and mini stream. Every chain is followed with bounds and a
// step limit, so a damaged or hostile file gives an error, never a read outside the file.
#include <array>
#include <string>
#include <vector>

class cCompoundFile {
 public:
  // Reads the container's tables; false with an error description when it is none.
  bool Open(const std::string& bytes, std::string& error);
  // The stream named name (compared without regard to case) of the root storage; false when
  // there is none or its chain is damaged.
  bool Stream(const std::string& name, std::string& out, std::string& error) const;

 private:
  bool Chain(const std::vector<unsigned>& table, unsigned start, std::size_t size, bool mini,
             std::string& out) const;
  struct Entry {
    std::string name;
    int type = 0;
    unsigned start = 0;
    std::size_t size = 0;
    std::array<unsigned, 3> links{};  // left sibling, right sibling, child
  };
  const std::string* bytes_ = nullptr;
  std::size_t sectorSize_ = 512, miniSectorSize_ = 64, miniCutoff_ = 4096;
  std::vector<unsigned> fat_, miniFat_;
  std::vector<Entry> entries_;
  std::string miniStream_;
};
