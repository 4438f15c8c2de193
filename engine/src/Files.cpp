#include "vosk/engine/Files.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <unistd.h>

namespace fs = std::filesystem;

namespace Vosk::Engine {
namespace {
std::string& DataPath() {
    static std::string path = ".";
    return path;
}
void SetError(std::string* error, const std::string& text) {
    if (error) *error = text;
}
}  // namespace

const std::string& Files::PersistentDataPath() { return DataPath(); }
void Files::SetPersistentDataPath(std::string path) { DataPath() = std::move(path); }

std::string Files::DefaultPersistentDataPath() {
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg) return Join(Join(xdg, "Vosk"), "WallRush");
    const char* home = std::getenv("HOME");
    return Join(Join(Join(home && *home ? home : ".", ".local/share"), "Vosk"), "WallRush");
}

std::string Files::Join(const std::string& a, const std::string& b) { return (fs::path(a) / b).string(); }

bool Files::DirectoryExists(const std::string& path) {
    std::error_code ec;
    return fs::is_directory(path, ec);
}

bool Files::FileExists(const std::string& path) {
    std::error_code ec;
    return fs::is_regular_file(path, ec);
}

bool Files::CreateDirectory(const std::string& path, std::string* error) {
    std::error_code ec;
    fs::create_directories(path, ec);
    if (ec) {
        SetError(error, ec.message());
        return false;
    }
    return true;
}

std::optional<std::string> Files::ReadAllBytes(const std::string& path, std::string* error) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        SetError(error, std::strerror(errno));
        return std::nullopt;
    }
    std::ostringstream buffer;
    buffer << in.rdbuf();
    if (in.bad()) {
        SetError(error, "read failed");
        return std::nullopt;
    }
    return buffer.str();
}

bool Files::WriteAllBytesAtomic(const std::string& path, const std::string& bytes, std::string* error) {
    const std::string temporary = path + ".tmp" + std::to_string(::getpid());
    {
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        if (!out) {
            SetError(error, std::string("cannot open ") + temporary + ": " + std::strerror(errno));
            return false;
        }
        out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        out.flush();
        if (!out) {
            SetError(error, std::string("cannot write ") + temporary);
            std::error_code ignored;
            fs::remove(temporary, ignored);
            return false;
        }
    }
    std::error_code ec;
    fs::rename(temporary, path, ec);
    if (ec) {
        SetError(error, ec.message());
        fs::remove(temporary, ec);
        return false;
    }
    return true;
}

bool Files::AppendAllBytes(const std::string& path, const std::string& bytes, std::string* error) {
    std::ofstream out(path, std::ios::binary | std::ios::app);
    if (!out) {
        SetError(error, std::strerror(errno));
        return false;
    }
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    return static_cast<bool>(out);
}

bool Files::Rename(const std::string& from, const std::string& to, std::string* error) {
    std::error_code ec;
    fs::rename(from, to, ec);
    if (ec) {
        SetError(error, ec.message());
        return false;
    }
    return true;
}

}  // namespace Vosk::Engine
