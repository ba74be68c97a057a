// The macros scripts read after @: engine values, time, folders and facts about the system.
#pragma once

#include <string>

#include "platform/system_info.h"

namespace tavrix {

inline constexpr int kMacroCount = 73;

// The index of an upper-case macro name in the language's order, or -1.
int FindMacro(const std::string& upperName);

// The OSTYPE and OSVERSION texts of an operating-system record.
std::string OsTypeName(const OsVersion& os);
std::string OsVersionName(const OsVersion& os);

}  // namespace tavrix
