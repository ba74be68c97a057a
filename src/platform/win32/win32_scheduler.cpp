#include "platform/win32/win32_scheduler.h"

#include <windows.h>

#include <mstask.h>

#include "platform/win32/win32_handles.h"
#include "platform/win32/win32_wide_text.h"

namespace tavrix {

namespace {

using win32::ComRef;
using win32::CoTaskText;
using win32::WideFromAnsi;

std::string AnsiFromWide(LPCWSTR text) {
    if (!text) return {};
    const int n = WideCharToMultiByte(CP_ACP, 0, text, -1, nullptr, 0, nullptr, nullptr);
    if (n <= 0) return {};
    std::string out(static_cast<std::size_t>(n), '\0');
    WideCharToMultiByte(CP_ACP, 0, text, -1, out.data(), n, nullptr, nullptr);
    out.resize(static_cast<std::size_t>(n - 1));
    return out;
}

// The scheduler names a work item without the ".job" of its file and adds it itself (Wine refuses a name
// with a dot), while its list gives the file names: the extension is taken off before a name goes in.
std::wstring WorkItemName(const std::string& job) {
    std::string name = job;
    if (name.size() > 4 && _stricmp(name.c_str() + name.size() - 4, ".job") == 0)
        name.resize(name.size() - 4);
    return WideFromAnsi(name);
}

// COM and the scheduler for the length of one operation.
struct Session {
    win32::ComInit com;
    ComRef<ITaskScheduler> scheduler;
    HRESULT status = E_FAIL;

    Session() {
        if (!com.ok()) return;
        status = CoCreateInstance(CLSID_CTaskScheduler, nullptr, CLSCTX_INPROC_SERVER, IID_ITaskScheduler,
                                  scheduler.put_void());
    }
    bool ok() const { return SUCCEEDED(status) && scheduler; }

    HRESULT Activate(const std::string& job, ComRef<ITask>& task) {
        if (!ok()) return status;
        return scheduler->Activate(WorkItemName(job).c_str(), IID_ITask,
                                   reinterpret_cast<IUnknown**>(task.put_void()));
    }
};

TASK_TRIGGER ToRecord(const TaskTrigger& t) {
    TASK_TRIGGER r{};
    r.cbTriggerSize = sizeof(TASK_TRIGGER);
    r.wBeginYear = t.beginYear;
    r.wBeginMonth = t.beginMonth;
    r.wBeginDay = t.beginDay;
    r.wEndYear = t.endYear;
    r.wEndMonth = t.endMonth;
    r.wEndDay = t.endDay;
    r.wStartHour = t.startHour;
    r.wStartMinute = t.startMinute;
    r.MinutesDuration = t.minutesDuration;
    r.MinutesInterval = t.minutesInterval;
    r.rgFlags = t.flags;
    r.TriggerType = static_cast<TASK_TRIGGER_TYPE>(t.type);
    r.wRandomMinutesInterval = t.randomMinutesInterval;
    switch (t.type) {
        case trigger_type::kDaily:
            r.Type.Daily.DaysInterval = t.daysInterval;
            break;
        case trigger_type::kWeekly:
            r.Type.Weekly.WeeksInterval = t.weeksInterval;
            r.Type.Weekly.rgfDaysOfTheWeek = t.daysOfTheWeek;
            break;
        case trigger_type::kMonthlyDate:
            r.Type.MonthlyDate.rgfDays = t.days;
            r.Type.MonthlyDate.rgfMonths = t.months;
            break;
        case trigger_type::kMonthlyDayOfWeek:
            r.Type.MonthlyDOW.wWhichWeek = t.whichWeek;
            r.Type.MonthlyDOW.rgfDaysOfTheWeek = t.daysOfTheWeek;
            r.Type.MonthlyDOW.rgfMonths = t.months;
            break;
        default:
            break;
    }
    return r;
}

TaskTrigger FromRecord(const TASK_TRIGGER& r) {
    TaskTrigger t;
    t.beginYear = r.wBeginYear;
    t.beginMonth = r.wBeginMonth;
    t.beginDay = r.wBeginDay;
    t.endYear = r.wEndYear;
    t.endMonth = r.wEndMonth;
    t.endDay = r.wEndDay;
    t.startHour = r.wStartHour;
    t.startMinute = r.wStartMinute;
    t.minutesDuration = r.MinutesDuration;
    t.minutesInterval = r.MinutesInterval;
    t.flags = r.rgFlags;
    t.type = static_cast<int>(r.TriggerType);
    t.randomMinutesInterval = r.wRandomMinutesInterval;
    switch (t.type) {
        case trigger_type::kDaily:
            t.daysInterval = r.Type.Daily.DaysInterval;
            break;
        case trigger_type::kWeekly:
            t.weeksInterval = r.Type.Weekly.WeeksInterval;
            t.daysOfTheWeek = r.Type.Weekly.rgfDaysOfTheWeek;
            break;
        case trigger_type::kMonthlyDate:
            t.days = r.Type.MonthlyDate.rgfDays;
            t.months = r.Type.MonthlyDate.rgfMonths;
            break;
        case trigger_type::kMonthlyDayOfWeek:
            t.whichWeek = r.Type.MonthlyDOW.wWhichWeek;
            t.daysOfTheWeek = r.Type.MonthlyDOW.rgfDaysOfTheWeek;
            t.months = r.Type.MonthlyDOW.rgfMonths;
            break;
        default:
            break;
    }
    return t;
}

SystemTime FromSystemTime(const SYSTEMTIME& s) {
    return {s.wYear, s.wMonth, s.wDayOfWeek, s.wDay, s.wHour, s.wMinute, s.wSecond, s.wMilliseconds};
}

// A text property of the task, empty when it cannot be read.
template <typename Getter>
std::string ReadText(Getter get) {
    CoTaskText text;
    if (FAILED(get(text.put()))) return {};
    return AnsiFromWide(text.get());
}

HRESULT SetText(ITask* task, HRESULT (STDMETHODCALLTYPE ITask::*set)(LPCWSTR), const std::string& value) {
    return (task->*set)(WideFromAnsi(value).c_str());
}

// A setting the scheduler does not implement (Wine's has no accounts and no priorities: every job runs as the
// user logged on, at normal priority) is left to its default rather than refusing the whole job.
bool Refused(HRESULT hr) {
    return FAILED(hr) && hr != E_NOTIMPL;
}

HRESULT StoreSettings(ITask* task, const JobSettings& s, const std::string& password) {
    HRESULT hr = SetText(task, &ITask::SetApplicationName, s.applicationName);
    if (FAILED(hr)) return hr;
    if (!s.parameters.empty() && FAILED(hr = SetText(task, &ITask::SetParameters, s.parameters))) return hr;
    if (!s.workingDirectory.empty() &&
        FAILED(hr = SetText(task, &ITask::SetWorkingDirectory, s.workingDirectory)))
        return hr;
    if (!s.accountName.empty()) {
        const std::wstring name = WideFromAnsi(s.accountName);
        const std::wstring secret = WideFromAnsi(password);
        hr = task->SetAccountInformation(name.c_str(), password.empty() ? nullptr : secret.c_str());
        if (Refused(hr)) return hr;
    }
    if (!s.comment.empty() && Refused(hr = SetText(task, &ITask::SetComment, s.comment))) return hr;
    if (FAILED(hr = task->SetFlags(s.flags))) return hr;
    if (Refused(hr = task->SetPriority(s.priority))) return hr;
    if (s.maxRunTimeMs != 0 && Refused(hr = task->SetMaxRunTime(s.maxRunTimeMs))) return hr;
    if (s.idleWaitMinutes != 0 && Refused(hr = task->SetIdleWait(s.idleWaitMinutes, s.idleDeadlineMinutes)))
        return hr;
    for (const TaskTrigger& trigger : s.triggers) {
        WORD index = 0;
        ComRef<ITaskTrigger> made;
        if (FAILED(hr = task->CreateTrigger(&index, made.put()))) return hr;
        TASK_TRIGGER record = ToRecord(trigger);
        if (FAILED(hr = made->SetTrigger(&record))) return hr;
    }
    ComRef<IPersistFile> file;
    if (FAILED(hr = task->QueryInterface(IID_IPersistFile, file.put_void()))) return hr;
    return file->Save(nullptr, TRUE);
}

}  // namespace

std::int32_t Win32Scheduler::Exists(const std::string& job) {
    Session session;
    ComRef<ITask> task;
    return session.Activate(job, task);
}

std::int32_t Win32Scheduler::Delete(const std::string& job) {
    Session session;
    if (!session.ok()) return session.status;
    return session.scheduler->Delete(WorkItemName(job).c_str());
}

std::int32_t Win32Scheduler::Create(const std::string& job, const JobSettings& settings,
                                    const std::string& password) {
    Session session;
    if (!session.ok()) return session.status;
    ComRef<ITask> task;
    const HRESULT hr = session.scheduler->NewWorkItem(WorkItemName(job).c_str(), CLSID_CTask, IID_ITask,
                                                      reinterpret_cast<IUnknown**>(task.put_void()));
    if (FAILED(hr)) return hr;
    return StoreSettings(task.get(), settings, password);
}

JobReading Win32Scheduler::Read(const std::string& job) {
    JobReading reading;
    Session session;
    ComRef<ITask> task;
    reading.openStatus = session.Activate(job, task);
    if (FAILED(reading.openStatus)) return reading;
    reading.openStatus = S_OK;
    ITask* t = task.get();
    JobSettings& s = reading.settings;
    s.applicationName = ReadText([t](LPWSTR* out) { return t->GetApplicationName(out); });
    s.comment = ReadText([t](LPWSTR* out) { return t->GetComment(out); });
    s.accountName = ReadText([t](LPWSTR* out) { return t->GetAccountInformation(out); });
    s.parameters = ReadText([t](LPWSTR* out) { return t->GetParameters(out); });
    s.workingDirectory = ReadText([t](LPWSTR* out) { return t->GetWorkingDirectory(out); });
    DWORD flags = 0, priority = 0, maxRun = 0;
    WORD idle = 0, deadline = 0;
    if (SUCCEEDED(t->GetFlags(&flags))) s.flags = flags;
    if (SUCCEEDED(t->GetPriority(&priority))) s.priority = priority;
    if (SUCCEEDED(t->GetMaxRunTime(&maxRun))) s.maxRunTimeMs = maxRun;
    if (SUCCEEDED(t->GetIdleWait(&idle, &deadline))) {
        s.idleWaitMinutes = idle;
        s.idleDeadlineMinutes = deadline;
    }
    WORD count = 0;
    reading.triggerCountStatus = t->GetTriggerCount(&count);
    if (FAILED(reading.triggerCountStatus)) return reading;
    reading.triggerCountStatus = S_OK;
    for (WORD i = 0; i < count; ++i) {
        ComRef<ITaskTrigger> trigger;
        HRESULT hr = t->GetTrigger(i, trigger.put());
        if (FAILED(hr)) {
            reading.triggerFailure = JobReading::TriggerFailure::GetTrigger;
            reading.triggerStatus = hr;
            break;
        }
        TASK_TRIGGER record{};
        record.cbTriggerSize = sizeof(TASK_TRIGGER);
        hr = trigger->GetTrigger(&record);
        if (FAILED(hr)) {
            reading.triggerFailure = JobReading::TriggerFailure::GetTriggerRecord;
            reading.triggerStatus = hr;
            break;
        }
        s.triggers.push_back(FromRecord(record));
    }
    return reading;
}

bool Win32Scheduler::ListJobs(std::vector<std::vector<std::string>>& batches) {
    batches.clear();
    Session session;
    if (!session.ok()) return false;
    ComRef<IEnumWorkItems> items;
    if (FAILED(session.scheduler->Enum(items.put())) || !items) return false;
    for (;;) {
        LPWSTR* names = nullptr;
        ULONG fetched = 0;
        const HRESULT hr = items->Next(5, &names, &fetched);
        if (FAILED(hr) || fetched == 0 || !names) {
            CoTaskMemFree(names);
            break;
        }
        std::vector<std::string> batch;
        for (ULONG i = 0; i < fetched; ++i) {
            batch.push_back(AnsiFromWide(names[i]));
            CoTaskMemFree(names[i]);
        }
        CoTaskMemFree(names);
        batches.push_back(std::move(batch));
    }
    return true;
}

SystemTime Win32Scheduler::NextRunTime(const std::string& job) {
    Session session;
    ComRef<ITask> task;
    SYSTEMTIME time{};
    // Success codes other than S_OK (no valid trigger, disabled, event triggers only) give no time.
    if (session.Activate(job, task) != S_OK || task->GetNextRunTime(&time) != S_OK) return {};
    return FromSystemTime(time);
}

SystemTime Win32Scheduler::LastRunTime(const std::string& job) {
    Session session;
    ComRef<ITask> task;
    SYSTEMTIME time{};
    if (session.Activate(job, task) != S_OK || task->GetMostRecentRunTime(&time) != S_OK) return {};
    return FromSystemTime(time);
}

std::int32_t Win32Scheduler::TriggerText(const std::string& job, int index, std::string& text) {
    text.clear();
    Session session;
    ComRef<ITask> task;
    HRESULT hr = session.Activate(job, task);
    if (FAILED(hr)) return hr;
    CoTaskText described;
    hr = task->GetTriggerString(static_cast<WORD>(index), described.put());
    if (FAILED(hr)) return hr;
    text = AnsiFromWide(described.get());
    return S_OK;
}

std::int32_t Win32Scheduler::Edit(const std::string& job, WindowId owner) {
    Session session;
    ComRef<ITask> task;
    const HRESULT hr = session.Activate(job, task);
    if (FAILED(hr)) return hr;
    return task->EditWorkItem(reinterpret_cast<HWND>(static_cast<std::uintptr_t>(owner.value)), 0);
}

std::string Win32Scheduler::CurrentUserName() {
    char name[260] = {};
    DWORD size = sizeof(name);
    if (!GetUserNameA(name, &size)) return {};
    return name;
}

bool Win32Scheduler::AccountsApply() {
    return (GetVersion() & 0x80000000u) == 0;
}

std::int32_t Win32Scheduler::LastErrorCode() {
    return static_cast<std::int32_t>(GetLastError());
}

std::string Win32Scheduler::ErrorMessageText(std::int32_t code) {
    char* text = nullptr;
    const DWORD n = FormatMessageA(
        FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS, nullptr,
        static_cast<DWORD>(code), 0, reinterpret_cast<char*>(&text), 0, nullptr);
    std::string out = n && text ? std::string(text, n) : std::string();
    LocalFree(text);
    return out;
}

}  // namespace tavrix
