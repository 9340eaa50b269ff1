#pragma once
// One solution of a processing worksheet as it is kept, saved and handed between worksheets: its
// name, the tensor parameters text, the subsets it was found on, its initial data, the user's
// comment and the process parameters of the run.
#include <string>

struct SolutionRecord {
  std::string name;
  std::string parameters;
  std::string subsets;
  std::string initData;
  std::string comment;
  std::string processParam;

  bool operator==(const SolutionRecord&) const = default;
};

