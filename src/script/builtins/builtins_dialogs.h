// The dialog, notification, sound, clipboard and download built-ins: message boxes and the file and folder
// dialogs; splash, progress and tray windows; sound, the clipboard and URL downloads.
#pragma once

#include "script/builtin_table.h"

namespace tavrix {

BuiltinFamily DialogBuiltins();
BuiltinFamily NotificationBuiltins();
BuiltinFamily MediaBuiltins();

}  // namespace tavrix
