// Any text through the send-keys language and the hotkey-string parser, over the simulated desktop: no input
// crashes the sender, and text that asks for no key to be held leaves no modifier down.
#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "fuzz_host.h"
#include "script/builtins/hotkey_string.h"
#include "script/builtins/key_sender.h"

namespace {

bool AnyModifierDown(const tavrix::SimInput& input) {
    using namespace tavrix::key;
    for (std::uint8_t vk : {kShift, kControl, kMenu, kLeftWin, kRightWin}) {
        if (input.IsDown(vk)) return true;
    }
    return false;
}

}  // namespace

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
    tavrix::fuzz::FuzzHost host;
    tavrix::ParseHotkeyString(host.desktop.input, text);
    tavrix::KeySender sender(host.platform);
    sender.keyDelay = -1;
    sender.keyDownDelay = -1;
    sender.SendKeys(text, tavrix::WindowId{});
    std::string upper = text;
    std::transform(upper.begin(), upper.end(), upper.begin(),
                   [](char c) { return c >= 'a' && c <= 'z' ? c - 32 : c; });
    if (upper.find("DOWN") == std::string::npos && AnyModifierDown(host.desktop.input)) std::abort();
    bool heldBefore = AnyModifierDown(host.desktop.input);
    sender.SendKeysRaw(text, tavrix::WindowId{});
    if (!heldBefore && AnyModifierDown(host.desktop.input)) std::abort();
    return 0;
}
