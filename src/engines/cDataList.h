#pragma once
// A list of an engine's data numbered from 1 (element 0 holds nothing), each entry with its
// weight, its grid row and the Id its row held when the entry was read.
#include <string>
#include <vector>

#include "engines/cDataRowLinks.h"
#include "engines/cDataWeights.h"

template <class Entry>
struct cDataList {
  std::vector<Entry> E{Entry{}};  // 1..Count()
  cDataWeights W;
  cDataRowLinks Rows;
  std::vector<std::string> Ids{std::string{}};  // 1..Count(): the Id of the entry's row at the intake

  int Count() const { return static_cast<int>(E.size()) - 1; }
  Entry& operator[](int i) { return E[static_cast<std::size_t>(i)]; }
  const Entry& operator[](int i) const { return E[static_cast<std::size_t>(i)]; }
  float Weight(int i) const { return W.Value[static_cast<std::size_t>(i)]; }
  const std::string& Id(int i) const { return Ids[static_cast<std::size_t>(i)]; }
  void Clear() {
    E.assign(1, Entry{});
    W.Clear();
    Rows.Clear();
    Ids.assign(1, std::string{});
  }
  void Add(const Entry& e, float factor, int mode, bool on, int row, int key, const std::string& id = {}) {
    E.push_back(e);
    W.Add(factor, mode, on);
    Rows.Add(row, key);
    Ids.push_back(id);
  }
  // Appends entry i of another list with its weight and row as they are.
  void CopyEntry(const cDataList& from, int i) {
    const auto s = static_cast<std::size_t>(i);
    E.push_back(from.E[s]);
    W.Factor.push_back(from.W.Factor[s]);
    W.Value.push_back(from.W.Value[s]);
    Rows.Keys.push_back(from.Rows.Keys[s]);
    Rows.Rows.push_back(from.Rows.Rows[s]);
    Ids.push_back(from.Ids[s]);
  }
  // The values of one field, numbered from 1, as the drawer and the geometry take them.
  template <class F>
  std::vector<float> Values(F field) const {
    std::vector<float> v(E.size(), 0.0f);
    for (std::size_t i = 1; i < E.size(); ++i) v[i] = field(E[i]);
    return v;
  }
};
