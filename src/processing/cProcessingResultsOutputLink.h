#pragma once
// What the other parts of a processing worksheet, its data worksheet and the main frame ask of
// the results output (cProcessingResultsOutput implements it): the site texts the results carry,
// the general option of the copy of data, the results text of the shown tab and the export of
// every graph of the tab.
#include <string>

class cProcessingResultsOutputLink {
 public:
  virtual ~cProcessingResultsOutputLink() = default;

  // The first five are set by the data worksheet's properties; structure and comment by the site
  // dialog alone (and the comment by a report replay, from each solution).
  virtual const std::string& SiteId() const = 0;
  virtual void SiteId(const std::string& v) = 0;
  virtual const std::string& SiteLong() const = 0;
  virtual void SiteLong(const std::string& v) = 0;
  virtual const std::string& SiteLat() const = 0;
  virtual void SiteLat(const std::string& v) = 0;
  virtual const std::string& SiteLocation() const = 0;
  virtual void SiteLocation(const std::string& v) = 0;
  virtual const std::string& SiteContext() const = 0;
  virtual void SiteContext(const std::string& v) = 0;
  virtual const std::string& SiteStructure() const = 0;
  virtual void SiteStructure(const std::string& v) = 0;
  // The site's own Structure property: taken over unless the user typed another structure in
  // the site dialog.
  virtual void SiteStructureFromSite(const std::string& v) = 0;
  virtual const std::string& SiteComment() const = 0;
  virtual void SiteComment(const std::string& v) = 0;
  // Whether the copy of data asks first which rows and subsets (the general option).
  virtual bool ShowDialogCopyDataToClipboard() const = 0;
  virtual void ShowDialogCopyDataToClipboard(bool v) = 0;

  // The results text of the shown tab (header line first when bclipHeader).
  virtual std::string ResultsClipData(bool bclipHeader) = 0;
  // Every graph of the shown tab to files: to base path + suffix + extension.
  virtual void ExportAllGraphics(const std::string& strBasePath, const std::string& strExtension,
                                 bool bStereogramOnly) = 0;
};
