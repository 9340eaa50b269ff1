#include "fileformats/OdtWriter.h"

#include <stdexcept>

namespace OdtWriter {

std::vector<const Picture*> Pictures(const Document&) { throw std::logic_error("not built yet"); }
std::string ContentXml(const Document&, const std::vector<std::string>&) {
  throw std::logic_error("not built yet");
}
std::string StylesXml(const PageLayout&) { throw std::logic_error("not built yet"); }
std::string ManifestXml(const std::vector<std::string>&) { throw std::logic_error("not built yet"); }
bool Write(const std::string&, const Document&, int&, std::string&) {
  throw std::logic_error("not built yet");
}

}  // namespace OdtWriter
