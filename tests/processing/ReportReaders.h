#pragma once
// The real readers of the report pages and documents, run from tests: a strict HTML5 parse
// (html5lib), a headless browser's screenshot (Chromium), the headless office suite's conversion
// to PDF (LibreOffice) and the PDF tools (pdfinfo, pdftotext, pdftoppm); and what the tests look
// for in the pictures they give.
#include <QImage>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace report_readers {

namespace fs = std::filesystem;

inline void WriteFile(const fs::path& p, const std::string& bytes) {
  std::ofstream f(p, std::ios::binary);
  f << bytes;
}

inline std::string ReadFile(const fs::path& p) {
  std::ifstream f(p, std::ios::binary);
  std::ostringstream s;
  s << f.rdbuf();
  return s.str();
}

inline int Shell(const std::string& command) { return std::system(command.c_str()); }

inline std::string Quoted(const fs::path& p) { return "'" + p.string() + "'"; }

// The number of pages the strict HTML5 parse refuses (each named on the output unless quiet);
// the parser's script is written into dir.
inline int StrictParseFailures(const fs::path& dir, const std::vector<fs::path>& pages, bool quiet = false) {
  const std::string script =
      "import html5lib, sys\n"
      "bad = 0\n"
      "for name in sys.argv[1:]:\n"
      "    try:\n"
      "        html5lib.HTMLParser(strict=True).parse(open(name, 'rb'))\n"
      "    except Exception as e:\n"
      "        print(name, e)\n"
      "        bad += 1\n"
      "sys.exit(bad)\n";
  WriteFile(dir / "parse.py", script);
  std::string command = "/usr/bin/python3 " + Quoted(dir / "parse.py");
  for (const fs::path& page : pages) command += " " + Quoted(page);
  if (quiet) command += " >/dev/null";
  return Shell(command);
}

// A headless browser's screenshot of the page at url, with its profile and its log in dir; the
// browser's exit code (0 when the screenshot was taken).
inline int BrowserScreenshot(const fs::path& dir, const std::string& url, const fs::path& shot, int width = 900,
                             int height = 1500) {
  const std::string command =
      "/usr/bin/chromium --headless --no-sandbox --disable-gpu --disable-quic --no-first-run "
      "--disable-background-networking --disable-component-update --disable-sync "
      "--hide-scrollbars --user-data-dir=" + Quoted(dir / "profile") +
      " --window-size=" + std::to_string(width) + "," + std::to_string(height) + " --screenshot=" + Quoted(shot) +
      " '" + url + "' >" + Quoted(dir / "chromium.log") + " 2>&1";
  return Shell(command);
}

// The documents converted to PDF into out by one run of the headless office suite, with its
// profile and its log (soffice.log) in dir; the suite's exit code.
inline int OfficeToPdf(const fs::path& dir, const std::vector<fs::path>& documents, const fs::path& out) {
  std::string command = "cd " + Quoted(dir) + " && /usr/bin/soffice -env:UserInstallation=file://" +
                        (dir / "profile").string() + " --headless --norestore --convert-to pdf --outdir " +
                        Quoted(out);
  for (const fs::path& d : documents) command += " " + Quoted(d);
  command += " >" + Quoted(dir / "soffice.log") + " 2>&1";
  return Shell(command);
}

struct Rgb {
  int r, g, b;
};

// Where a colour lies in a picture: its pixel count and the centre of its pixels.
struct Spot {
  int count = 0;
  double x = 0, y = 0;
};

inline Spot Find(const QImage& img, Rgb c, int tolerance) {
  Spot s;
  for (int y = 0; y < img.height(); ++y)
    for (int x = 0; x < img.width(); ++x) {
      const QRgb p = img.pixel(x, y);
      if (std::abs(qRed(p) - c.r) <= tolerance && std::abs(qGreen(p) - c.g) <= tolerance &&
          std::abs(qBlue(p) - c.b) <= tolerance) {
        ++s.count;
        s.x += x;
        s.y += y;
      }
    }
  if (s.count) {
    s.x /= s.count;
    s.y /= s.count;
  }
  return s;
}

inline int DarkPixels(const QImage& img, int top, int bottom) {
  int n = 0;
  for (int y = top; y < bottom && y < img.height(); ++y)
    for (int x = 0; x < img.width(); ++x)
      if (qGray(img.pixel(x, y)) < 80) ++n;
  return n;
}

}  // namespace report_readers
