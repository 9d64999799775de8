/*
 * Creates a temporary folder with a random name under the given base, or under the system
 * temporary folder, and removes it with all its contents on destruction, ignoring errors.
 */
#include "support/Ports.h"

#include <fstream>
#include <random>

namespace ks::test {

TempFolder::TempFolder() : TempFolder(std::string()) {}

TempFolder::TempFolder(const std::string& in) {
    std::error_code ec;
    auto base = !in.empty() && std::filesystem::is_directory(in, ec) ? std::filesystem::path(in)
                                                                       : std::filesystem::temp_directory_path();
    std::random_device rd;
    for (;;) {
        auto p = base / ("kestrano-test-" + std::to_string(rd()));
        // Returns false when the name already exists, so a clash just draws another number.
        if (std::filesystem::create_directory(p)) {
            path_ = p.string();
            break;
        }
    }
}

TempFolder::~TempFolder() {
    std::error_code ec;
    std::filesystem::remove_all(path_, ec);
}

void TempFolder::write(const std::string& name, const std::string& bytes) const {
    std::ofstream f(file(name), std::ios::binary | std::ios::trunc);
    f << bytes;
}

} // namespace ks::test
