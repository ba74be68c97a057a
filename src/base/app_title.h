// The program's title: the caption of its message boxes and the title of its main window.
#pragma once

namespace tavrix {

inline constexpr char kAppTitle[] = "Tavrix";

}  // namespace tavrix
