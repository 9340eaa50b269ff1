#pragma once
// The optimisation tab's floating separation box while it is loaded (else nullptr), which mirrors
// what the tab shows. The optimisation tab's commands implement it; the stress controls and the
// right dihedron's commands, which refresh it, are handed it.
class frmDialog_ShearOptimisationSeparation;

class cSeparationBoxSource {
 public:
  virtual ~cSeparationBoxSource() = default;

  virtual frmDialog_ShearOptimisationSeparation* ShearOptimisationBox() const = 0;
};
