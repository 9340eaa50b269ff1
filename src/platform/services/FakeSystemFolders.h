/*
 * Returns two public strings that can be overwritten directly, so the next call gives the new
 * value.
 */
#pragma once

#include "platform/services/SystemFolders.h"

// Answers set by a test.
class FakeSystemFolders : public SystemFolders {
 public:
  std::string documents = "/home/user/Documents";
  std::string executableDate = "01/02/2026";
  std::string DocumentsFolder() const override { return documents; }
  std::string ExecutableDate() const override { return executableDate; }
};

