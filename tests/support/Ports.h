#pragma once
// Fakes of the game's ports for headless play: a recording message box, a
// settable clock, a silent sound player, a display that records its modes,
// and a temporary folder. Free of GoogleTest, so programs under bench/ use
// them too.

#include <deque>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "core/Ports.h"

namespace ks::test {

struct MsgRecord {
    std::string text;
    std::string title;
    MsgButtons buttons;
    MsgIcon icon;
};

struct FileDialogRecord {
    std::string title;
    std::string folder;
    std::string proposedName; // empty for an open dialog
    std::string filter;
};

// Records every box and file dialog; answers from a script (OK / Yes by default).
class RecordingUi : public Ui {
public:
    std::vector<MsgRecord> boxes;
    std::vector<FileDialogRecord> dialogs;
    std::deque<MsgAnswer> answers;
    std::deque<std::optional<std::string>> inputs;
    std::deque<std::optional<std::string>> files;
    int endProgramCalls = 0;

    MsgAnswer msgBox(const std::string& text, const std::string& title, MsgButtons buttons, MsgIcon icon) override {
        boxes.push_back({text, title, buttons, icon});
        if (!answers.empty()) {
            auto a = answers.front();
            answers.pop_front();
            return a;
        }
        return buttons == MsgButtons::YesNo || buttons == MsgButtons::YesNoCancel ? MsgAnswer::Yes : MsgAnswer::OK;
    }
    std::optional<std::string> inputBox(const std::string&, const std::string&, const std::string& preset) override {
        if (inputs.empty()) return preset;
        auto r = inputs.front();
        inputs.pop_front();
        return r;
    }
    std::optional<std::string> openFile(const std::string& title, const std::string& folder,
                                        const std::string& filter) override {
        dialogs.push_back({title, folder, "", filter});
        return nextFile();
    }
    std::optional<std::string> saveFile(const std::string& title, const std::string& folder,
                                        const std::string& proposedName, const std::string& filter) override {
        dialogs.push_back({title, folder, proposedName, filter});
        return nextFile();
    }
    void endProgram() override { ++endProgramCalls; }

private:
    std::optional<std::string> nextFile() {
        if (files.empty()) return std::nullopt;
        auto r = files.front();
        files.pop_front();
        return r;
    }
};

class FakeClock : public Clock {
public:
    double seconds = 43200.0;
    int64_t ms = 1000;
    double Timer() override { return seconds; }
    int64_t monotonicMs() override { return ms; }
};

class RecordingSound : public Sound {
public:
    std::vector<std::string> played;
    void play(const std::string& path) override { played.push_back(path); }
    // File names only, for readable assertions.
    std::vector<std::string> names() const {
        std::vector<std::string> out;
        for (auto& p : played) out.push_back(std::filesystem::path(p).filename().string());
        return out;
    }
};

class FakeDisplay : public Display {
public:
    std::vector<DisplayMode> modes{{1024, 768, 24, 60}};
    std::vector<int> enumCalls;
    std::vector<std::pair<int, int>> changes;
    bool canSwitch = true;
    bool enumMode(int index, DisplayMode& out) override {
        enumCalls.push_back(index);
        if (index < 0 || index >= static_cast<int>(modes.size())) return false;
        out = modes[static_cast<size_t>(index)];
        return true;
    }
    bool changeMode(int w, int h) override {
        changes.emplace_back(w, h);
        return canSwitch;
    }
};

// A temporary program folder, removed afterwards.
class TempFolder {
public:
    TempFolder();
    // In `base`, or in the system's temporary folder when `base` is no folder.
    explicit TempFolder(const std::string& base);
    ~TempFolder();
    const std::string& path() const { return path_; }
    std::string file(const std::string& name) const { return path_ + "/" + name; }
    void write(const std::string& name, const std::string& bytes) const;

private:
    std::string path_;
};

} // namespace ks::test
