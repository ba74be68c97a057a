// A small program the process tests start: "exit N" ends with code N, "sleep S" waits S seconds, "touch NAME"
// creates NAME in its working folder.
#include <chrono>
#include <cstdlib>
#include <fstream>
#include <string>
#include <thread>

int main(int argc, char** argv) {
    if (argc < 3) return 100;
    std::string what = argv[1];
    if (what == "exit") return std::atoi(argv[2]);
    if (what == "sleep") {
        std::this_thread::sleep_for(std::chrono::seconds(std::atoi(argv[2])));
        return 0;
    }
    if (what == "touch") {
        std::ofstream(argv[2]) << "here";
        return 0;
    }
    return 101;
}
