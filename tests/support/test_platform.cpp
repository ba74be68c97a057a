#include "support/test_platform.h"

#include <atomic>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>

namespace tavrix::test {

namespace fs = std::filesystem;

namespace {

fs::path Native(const std::string& path) {
    std::string out = path;
#ifndef _WIN32
    for (char& c : out) {
        if (c == '\\') c = '/';
    }
#endif
    return fs::path(out);
}

}  // namespace

TempFolder::TempFolder() {
    static std::atomic<unsigned> counter{0};
    std::random_device seed;
    fs::path base = fs::temp_directory_path() /
                    ("tavrix-test-" + std::to_string(seed()) + "-" + std::to_string(counter++));
    fs::create_directories(base);
    path_ = base.string();
#ifdef _WIN32
    for (char& c : path_) {
        if (c == '/') c = '\\';
    }
#endif
}

TempFolder::~TempFolder() {
    std::error_code ignored;
    fs::remove_all(Native(path_), ignored);
}

std::string TempFolder::Join(const std::string& name) const {
    return path_ + "\\" + name;
}

void WriteBytes(const std::string& path, const std::string& bytes) {
    std::ofstream out(Native(path), std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

std::string ReadBytes(const std::string& path) {
    std::ifstream in(Native(path), std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

bool Exists(const std::string& path) {
    std::error_code ignored;
    return fs::exists(Native(path), ignored);
}

void MakeFolder(const std::string& path) {
    fs::create_directories(Native(path));
}

}  // namespace tavrix::test
