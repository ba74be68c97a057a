// The texts the user sees about a job: when its trigger fires, and when it runs next or ran last.
#pragma once

#include <string>

#include "platform/scheduler.h"

namespace tavrix {

inline constexpr char kStartupTriggerText[] = "Run at system startup";
inline constexpr char kLogonTriggerText[] = "Run at user logon";
inline constexpr char kNeverRunText[] = "Never";
inline constexpr char kNextStartupText[] = "Next startup";
inline constexpr char kNextLogonText[] = "Next logon";

// Our own description of a trigger, for a scheduler that gives none.
std::string DescribeTrigger(const TaskTrigger& trigger);
// "Never" for an all-zero time, else the day, date and time written out.
std::string RunTimeText(const SystemTime& time);

}  // namespace tavrix
