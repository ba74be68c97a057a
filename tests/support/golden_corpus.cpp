#include "support/golden_corpus.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>

namespace tavrix::test {

namespace {

constexpr const char* kMark = "#### ";

const char* const kHeader =
    "[General]\nName=golden\nStartKey=None\nEndKey=None\nDescription=\nEnable=1\nRepeatOption=0\n"
    "RepeatTimes=1\nOriginalSpeed=1\nUseSimilarWin=0\nUseRecWin=0\n[Script]\n";

std::vector<std::string> ReadLines(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    std::vector<std::string> lines;
    std::istringstream stream(bytes);
    for (std::string line; std::getline(stream, line);) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        lines.push_back(line);
    }
    return lines;
}

std::string Joined(const std::vector<std::string>& lines) {
    std::string out;
    for (const std::string& line : lines) out += line + "\n";
    return out;
}

void ReadFile(const std::filesystem::path& path, std::vector<GoldenCase>& cases) {
    enum class Part { Robot, Output, Options } part = Part::Options;
    std::size_t first = cases.size();
    std::vector<std::pair<std::vector<std::string>, std::vector<std::string>>> bodies;
    for (const std::string& line : ReadLines(path)) {
        if (line.rfind(kMark, 0) != 0) {
            if (part == Part::Robot) bodies.back().first.push_back(line);
            if (part == Part::Output) bodies.back().second.push_back(line);
            continue;
        }
        std::istringstream words(line.substr(5));
        std::string word, value;
        words >> word >> value;
        if (word == "case") {
            cases.push_back(GoldenCase{});
            cases.back().name = path.stem().string() + "_" + value;
            bodies.emplace_back();
            part = Part::Robot;
            continue;
        }
        if (cases.size() == first) continue;
        part = word == "output" ? Part::Output : Part::Options;
        if (word == "exit") cases.back().exitStatus = std::stoi(value);
        if (word == "command") cases.back().command = value;
        if (word == "skip") cases.back().skipOn.push_back(value);
    }
    for (std::size_t i = 0; i < bodies.size(); ++i) {
        GoldenCase& c = cases[first + i];
        std::string body = Joined(bodies[i].first);
        c.robot = body.rfind("[General]", 0) == 0 ? body : kHeader + body;
        c.expected = Joined(bodies[i].second);
    }
}

}  // namespace

std::vector<GoldenCase> ReadGoldenCorpus(const std::string& folder) {
    std::vector<std::filesystem::path> files;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        if (entry.path().extension() == ".golden") files.push_back(entry.path());
    }
    std::sort(files.begin(), files.end());
    std::vector<GoldenCase> cases;
    for (const auto& file : files) ReadFile(file, cases);
    return cases;
}

}  // namespace tavrix::test
