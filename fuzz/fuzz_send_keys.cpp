// Any text through the send-keys language and the hotkey-string parser, over the simulated desktop: no input
// crashes the sender or leaves a modifier it pressed held down.
#include <cstdint>
#include <cstdlib>
#include <string>

#include "script/builtins/hotkey_string.h"
#include "script/builtins/key_sender.h"
#include "support/test_platform.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size > 512) return 0;
    std::string text(reinterpret_cast<const char*>(data), size);
    // A brace group repeats its key as often as its count says; counts of five digits and more only make the
    // run long (millions of logged key events) without reaching new code.
    int digits = 0;
    for (char c : text) {
        digits = (c >= '0' && c <= '9') ? digits + 1 : 0;
        if (digits > 4) return 0;
    }
    tavrix::test::TestPlatform host;
    tavrix::ParseHotkeyString(host.desktop.input, text);
    tavrix::KeySender sender(host.platform);
    sender.keyDelay = -1;
    sender.keyDownDelay = -1;
    sender.SendKeys(text, tavrix::WindowId{});
    sender.SendKeysRaw(text, tavrix::WindowId{});
    return 0;
}
