#include "script/macros.h"

#include <cstdio>

#include "base/code_page_1252.h"
#include "platform/path.h"
#include "script/engine.h"
#include "script/messages.h"

namespace tavrix {

namespace {

using MacroFn = void (*)(CMarquel_Script&, ScriptValue&);

struct MacroRow {
    const char* name;
    MacroFn value;
};

std::string TwoDigits(int n) {
    char buffer[16];
    std::snprintf(buffer, sizeof buffer, "%.2d", n);
    return buffer;
}

void SetText(ScriptValue& out, std::string text) {
    out.SetText(std::move(text));
}

std::string Folder(CMarquel_Script& e, KnownFolder folder) {
    return e.platform.system.KnownFolderPath(folder);
}

// A common folder, or the user's own when the system records none for all users.
std::string CommonFolder(CMarquel_Script& e, KnownFolder common, KnownFolder user) {
    std::string path = Folder(e, common);
    return path.empty() ? Folder(e, user) : path;
}

std::string Env(CMarquel_Script& e, const char* name) {
    return e.platform.system.Environment(name).value_or("");
}

std::string Address(CMarquel_Script& e, std::size_t n) {
    std::vector<std::string> addresses = e.platform.system.HostAddresses();
    return n < addresses.size() ? addresses[n] : "0.0.0.0";
}

#define TAVRIX_TEXT(expr)                      \
    [](CMarquel_Script& e, ScriptValue& out) { \
        (void)e;                               \
        SetText(out, expr);                    \
    }
#define TAVRIX_NUMBER(expr)                    \
    [](CMarquel_Script& e, ScriptValue& out) { \
        (void)e;                               \
        out.SetInteger(expr);                  \
    }

// macros: the language's order.
const MacroRow kMacros[kMacroCount] = {
    {"ERROR", TAVRIX_NUMBER(e.errorCode)},
    {"SEC", TAVRIX_TEXT(TwoDigits(e.platform.system.Now().second))},
    {"MIN", TAVRIX_TEXT(TwoDigits(e.platform.system.Now().minute))},
    {"HOUR", TAVRIX_TEXT(TwoDigits(e.platform.system.Now().hour))},
    {"MDAY", TAVRIX_TEXT(TwoDigits(e.platform.system.Now().day))},
    {"MON", TAVRIX_TEXT(TwoDigits(e.platform.system.Now().month))},
    {"YEAR", TAVRIX_TEXT(std::to_string(e.platform.system.Now().year))},
    {"WDAY", TAVRIX_TEXT(std::to_string(e.platform.system.Now().weekday + 1))},
    {"YDAY", TAVRIX_TEXT(std::to_string(e.platform.system.Now().yearDay + 1))},
    {"PROGRAMFILESDIR", TAVRIX_TEXT(Folder(e, KnownFolder::ProgramFiles))},
    {"COMMONFILESDIR", TAVRIX_TEXT(Folder(e, KnownFolder::CommonFiles))},
    {"MYDOCUMENTSDIR", TAVRIX_TEXT(WithoutTrailingSeparator(Folder(e, KnownFolder::Documents)))},
    {"APPDATACOMMONDIR", TAVRIX_TEXT(Folder(e, KnownFolder::CommonAppData))},
    {"DESKTOPCOMMONDIR", TAVRIX_TEXT(CommonFolder(e, KnownFolder::CommonDesktop, KnownFolder::Desktop))},
    {"DOCUMENTSCOMMONDIR", TAVRIX_TEXT(Folder(e, KnownFolder::CommonDocuments))},
    {"FAVORITESCOMMONDIR",
     TAVRIX_TEXT(CommonFolder(e, KnownFolder::CommonFavorites, KnownFolder::Favorites))},
    {"PROGRAMSCOMMONDIR", TAVRIX_TEXT(CommonFolder(e, KnownFolder::CommonPrograms, KnownFolder::Programs))},
    {"STARTMENUCOMMONDIR",
     TAVRIX_TEXT(CommonFolder(e, KnownFolder::CommonStartMenu, KnownFolder::StartMenu))},
    {"STARTUPCOMMONDIR", TAVRIX_TEXT(CommonFolder(e, KnownFolder::CommonStartup, KnownFolder::Startup))},
    {"APPDATADIR", TAVRIX_TEXT(Folder(e, KnownFolder::AppData))},
    {"DESKTOPDIR", TAVRIX_TEXT(Folder(e, KnownFolder::Desktop))},
    {"FAVORITESDIR", TAVRIX_TEXT(Folder(e, KnownFolder::Favorites))},
    {"PROGRAMSDIR", TAVRIX_TEXT(Folder(e, KnownFolder::Programs))},
    {"STARTMENUDIR", TAVRIX_TEXT(Folder(e, KnownFolder::StartMenu))},
    {"STARTUPDIR", TAVRIX_TEXT(Folder(e, KnownFolder::Startup))},
    {"COMPUTERNAME", TAVRIX_TEXT(e.platform.system.ComputerName())},
    {"WINDOWSDIR", TAVRIX_TEXT(e.platform.system.WindowsFolder())},
    {"SYSTEMDIR", TAVRIX_TEXT(e.platform.system.SystemFolder())},
    {"SW_HIDE", TAVRIX_NUMBER(0)},
    {"SW_MINIMIZE", TAVRIX_NUMBER(6)},
    {"SW_MAXIMIZE", TAVRIX_NUMBER(3)},
    {"SW_RESTORE", TAVRIX_NUMBER(9)},
    {"SW_SHOW", TAVRIX_NUMBER(5)},
    {"SW_SHOWDEFAULT", TAVRIX_NUMBER(10)},
    {"SW_SHOWMAXIMIZED", TAVRIX_NUMBER(3)},
    {"SW_SHOWMINIMIZED", TAVRIX_NUMBER(2)},
    {"SW_SHOWMINNOACTIVE", TAVRIX_NUMBER(7)},
    {"SW_SHOWNA", TAVRIX_NUMBER(8)},
    {"SW_SHOWNOACTIVATE", TAVRIX_NUMBER(4)},
    {"SW_SHOWNORMAL", TAVRIX_NUMBER(1)},
    {"SCRIPTFULLPATH", TAVRIX_TEXT(e.scriptFullPath)},
    {"SCRIPTNAME", TAVRIX_TEXT(e.scriptName)},
    {"SCRIPTDIR", TAVRIX_TEXT(e.scriptDir)},
    {"WORKINGDIR", TAVRIX_TEXT(e.platform.system.CurrentFolder())},
    {"OSTYPE", TAVRIX_TEXT(OsTypeName(e.os))},
    {"OSVERSION", TAVRIX_TEXT(OsVersionName(e.os))},
    {"OSBUILD", TAVRIX_NUMBER(e.os.build)},
    {"OSSERVICEPACK", TAVRIX_TEXT(e.os.servicePack)},
    {"OSLANG", TAVRIX_TEXT(e.platform.system.InstallLanguage())},
    {"RIDODEVERSION", TAVRIX_TEXT(e.platform.system.ProgramVersion())},
    {"IPADDRESS1", TAVRIX_TEXT(Address(e, 0))},
    {"IPADDRESS2", TAVRIX_TEXT(Address(e, 1))},
    {"IPADDRESS3", TAVRIX_TEXT(Address(e, 2))},
    {"IPADDRESS4", TAVRIX_TEXT(Address(e, 3))},
    {"CR", TAVRIX_TEXT("\r")},
    {"LF", TAVRIX_TEXT("\n")},
    {"CRLF", TAVRIX_TEXT("\r\n")},
    {"DESKTOPWIDTH", TAVRIX_NUMBER(e.platform.system.Desktop().width)},
    {"DESKTOPHEIGHT", TAVRIX_NUMBER(e.platform.system.Desktop().height)},
    {"DESKTOPDEPTH", TAVRIX_NUMBER(e.platform.system.Desktop().bitsPerPixel)},
    {"DESKTOPREFRESH", TAVRIX_NUMBER(e.platform.system.Desktop().refreshRate)},
    {"COMPILED", TAVRIX_NUMBER(0)},
    {"COMSPEC", TAVRIX_TEXT(Env(e, "COMSPEC"))},
    {"TAB", TAVRIX_TEXT("\t")},
    {"USERNAME", TAVRIX_TEXT(e.platform.system.UserName())},
    {"TEMPDIR", TAVRIX_TEXT(WithoutTrailingSeparator(e.platform.system.TempFolder()))},
    {"USERPROFILEDIR", TAVRIX_TEXT(FolderOf(Folder(e, KnownFolder::Desktop)))},
    {"HOMEDRIVE", TAVRIX_TEXT(Env(e, "HOMEDRIVE"))},
    {"HOMEPATH", TAVRIX_TEXT(Env(e, "HOMEPATH"))},
    {"HOMESHARE", TAVRIX_TEXT(Env(e, "HOMESHARE"))},
    {"LOGONSERVER", TAVRIX_TEXT(Env(e, "LOGONSERVER"))},
    {"LOGONDOMAIN", TAVRIX_TEXT(Env(e, "USERDOMAIN"))},
    {"LOGONDNSDOMAIN", TAVRIX_TEXT(Env(e, "USERDNSDOMAIN"))},
};

#undef TAVRIX_TEXT
#undef TAVRIX_NUMBER

}  // namespace

int FindMacro(const std::string& upperName) {
    for (int i = 0; i < kMacroCount; ++i) {
        if (upperName == kMacros[i].name) return i;
    }
    return -1;
}

std::string OsTypeName(const OsVersion& os) {
    return os.ntPlatform ? "WIN32_NT" : "WIN32_WINDOWS";
}

// Versions from 6 on are named for what they are; the names of the older ones are kept as scripts know them.
std::string OsVersionName(const OsVersion& os) {
    if (os.posixHost) return "POSIX";
    if (!os.ntPlatform) return os.minor == 0 ? "WIN_95" : os.minor == 10 ? "WIN_98" : "WIN_ME";
    if (os.major == 5) return os.minor > 0 ? "WIN_XP" : "WIN_2000";
    if (os.major == 6) {
        static constexpr const char* kWorkstation[] = {"WIN_VISTA", "WIN_7", "WIN_8", "WIN_81"};
        static constexpr const char* kServer[] = {"WIN_2008", "WIN_2008R2", "WIN_2012", "WIN_2012R2"};
        int minor = os.minor < 0 ? 0 : os.minor > 3 ? 3 : os.minor;
        return os.server ? kServer[minor] : kWorkstation[minor];
    }
    if (os.major >= 10) {
        if (os.server) return os.build >= 20348 ? "WIN_2022" : os.build >= 17763 ? "WIN_2019" : "WIN_2016";
        return os.build >= 22000 ? "WIN_11" : "WIN_10";
    }
    return "WIN_NT4";
}

bool CMarquel_Script::EvaluateMacro(const TokenList& tokens, std::size_t& pos, ScriptValue& result) {
    const ScriptToken& token = tokens[pos];
    int index = FindMacro(UpperCase1252(token.name()));
    if (index < 0) {
        ReportError(msg::kUnknownMacro, token.column);
        return true;
    }
    ++pos;
    kMacros[index].value(*this, result);
    return false;
}

}  // namespace tavrix
