// A recording's life over the simulated desktop and hook library: what each state lets the user do, the
// message when the library is missing, and the library released once on every way out.
#include "record/record_session.h"

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/sim/sim_input_hook.h"
#include "record/hook_messages.h"
#include "support/test_platform.h"

namespace tavrix {
namespace {

class Session : public ::testing::Test {
  protected:
    Session() {
        notepad = tp.desktop.windows.Add({.title = "Untitled - Notepad", .className = "Notepad"});
        dialog =
            tp.desktop.windows.Add({.title = "Record keyboard and mouse actions", .className = "#32770"});
        tp.desktop.input.SetForeground(notepad);
    }
    void Key(RecordSession& session, int code, bool down) {
        tp.desktop.clock.Advance(100);
        session.OnHookMessage(hook::kKeyboardEventMessage, static_cast<std::uint64_t>(code),
                              hook::PackKeyTransition(down));
    }

    test::TestPlatform tp;
    SimInputHook hook;
    WindowId notepad, dialog;
};

TEST_F(Session, TheLibraryIsReleasedOnceOnEveryWayOut) {
    struct Case {
        const char* name;
        std::function<void(RecordSession&)> wayOut;
        RecordSession::State state;  // before the session ends
    };
    const Case cases[] = {
        {"stop", [](RecordSession& s) { s.Stop(); }, RecordSession::State::Stopped},
        {"cancel (Esc, the close box)", [](RecordSession& s) { s.Cancel(); },
         RecordSession::State::Cancelled},
        {"the dialog going while recording", [](RecordSession&) {}, RecordSession::State::Recording},
        {"stop, then the close box", [](RecordSession& s) { s.Stop(), s.Cancel(); },
         RecordSession::State::Cancelled},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SimInputHook fresh;
        {
            RecordSession session(tp.platform, fresh, dialog, false);
            ASSERT_TRUE(session.Start(false));
            EXPECT_EQ(fresh.Target(), dialog);
            c.wayOut(session);
            EXPECT_EQ(session.state(), c.state);
        }
        EXPECT_FALSE(fresh.IsInstalled());
        EXPECT_EQ(fresh.Installs(), 1);
        EXPECT_EQ(fresh.Uninstalls(), 1);
    }
}

TEST_F(Session, ControlsFollowTheState) {
    RecordSession session(tp.platform, hook, dialog, false);
    EXPECT_TRUE(session.StartEnabled());
    EXPECT_FALSE(session.StopEnabled());
    EXPECT_TRUE(session.DetailMovesEnabled());
    ASSERT_TRUE(session.Start(true));
    EXPECT_FALSE(session.StartEnabled());
    EXPECT_TRUE(session.StopEnabled());
    EXPECT_FALSE(session.DetailMovesEnabled());
    EXPECT_FALSE(session.Start(false));
    EXPECT_EQ(hook.Installs(), 1);
    session.Stop();
    EXPECT_FALSE(session.StartEnabled());
    EXPECT_FALSE(session.StopEnabled());
}

TEST_F(Session, WithoutTheLibraryStartSaysSoAndStaysIdle) {
    hook.SetLibraryPresent(false);
    RecordSession session(tp.platform, hook, dialog, false);
    EXPECT_FALSE(session.Start(false));
    ASSERT_EQ(tp.desktop.dialogs.Shown().size(), 1u);
    EXPECT_EQ(tp.desktop.dialogs.Shown()[0].text, "Failed to load tavrix.dll.");
    EXPECT_EQ(tp.desktop.dialogs.Shown()[0].caption, "Tavrix");
    EXPECT_EQ(session.state(), RecordSession::State::Idle);
    EXPECT_TRUE(session.StartEnabled());
    EXPECT_FALSE(session.StopEnabled());
    hook.SetLibraryPresent(true);
    EXPECT_TRUE(session.Start(false));
}

TEST_F(Session, TheHelpLinkNamesThePageItCouldNotOpen) {
    RecordSession session(tp.platform, hook, dialog, false);
    std::vector<std::string> opened;
    const std::string page = "C:\\Tavrix\\Help\\howtouse.html";
    session.OpenHelp(page, [&](const std::string& p) { return opened.push_back(p), true; });
    EXPECT_TRUE(tp.desktop.dialogs.Shown().empty());
    session.OpenHelp(page, [&](const std::string& p) { return opened.push_back(p), false; });
    EXPECT_EQ(opened, (std::vector<std::string>{page, page}));
    ASSERT_EQ(tp.desktop.dialogs.Shown().size(), 1u);
    EXPECT_EQ(tp.desktop.dialogs.Shown()[0].text, "Unable to load web C:\\Tavrix\\Help\\howtouse.html.");
    EXPECT_EQ(tp.desktop.dialogs.Shown()[0].caption, "Tavrix");
    EXPECT_EQ(session.state(), RecordSession::State::Idle);
}

TEST_F(Session, OnlyEventsWhileRecordingAreRecorded) {
    RecordSession session(tp.platform, hook, dialog, false);
    Key(session, 'A', true);
    ASSERT_TRUE(session.Start(false));
    Key(session, 'B', true);
    Key(session, 'B', false);
    EXPECT_FALSE(session.OnHookMessage(1041, 'C', hook::PackKeyTransition(true)));
    session.Stop();
    EXPECT_TRUE(session.OnHookMessage(hook::kKeyboardEventMessage, 'D', hook::PackKeyTransition(true)));
    EXPECT_EQ(session.recorder().Lines(), (std::vector<std::string>{"Key Down B At Win [0]", "Key Up B"}));
}

TEST_F(Session, HiddenRecordingLeavesNoTraceOfEitherHotkey) {
    // Ctrl+Alt+R released after the hidden start, a word typed, then Ctrl+Alt+S held for the stop.
    RecordSession session(tp.platform, hook, dialog, true);
    ASSERT_TRUE(session.Start(false));
    Key(session, 82, false);
    Key(session, 164, false);
    Key(session, 162, false);
    Key(session, 'H', true);
    Key(session, 'H', false);
    Key(session, 162, true);
    Key(session, 164, true);
    Key(session, 'S', true);
    session.Stop();
    EXPECT_EQ(session.recorder().Lines(), (std::vector<std::string>{"Key Down H At Win [0]", "Key Up H"}));
}

}  // namespace
}  // namespace tavrix
