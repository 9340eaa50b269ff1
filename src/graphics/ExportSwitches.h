#pragma once

// Which vector documents a drawing also writes beside its screen picture. Each switch names one
// document; with none on, a drawing draws for the screen only. A drawing that has a switch on
// writes that document whole (header, figure, trailer) into its vector texts.
struct ExportSwitches {
    bool EPS = false;   // EPS document for embedding: the owner's trailer restores the saved state
    bool EPS2 = false;  // stand-alone one-page EPS document (a graph exported to a file)
    bool DXF = false;   // DXF document with its header, tables and blocks
    bool DXF2 = false;  // DXF entities only, without any header
    bool SVG = false;   // SVG document

    // True when any vector document is written.
    bool Any() const { return EPS || EPS2 || DXF || DXF2 || SVG; }

    friend bool operator==(const ExportSwitches&, const ExportSwitches&) = default;
};
