// What the system built-ins keep in the engine between calls: the file-handle table shared by open files and
// searches, and the RunAs settings. Both live as long as the engine.
#pragma once

#include <array>
#include <memory>
#include <optional>
#include <string>

#include "platform/files.h"

namespace tavrix {

inline constexpr int kFileHandleSlots = 64;

// One slot: an open file or a running search.
struct FileSlot {
    std::unique_ptr<FileStream> stream;
    std::unique_ptr<FileSearch> search;
    bool used() const { return stream || search; }
};

class FileHandleTable {
  public:
    // The lowest free slot; nullopt when all 64 are in use.
    std::optional<int> FreeSlot() const {
        for (int i = 0; i < kFileHandleSlots; ++i) {
            if (!slots_[static_cast<std::size_t>(i)].used()) return i;
        }
        return std::nullopt;
    }
    // The slot of a valid handle (0-63 and in use), else nullptr.
    FileSlot* Find(std::int64_t handle) {
        if (handle < 0 || handle >= kFileHandleSlots) return nullptr;
        FileSlot& slot = slots_[static_cast<std::size_t>(handle)];
        return slot.used() ? &slot : nullptr;
    }
    FileSlot& At(int slot) { return slots_[static_cast<std::size_t>(slot)]; }
    int UsedCount() const {
        int used = 0;
        for (const FileSlot& slot : slots_) used += slot.used() ? 1 : 0;
        return used;
    }

  private:
    std::array<FileSlot, kFileHandleSlots> slots_;
};

// Another user's credentials for RUN and RUNWAIT, as RUNASSET stored them.
struct RunAsSettings {
    bool enabled = false;
    std::string user;
    std::string domain;
    std::string password;
    int logonFlags = 1;
};

struct SystemBuiltinState {
    FileHandleTable files;
    RunAsSettings runAs;
};

}  // namespace tavrix
