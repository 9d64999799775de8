#include "core/LineFile.h"

#include <cerrno>
#include <cstring>
#include <exception>
#include <filesystem>
#include <fstream>
#include <iterator>

#include <fcntl.h>
#include <unistd.h>

namespace ks {

namespace {
// Code points of the bytes 0x80 to 0x9F; 0 marks the five unassigned bytes.
const char32_t kHigh[32] = {0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
                            0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0,      0x017D, 0,
                            0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
                            0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178};

void appendUtf8(std::string& out, char32_t cp) {
    if (cp < 0x80) {
        out.push_back(static_cast<char>(cp));
    } else if (cp < 0x800) {
        out.push_back(static_cast<char>(0xC0 | (cp >> 6)));
        out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    } else {
        out.push_back(static_cast<char>(0xE0 | (cp >> 12)));
        out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    }
}
} // namespace

std::string cp1252ToUtf8(const std::string& in) {
    std::string out;
    out.reserve(in.size());
    for (unsigned char c : in) {
        char32_t cp = c;
        if (c >= 0x80 && c <= 0x9F) cp = kHigh[c - 0x80] ? kHigh[c - 0x80] : c;
        appendUtf8(out, cp);
    }
    return out;
}

std::string utf8ToCp1252(const std::string& in) {
    std::string out;
    out.reserve(in.size());
    for (size_t i = 0; i < in.size();) {
        unsigned char c = static_cast<unsigned char>(in[i]);
        char32_t cp;
        size_t len;
        if (c < 0x80) { cp = c; len = 1; }
        else if ((c & 0xE0) == 0xC0) { cp = c & 0x1F; len = 2; }
        else if ((c & 0xF0) == 0xE0) { cp = c & 0x0F; len = 3; }
        else if ((c & 0xF8) == 0xF0) { cp = c & 0x07; len = 4; }
        else { out.push_back('?'); ++i; continue; }
        if (i + len > in.size()) { out.push_back('?'); break; }
        bool ok = true;
        for (size_t k = 1; k < len; ++k) {
            unsigned char cc = static_cast<unsigned char>(in[i + k]);
            if ((cc & 0xC0) != 0x80) { ok = false; break; }
            cp = (cp << 6) | (cc & 0x3F);
        }
        if (!ok) { out.push_back('?'); ++i; continue; }
        i += len;
        if (cp < 0x80 || (cp >= 0xA0 && cp <= 0xFF)) { out.push_back(static_cast<char>(cp)); continue; }
        char mapped = '?';
        // The five bytes Windows-1252 leaves unassigned were read as the code
        // points of the same value; they go back as the bytes they were.
        if (cp >= 0x80 && cp <= 0x9F && kHigh[cp - 0x80] == 0) mapped = static_cast<char>(cp);
        for (int k = 0; k < 32; ++k)
            if (kHigh[k] == cp) { mapped = static_cast<char>(0x80 + k); break; }
        out.push_back(mapped);
    }
    return out;
}

std::optional<std::vector<std::string>> readLines(const std::string& path) {
    std::ifstream f(path, std::ios::binary);
    if (!f) return std::nullopt;
    std::string data;
    // A folder opens like a file here and only fails, by throwing, once read.
    try {
        data.assign(std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>());
    } catch (const std::exception&) {
        return std::nullopt;
    }
    if (f.bad()) return std::nullopt;
    std::vector<std::string> lines;
    std::string cur;
    bool pending = false; // characters seen since the last line end
    for (size_t i = 0; i < data.size(); ++i) {
        char c = data[i];
        if (c == '\r' || c == '\n') {
            lines.push_back(cp1252ToUtf8(cur));
            cur.clear();
            pending = false;
            if (c == '\r' && i + 1 < data.size() && data[i + 1] == '\n') ++i;
        } else {
            cur.push_back(c);
            pending = true;
        }
    }
    if (pending) lines.push_back(cp1252ToUtf8(cur));
    return lines;
}

std::string fileErrorText(int err) {
    switch (err) {
    case ENOSPC:
    case EDQUOT: return "the disk is full";
    case EACCES:
    case EPERM: return "the folder is write-protected or you may not write there";
    case EROFS: return "the drive is read-only";
    case ENOENT:
    case ENOTDIR: return "the folder does not exist";
    case EISDIR: return "a folder has that name";
    case ENAMETOOLONG: return "the name is too long";
    case EIO: return "the disk reported a read or write error";
    default: return std::strerror(err);
    }
}

namespace {

// A name for the new file beside the old one that no file has yet. The same
// folder keeps the final rename on one drive, so it replaces the old file in
// one step.
int createTemporary(const std::string& path, std::string& tmp) {
    static unsigned counter = 0;
    for (int attempt = 0; attempt < 100; ++attempt) {
        tmp = path + "." + std::to_string(::getpid()) + "-" + std::to_string(++counter) + ".part";
        int fd = ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd >= 0 || errno != EEXIST) return fd;
    }
    errno = EEXIST;
    return -1;
}

bool writeAll(int fd, const std::string& data) {
    size_t done = 0;
    while (done < data.size()) {
        ssize_t n = ::write(fd, data.data() + done, data.size() - done);
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        done += static_cast<size_t>(n);
    }
    return true;
}

} // namespace

bool writeLines(const std::string& path, const std::vector<std::string>& lines, std::string* why) {
    std::string data;
    for (const auto& l : lines) data += utf8ToCp1252(l) + "\r\n";

    auto fail = [&](int err, const std::string& tmp) {
        if (why) *why = fileErrorText(err);
        if (!tmp.empty()) ::unlink(tmp.c_str());
        return false;
    };
    std::string tmp;
    int fd = createTemporary(path, tmp);
    if (fd < 0) return fail(errno, "");
    // The data must be on the disk before the new file takes the old one's
    // name, or a power cut right after saving could leave an empty file.
    if (!writeAll(fd, data) || ::fsync(fd) != 0) {
        int err = errno;
        ::close(fd);
        return fail(err, tmp);
    }
    if (::close(fd) != 0) return fail(errno, tmp);
    if (::rename(tmp.c_str(), path.c_str()) != 0) return fail(errno, tmp);
    // The rename itself lasts once the folder is on the disk too.
    std::string folder = std::filesystem::path(path).parent_path().string();
    if (folder.empty()) folder = ".";
    int dir = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dir >= 0) {
        ::fsync(dir);
        ::close(dir);
    }
    return true;
}

} // namespace ks
