#pragma once
// The processing worksheet's selection as one value: the sets and subsets ticked (a subset counts
// only under a ticked set under a ticked root), the grid rows they select, the data of the ticked
// sets that each tab counts as its initial data (nT of the ratio n/nT) and the rejected-data minor
// index. The subset tree publishes it from its ticks and the grid's working indexes and writes
// the grid's marks from it; its observers are told after each change, once, with the new value
// (the tree's node counts are one), and the tabs read their nT from it at each intake. A
// publication that changes nothing tells nobody.
#include "engines/ObserverList.h"
#include <array>
#include <functional>
#include <string>
#include <utility>
#include <vector>

class cProcessingSelection {
 public:
  // How a tab counts the rows of its initial data.
  enum class Counting : unsigned char {
    AllRows,        // every datum row
    RightDihedron,  // rows whose sense code the right dihedron engine reads (joints included)
    Optimisation,   // rows whose sense code the optimisation reads (no bare or unknown senses)
  };
  static constexpr int kCountings = 3;
  // The counting of a tab by its index on the tab strip (0 to 9).
  static Counting CountingOfTab(int tab);
  // Whether a datum row of sense code `code` is counted under `counting`.
  static bool Counted(Counting counting, const std::string& code);

  struct State {
    std::array<bool, 100> Sets{};       // sets ticked (the root ticked too)
    std::array<bool, 1000> Subsets{};   // subsets ticked under a ticked set (10 x set + minor)
    std::vector<int> Rows;              // grid rows selected, ascending
    std::array<int, 100> SetRows{};     // datum rows by set
    std::array<int, 100> SetSelected{}; // selected rows by set
    std::array<int, 1000> SubsetRows{}; // datum rows by subset
    std::array<int, kCountings> Initial{};  // rows of ticked sets, by counting
    int Rejected = 9;                   // minor index of rejected data, 0 to 9
    bool operator==(const State&) const = default;
  };

  const State& Value() const { return state_; }

  // The selected rows as the last marking of the grid counted them, by set (0 to 99) and by
  // subset (0 to 999): the marking writes them, the stereonet's subset legend shows them. Setting
  // them tells nobody.
  struct MarkedCounts {
    std::array<int, 100> Sets{};
    std::array<int, 1000> Subsets{};
  };
  const MarkedCounts& Marked() const { return marked_; }
  void Marked(const MarkedCounts& counts) { marked_ = counts; }
  // Rows selected (n before a tab drops the data it cannot read).
  int Selected() const { return static_cast<int>(state_.Rows.size()); }
  // All datum rows; those the tree selects from.
  int Total() const;
  // nT of a tab: the rows of ticked sets it counts.
  int InitialData(int tab) const { return state_.Initial[static_cast<std::size_t>(CountingOfTab(tab))]; }

  // The new value; the observers are told when it differs from the one held.
  void Publish(State s);
  // Publications made meanwhile tell the observers once, when the last guard goes.
  class Batch {
   public:
    explicit Batch(cProcessingSelection& s) : s_(s) { ++s_.batch_; }
    ~Batch();
    Batch(const Batch&) = delete;
    Batch& operator=(const Batch&) = delete;

   private:
    cProcessingSelection& s_;
  };

  using Observer = ObserverList<const cProcessingSelection&>::Observer;
  // Told after each change; the id forgets it.
  int Observe(Observer o);
  void Forget(int id);
  // Changes published so far (a count tests can read).
  int Revision() const { return revision_; }

 private:
  void Tell();

  State state_;
  MarkedCounts marked_;
  ObserverList<const cProcessingSelection&> observers_;
  int revision_ = 0;
  int batch_ = 0;
  bool pending_ = false;
};
