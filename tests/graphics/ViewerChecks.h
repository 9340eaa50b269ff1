#pragma once
// Checks that real viewers accept the vector texts the drawer writes: Ghostscript renders EPS,
// rsvg-convert renders SVG and ezdxf's auditor finds no error in DXF. Each check writes the
// complete document into a fresh temporary folder and runs the tool as a child process.

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace viewer {

struct Result {
    bool ok = false;
    std::string output;  // what the tool wrote (stdout and stderr)
};

// A fresh temporary folder, removed with the object.
class TempFolder {
public:
    TempFolder() {
        std::string pattern = (std::filesystem::temp_directory_path() / "orvane-viewer-XXXXXX").string();
        if (char* made = mkdtemp(pattern.data())) path_ = made;
    }
    ~TempFolder() {
        std::error_code ec;
        if (!path_.empty()) std::filesystem::remove_all(path_, ec);
    }
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;
    const std::filesystem::path& path() const { return path_; }

private:
    std::filesystem::path path_;
};

inline void WriteText(const std::filesystem::path& file, const std::string& text) {
    std::ofstream out(file, std::ios::binary);
    out << text << "\r\n";
}

inline std::string ReadText(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

// Runs a command whose arguments are fixed paths of the temporary folder.
inline Result Run(const std::string& command, const std::filesystem::path& folder) {
    const auto log = folder / "tool.log";
    const std::string full = command + " > '" + log.string() + "' 2>&1";
    const int status = std::system(full.c_str());
    return {status == 0, ReadText(log)};
}

// The trailers the owners append, by document kind.
inline std::string EpsFirstFlavourDocument(const std::string& body) {
    return body + "\r\ngrestore\r\nshowpage\r\n%%EndDocument";
}
inline std::string EpsSecondFlavourDocument(const std::string& body) { return body + "\r\nshowpage\r\n%%EOF"; }
inline std::string SvgDocument(const std::string& body) { return body + "\r\n  </g>\r\n</svg>"; }
inline std::string DxfDocument(const std::string& body) { return body + "\r\n  0\r\nENDSEC\r\n  0\r\nEOF"; }

inline Result GhostscriptRenders(const std::string& document) {
    TempFolder folder;
    const auto file = folder.path() / "figure.eps";
    WriteText(file, document);
    Result r = Run("gs -q -dSAFER -dBATCH -dNOPAUSE -sDEVICE=png16m -r36 -dEPSCrop -o '" +
                       (folder.path() / "figure.png").string() + "' '" + file.string() + "'",
                   folder.path());
    if (r.output.find("Error") != std::string::npos) r.ok = false;
    return r;
}

inline Result RsvgRenders(const std::string& document) {
    TempFolder folder;
    const auto file = folder.path() / "figure.svg";
    WriteText(file, document);
    return Run("rsvg-convert -o '" + (folder.path() / "figure.png").string() + "' '" + file.string() + "'",
               folder.path());
}

inline Result EzdxfAudits(const std::string& document) {
    TempFolder folder;
    const auto file = folder.path() / "figure.dxf";
    WriteText(file, document);
    const auto script = folder.path() / "audit.py";
    WriteText(script,
              "import sys, ezdxf\n"
              "doc = ezdxf.readfile(sys.argv[1])\n"
              "auditor = doc.audit()\n"
              "for e in auditor.errors: print('ERROR', e.message)\n"
              "print('entities', len(doc.modelspace()))\n"
              "sys.exit(1 if auditor.has_errors else 0)\n");
    return Run("/usr/bin/python3 '" + script.string() + "' '" + file.string() + "'", folder.path());
}

}  // namespace viewer
