// Sound, the clipboard and downloads.
#include <memory>
#include <string>

#include "script/builtins/builtins_dialogs.h"
#include "script/engine.h"

namespace tavrix {

namespace {

using Args = const ArgumentList&;

// "Unable to load the internet libraries (requires Internet Explorer 3.0 or later)."
constexpr int kNoInternetLibrary = 39;

// SOUNDPLAY (file [, wait]): stops the sound still playing; an empty name only stops it. Waits for the end
// only when the second argument is exactly 1. A file that cannot be played answers 1 with ERROR 1.
int SoundPlay(CMarquel_Script& engine, Args args, ScriptValue&) {
    Sound& sound = engine.platform.sound;
    const std::string file = args[0].AsText();
    if (file.empty()) {
        sound.Stop();
        return kBuiltinOk;
    }
    const bool wait = args.Count() == 2 && args[1].AsNumber() == 1;
    if (!sound.Play(file, wait)) engine.errorCode = 1;
    return kBuiltinOk;
}

// SOUNDSETWAVEVOLUME (percent): ERROR 1 outside 0-100, or when the device refuses.
int SoundSetWaveVolume(CMarquel_Script& engine, Args args, ScriptValue&) {
    const double percent = args[0].AsNumber();
    if (!(percent >= 0 && percent <= 100) ||
        !engine.platform.sound.SetWaveVolume(static_cast<int>(percent))) {
        engine.errorCode = 1;
    }
    return kBuiltinOk;
}

// CLIPGET: "" with ERROR 1 when the clipboard holds no text.
int ClipGet(CMarquel_Script& engine, Args, ScriptValue& result) {
    std::optional<std::string> text = engine.platform.clipboard.GetText();
    if (!text) engine.errorCode = 1;
    result.SetText(text.value_or(std::string()));
    return kBuiltinOk;
}

int ClipPut(CMarquel_Script& engine, Args args, ScriptValue& result) {
    if (!engine.platform.clipboard.PutText(args[0].AsText())) result.SetInteger(0);
    return kBuiltinOk;
}

// The download's target file, created once the URL answered; removed again when the download fails after.
class FileSink : public DownloadSink {
  public:
    FileSink(Files& files, std::string path) : files_(files), path_(std::move(path)) {}

    bool Open() override {
        stream_ = files_.OpenStream(path_, StreamMode::Write);
        created_ = stream_ != nullptr;
        return created_;
    }
    bool Write(std::string_view block) override { return stream_ && stream_->Write(std::string(block)); }
    void Discard() {
        stream_.reset();
        if (created_) files_.Remove(path_);
    }

  private:
    Files& files_;
    std::string path_;
    std::unique_ptr<FileStream> stream_;
    bool created_ = false;
};

// URLDOWNLOADTOFILE (URL, file): 1 when every byte arrived, 0 otherwise.
int UrlDownloadToFile(CMarquel_Script& engine, Args args, ScriptValue& result) {
    FileSink sink(engine.platform.files, args[1].AsText());
    DownloadStatus status = engine.platform.net.Download(args[0].AsText(), sink);
    if (status == DownloadStatus::LibraryMissing) {
        engine.ReportError(kNoInternetLibrary);
        return kBuiltinFailed;
    }
    if (status != DownloadStatus::Done) {
        sink.Discard();
        result.SetInteger(0);
    }
    return kBuiltinOk;
}

const BuiltinRow kRows[] = {
    {"SOUNDPLAY", 1, 2, SoundPlay},
    {"SOUNDSETWAVEVOLUME", 1, 1, SoundSetWaveVolume},
    {"CLIPGET", 0, 0, ClipGet},
    {"CLIPPUT", 1, 1, ClipPut},
    {"URLDOWNLOADTOFILE", 2, 2, UrlDownloadToFile},
};

}  // namespace

BuiltinFamily MediaBuiltins() {
    return kRows;
}

}  // namespace tavrix
