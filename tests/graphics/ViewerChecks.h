#pragma once
// Checks that real viewers read the vector texts the drawer writes, and look at what they made of
// them: Ghostscript renders EPS to an image (and extracts its text), rsvg-convert renders SVG to an
// image, and ezdxf reads and audits DXF and gives back its texts. A document passes only when the
// tool succeeds, the image has the figure's size and is not blank, and the audit repairs nothing.
//
// Documents are checked in batches: all EPS documents of a batch go through one Ghostscript run
// per device and all DXF documents through one Python run, so that a test of many figures stays
// quick. A batch that a broken document upsets is run again document by document.

#include <zlib.h>

#include <array>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <future>
#include <map>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

namespace viewer {

// ---- Images -------------------------------------------------------------------------------------

struct Image {
    int width = 0, height = 0;
    std::vector<uint32_t> pixels;  // 0xAARRGGBB, row by row from the top

    bool Empty() const { return pixels.empty(); }
    uint32_t At(int x, int y) const { return pixels[static_cast<size_t>(y) * width + x]; }
    // The share of pixels that differ from the most common colour: 0 for a blank image.
    double DrawnShare() const {
        if (pixels.empty()) return 0;
        std::map<uint32_t, size_t> counts;
        for (uint32_t p : pixels) ++counts[p];
        size_t most = 0;
        for (const auto& [colour, n] : counts) most = std::max(most, n);
        return 1.0 - static_cast<double>(most) / static_cast<double>(pixels.size());
    }
};

namespace detail {

inline uint32_t BigEndian32(const std::string& s, size_t at) {
    return (static_cast<uint32_t>(static_cast<unsigned char>(s[at])) << 24) |
           (static_cast<uint32_t>(static_cast<unsigned char>(s[at + 1])) << 16) |
           (static_cast<uint32_t>(static_cast<unsigned char>(s[at + 2])) << 8) |
           static_cast<uint32_t>(static_cast<unsigned char>(s[at + 3]));
}

inline int Paeth(int a, int b, int c) {
    const int p = a + b - c, pa = std::abs(p - a), pb = std::abs(p - b), pc = std::abs(p - c);
    if (pa <= pb && pa <= pc) return a;
    return pb <= pc ? b : c;
}

}  // namespace detail

// Decodes an 8-bit, non-interlaced RGB or RGBA PNG (what Ghostscript's png16m and rsvg-convert
// write); false for anything else.
inline bool DecodePng(const std::string& png, Image& out) {
    out = Image();
    static const char signature[] = "\x89PNG\r\n\x1a\n";
    if (png.size() < 8 || png.compare(0, 8, signature, 8) != 0) return false;
    int depth = 0, colourType = -1, interlace = 0;
    std::string idat;
    for (size_t at = 8; at + 12 <= png.size();) {
        const uint32_t length = detail::BigEndian32(png, at);
        const std::string type = png.substr(at + 4, 4);
        if (at + 12 + length > png.size()) return false;
        if (type == "IHDR" && length >= 13) {
            out.width = static_cast<int>(detail::BigEndian32(png, at + 8));
            out.height = static_cast<int>(detail::BigEndian32(png, at + 12));
            depth = static_cast<unsigned char>(png[at + 16]);
            colourType = static_cast<unsigned char>(png[at + 17]);
            interlace = static_cast<unsigned char>(png[at + 20]);
        } else if (type == "IDAT") {
            idat += png.substr(at + 8, length);
        } else if (type == "IEND") {
            break;
        }
        at += 12 + length;
    }
    const int channels = colourType == 2 ? 3 : colourType == 6 ? 4 : 0;
    if (depth != 8 || channels == 0 || interlace != 0 || out.width <= 0 || out.height <= 0 || out.width > 20000 ||
        out.height > 20000)
        return false;
    const size_t stride = static_cast<size_t>(out.width) * channels;
    std::vector<unsigned char> raw((stride + 1) * out.height);
    uLongf rawSize = static_cast<uLongf>(raw.size());
    if (uncompress(raw.data(), &rawSize, reinterpret_cast<const Bytef*>(idat.data()),
                   static_cast<uLong>(idat.size())) != Z_OK ||
        rawSize != raw.size())
        return false;
    std::vector<unsigned char> previous(stride, 0), row(stride);
    out.pixels.reserve(static_cast<size_t>(out.width) * out.height);
    for (int y = 0; y < out.height; ++y) {
        const unsigned char* line = raw.data() + y * (stride + 1);
        const int filter = line[0];
        for (size_t i = 0; i < stride; ++i) {
            const int x = line[1 + i];
            const int a = i >= static_cast<size_t>(channels) ? row[i - channels] : 0;
            const int b = previous[i];
            const int c = i >= static_cast<size_t>(channels) ? previous[i - channels] : 0;
            int v;
            switch (filter) {
                case 0: v = x; break;
                case 1: v = x + a; break;
                case 2: v = x + b; break;
                case 3: v = x + (a + b) / 2; break;
                case 4: v = x + detail::Paeth(a, b, c); break;
                default: return false;
            }
            row[i] = static_cast<unsigned char>(v & 0xFF);
        }
        for (int x = 0; x < out.width; ++x) {
            const unsigned char* p = &row[static_cast<size_t>(x) * channels];
            const uint32_t alpha = channels == 4 ? p[3] : 0xFF;
            out.pixels.push_back((alpha << 24) | (static_cast<uint32_t>(p[0]) << 16) |
                                 (static_cast<uint32_t>(p[1]) << 8) | p[2]);
        }
        previous = row;
    }
    return true;
}

// ---- Files and processes ------------------------------------------------------------------------

// A fresh temporary folder, removed with the object.
class TempFolder {
public:
    TempFolder() {
        std::string pattern = (std::filesystem::temp_directory_path() / "orvane-viewer-XXXXXX").string();
        if (char* made = mkdtemp(pattern.data())) path_ = made;
    }
    // ORVANE_KEEP_VIEWER_FILES set keeps the documents and what the viewers made of them.
    ~TempFolder() {
        std::error_code ec;
        if (!path_.empty() && !std::getenv("ORVANE_KEEP_VIEWER_FILES")) std::filesystem::remove_all(path_, ec);
    }
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;
    const std::filesystem::path& path() const { return path_; }

private:
    std::filesystem::path path_;
};

// Written as the exporting windows write it: the text and one CR LF.
inline void WriteText(const std::filesystem::path& file, const std::string& text) {
    std::ofstream out(file, std::ios::binary);
    out << text << "\r\n";
}

inline void WriteRaw(const std::filesystem::path& file, const std::string& text) {
    std::ofstream out(file, std::ios::binary);
    out << text;
}

inline std::string ReadText(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

inline std::string Quoted(const std::filesystem::path& p) { return "'" + p.string() + "'"; }

struct RunResult {
    bool ok = false;
    std::string output;  // what the tool wrote (stdout and stderr)
};

// Runs a command whose arguments are fixed paths of the temporary folder.
inline RunResult Run(const std::string& command, const std::filesystem::path& log) {
    const std::string full = command + " > " + Quoted(log) + " 2>&1";
    const int status = std::system(full.c_str());
    return {status == 0, ReadText(log)};
}

inline std::string FromHex(const std::string& hex) {
    std::string out;
    for (size_t i = 0; i + 1 < hex.size(); i += 2) out += static_cast<char>(std::stoi(hex.substr(i, 2), nullptr, 16));
    return out;
}

// ---- Documents ----------------------------------------------------------------------------------

enum class Kind { Eps, Svg, Dxf };

struct Result {
    bool ok = false;
    std::string output;               // the tool's messages and what the check found wrong
    Image image;                      // EPS and SVG: the rendered figure
    std::string text;                 // EPS: the text Ghostscript extracts (UTF-8)
    std::vector<std::string> texts;   // DXF: the values of the TEXT entities as ezdxf reads them
    std::vector<std::string> repairs; // DXF: every error and fix of the loader and the audit
    int entities = -1;                // DXF: entities in the model space
};

// The trailers the owners append, by document kind.
inline std::string EpsFirstFlavourDocument(const std::string& body) {
    return body + "\r\ngrestore\r\nshowpage\r\n%%EndDocument";
}
inline std::string EpsSecondFlavourDocument(const std::string& body) { return body + "\r\ngrestore\r\nshowpage\r\n%%EOF"; }
inline std::string SvgDocument(const std::string& body) { return body + "\r\n  </g>\r\n</svg>"; }
inline std::string DxfDocument(const std::string& body) { return body + "\r\n  0\r\nENDSEC\r\n  0\r\nEOF"; }

class Batch {
public:
    // A document of a figure of width x height units (its picture's scale size), which the
    // viewer must render at that size: one unit is one point in EPS and one pixel in SVG.
    size_t Add(Kind kind, const std::string& document, int width = 0, int height = 0) {
        items_.push_back({kind, document, width, height, {}, {}});
        return items_.size() - 1;
    }
    size_t size() const { return items_.size(); }
    // EPS documents also go through Ghostscript's text extraction (one more run).
    void ExtractTexts(bool value) { extractTexts_ = value; }
    const Result& operator[](size_t i) const { return items_[i].result; }

    void Run() {
        std::vector<size_t> eps, svg, dxf;
        for (size_t i = 0; i < items_.size(); ++i) {
            auto& item = items_[i];
            item.file = folder_.path() / ("doc" + std::to_string(i) + Extension(item.kind));
            WriteText(item.file, item.document);
            (item.kind == Kind::Eps ? eps : item.kind == Kind::Svg ? svg : dxf).push_back(i);
        }
        // The three viewers work side by side.
        auto postscript = std::async(std::launch::async, [&] { RunGhostscript(eps); });
        auto svgs = std::async(std::launch::async, [&] { RunRsvg(svg); });
        RunEzdxf(dxf);
        postscript.get();
        svgs.get();
        for (auto& item : items_) Judge(item);
    }

private:
    struct Item {
        Kind kind;
        std::string document;
        int width, height;
        Result result;
        std::filesystem::path file;
    };

    static const char* Extension(Kind k) { return k == Kind::Eps ? ".eps" : k == Kind::Svg ? ".svg" : ".dxf"; }

    std::string Files(const std::vector<size_t>& which) const {
        std::string list;
        for (size_t i : which) list += " " + Quoted(items_[i].file);
        return list;
    }

    // One Ghostscript run per device over all documents; each EPS document is one page. When the
    // run fails, each document is run alone to find the one that fails.
    void RunGhostscript(const std::vector<size_t>& which) {
        if (which.empty()) return;
        const auto dir = folder_.path();
        auto pageFile = [&](const std::string& stem, size_t page, const char* ext) {
            char name[64];
            std::snprintf(name, sizeof name, "%s%04zu%s", stem.c_str(), page, ext);
            return dir / name;
        };
        for (const char* device : {"png16m", "txtwrite"}) {
            const bool png = std::string(device) == "png16m";
            if (!png && !extractTexts_) continue;
            const char* ext = png ? ".png" : ".txt";
            auto command = [&](const std::string& stem, const std::vector<size_t>& docs) {
                return "gs -q -dSAFER -dBATCH -dNOPAUSE -r72 -dEPSCrop -sDEVICE=" + std::string(device) + " -o " +
                       Quoted(dir / (stem + "%04d" + ext)) + Files(docs);
            };
            auto passed = [&](const RunResult& r, const std::string& stem, size_t pages) {
                return r.ok && r.output.find("Error") == std::string::npos &&
                       std::filesystem::exists(pageFile(stem, pages, ext)) &&
                       !std::filesystem::exists(pageFile(stem, pages + 1, ext));
            };
            const std::string stem = std::string(device) + "-all-";
            const auto all = RunParallel({command(stem, which)}, device)[0];
            const bool together = passed(all, stem, which.size());
            std::vector<std::string> stems, commands;
            for (size_t i : which) {
                stems.push_back(together ? stem : std::string(device) + "-" + std::to_string(i) + "-");
                if (!together) commands.push_back(command(stems.back(), {i}));
            }
            const auto alone = RunParallel(commands, std::string(device) + "-alone");
            for (size_t k = 0; k < which.size(); ++k) {
                Result& res = items_[which[k]].result;
                const RunResult& r = together ? all : alone[k];
                if (!(together || passed(r, stems[k], 1))) res.output += std::string(device) + " failed:\n" + r.output;
                const std::string page = ReadText(pageFile(stems[k], together ? k + 1 : 1, ext));
                if (png) {
                    if (!DecodePng(page, res.image)) res.output += "no image\n";
                } else {
                    res.text = page;
                }
            }
        }
    }

    void RunRsvg(const std::vector<size_t>& which) {
        std::vector<std::string> commands;
        auto png = [&](size_t i) { return folder_.path() / ("svg" + std::to_string(i) + ".png"); };
        for (size_t i : which) commands.push_back("rsvg-convert -o " + Quoted(png(i)) + " " + Quoted(items_[i].file));
        const auto results = RunParallel(commands, "rsvg");
        for (size_t k = 0; k < which.size(); ++k) {
            Result& res = items_[which[k]].result;
            if (!results[k].ok) res.output += "rsvg-convert failed\n" + results[k].output;
            if (!DecodePng(ReadText(png(which[k])), res.image)) res.output += "no image\n";
        }
    }

    // Runs the commands side by side, eight at a time, from one shell; their results in order.
    std::vector<RunResult> RunParallel(const std::vector<std::string>& commands, const std::string& stem) const {
        const auto dir = folder_.path();
        auto file = [&](size_t i, const char* kind) { return dir / (stem + "-" + std::to_string(i) + kind); };
        std::string script;
        for (size_t i = 0; i < commands.size(); ++i) {
            script += "( " + commands[i] + " > " + Quoted(file(i, ".log")) + " 2>&1; echo $? > " +
                      Quoted(file(i, ".status")) + " ) &\n";
            if (i % 8 == 7) script += "wait\n";
        }
        script += "wait\n";
        const auto scriptFile = dir / (stem + ".sh");
        WriteRaw(scriptFile, script);
        [[maybe_unused]] const int status = std::system(("sh " + Quoted(scriptFile)).c_str());
        std::vector<RunResult> results;
        for (size_t i = 0; i < commands.size(); ++i) {
            const std::string status = ReadText(file(i, ".status"));
            results.push_back({status.rfind("0\n", 0) == 0, ReadText(file(i, ".log"))});
        }
        return results;
    }

    // One Python run over all DXF documents: each is read by ezdxf's recovering loader (which
    // reports what it had to repair and decodes the \\U+XXXX notation), audited, and its texts
    // listed (as hex of UTF-8, so that no console encoding stands between).
    void RunEzdxf(const std::vector<size_t>& which) {
        if (which.empty()) return;
        const auto script = folder_.path() / "audit.py";
        WriteRaw(script,
                 "import sys, ezdxf\n"
                 "from ezdxf import recover\n"
                 "for path in sys.argv[1:]:\n"
                 "    print('FILE')\n"
                 "    try:\n"
                 "        doc, loading = recover.readfile(path)\n"
                 "    except Exception as e:\n"
                 "        print('REPAIR unreadable:', type(e).__name__, str(e).replace('\\n', ' '))\n"
                 "        continue\n"
                 "    for auditor in (loading, doc.audit()):\n"
                 "        for e in auditor.errors: print('REPAIR error:', e.code, e.message)\n"
                 "        for f in auditor.fixes: print('REPAIR fix:', f.code, f.message)\n"
                 "    msp = doc.modelspace()\n"
                 "    for t in msp.query('TEXT'): print('TEXT', t.dxf.text.encode('utf-8').hex())\n"
                 "    print('ENTITIES', len(msp))\n");
        const auto r = viewer::Run("/usr/bin/python3 " + Quoted(script) + Files(which), folder_.path() / "dxf.log");
        std::istringstream lines(r.output);
        std::string line;
        long current = -1;
        std::string stray;
        while (std::getline(lines, line)) {
            if (line == "FILE") {
                ++current;
                continue;
            }
            if (current < 0 || current >= static_cast<long>(which.size())) {
                stray += line + "\n";
                continue;
            }
            Result& res = items_[which[current]].result;
            if (line.rfind("REPAIR ", 0) == 0) {
                res.repairs.push_back(line.substr(7));
            } else if (line.rfind("TEXT ", 0) == 0) {
                res.texts.push_back(FromHex(line.substr(5)));
            } else if (line.rfind("ENTITIES ", 0) == 0) {
                res.entities = std::stoi(line.substr(9));
            } else {
                res.output += line + "\n";
            }
        }
        for (size_t i : which) {
            Result& res = items_[i].result;
            if (!r.ok) res.output += "python failed\n" + stray;
            for (const auto& repair : res.repairs) res.output += repair + "\n";
        }
    }

    static void Judge(Item& item) {
        Result& res = item.result;
        if (item.kind == Kind::Dxf) {
            if (res.entities <= 0) res.output += "no entities read\n";
            res.ok = res.output.empty();
            return;
        }
        if (!res.image.Empty()) {
            if (item.width > 0 && (res.image.width != item.width || res.image.height != item.height))
                res.output += "image of " + std::to_string(res.image.width) + " x " +
                              std::to_string(res.image.height) + " instead of " + std::to_string(item.width) +
                              " x " + std::to_string(item.height) + "\n";
            if (res.image.DrawnShare() == 0) res.output += "blank image\n";
        }
        res.ok = res.output.empty();
    }

    TempFolder folder_;
    std::vector<Item> items_;
    bool extractTexts_ = false;
};

// Single documents, for tests of one figure.
// ---- Bitmaps -------------------------------------------------------------------------------------

// The width and height ImageMagick reads from a bitmap file; {0, 0} when it cannot read it.
inline std::pair<int, int> BitmapSize(const std::filesystem::path& file) {
    const std::filesystem::path log = file.string() + ".identify";
    const RunResult r = Run("identify -format '%w %h' " + Quoted(file), log);
    std::filesystem::remove(log);
    int w = 0, h = 0;
    if (!r.ok || !(std::istringstream(r.output) >> w >> h)) return {0, 0};
    return {w, h};
}

inline Result Check(Kind kind, const std::string& document, int width = 0, int height = 0) {
    Batch batch;
    batch.Add(kind, document, width, height);
    batch.Run();
    return batch[0];
}

}  // namespace viewer
