#include "storage/Files/ReadFile.h"

#include <cerrno>
#include <fstream>
#include <stdexcept>
#include <system_error>

namespace Trelk::Systems::Storage {

std::string ReadWholeFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        throw std::system_error(errno, std::generic_category(), "could not open " + path.string());
    }
    std::string bytes;
    in.seekg(0, std::ios::end);
    const std::streamoff size = in.tellg();
    in.seekg(0, std::ios::beg);
    if (size > 0) {
        // One read of the known size; gcount covers a file that shrank meanwhile.
        bytes.resize(static_cast<std::size_t>(size));
        in.read(bytes.data(), size);
        bytes.resize(static_cast<std::size_t>(in.gcount()));
    }
    if (in.bad()) throw std::runtime_error("could not read " + path.string());
    return bytes;
}

}  // namespace Trelk::Systems::Storage
