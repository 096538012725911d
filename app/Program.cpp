#include "app/Program.h"

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <memory>

#include "app/ComponentKeys.h"
#include "app/HelpFile.h"
#include "app/MenuBar.h"
#include "app/RecoveryFile.h"
#include "app/TerminationSignals.h"
#include "boardwindow/BoardWindow.h"
#include "boardwindow/Redraw.h"
#include "commands/CheckCommands.h"
#include "commands/FileCommands.h"
#include "view/CommandRunner.h"
#include "dialogs/Dialogs.h"
#include "history/BoardHistory.h"
#include "kit/Desktop.h"
#include "kit/ErrorSystem.h"
#include "kit/EventManager.h"
#include "kit/HelpSystem.h"
#include "kit/ModalLoop.h"
#include "kit/Screen.h"
#include "kit/WindowManager.h"
#include "model/Layers.h"
#include "model/ObjectList.h"
#include "model/TextObject.h"
#include "settings/Configuration.h"
#include "settings/Settings.h"
#include "view/BoardView.h"
#include "view/PointEntry.h"
#include "view/PositionWindow.h"

namespace {

// The board and its history live until the next run starts (tests run several in one
// process and look at the board afterwards); the history goes first.
std::unique_ptr<ObjectList> theBoard;
std::unique_ptr<BoardHistory> theHistory;

// Every run starts from the built-in values, also when an earlier run in this process
// changed them.
void StartFresh()
{
    settings = Settings{};
    CurrentLayer = 3;
    VisibleLayers = 0xFFFF;
    Board = nullptr;
    History = nullptr;
    CurrentView = nullptr;
}

// The program's work between events: ending at a signal's request, and keeping the
// recovery file up with the board. It lives for as long as the run's window system.
class IdleWork {
public:
    IdleWork(kit::Desktop& desktop, RecoveryFile& recovery) : desktop_(desktop)
    {
        desktop_.events.SetIdleAction([&desktop, &recovery] {
            if (TerminationSignals::Requested()) desktop.loops.Exit();
            recovery.KeepUp();
        });
    }
    ~IdleWork() { desktop_.events.SetIdleAction(nullptr); }
    IdleWork(const IdleWork&) = delete;
    IdleWork& operator=(const IdleWork&) = delete;

private:
    kit::Desktop& desktop_;
};

// The full path of the working directory, however long.
std::string WorkingDirectory()
{
    const std::unique_ptr<char, void (*)(void*)> path(getcwd(nullptr, 0), std::free);
    return path ? std::string(path.get()) : std::string();
}

// Closing the desktop window quits the way the File menu does, from wherever the user is:
// every dialog still open and every command waiting for a point ends first, as if
// cancelled, and Quit (with its question) runs from the main loop.
void QuitFromDesktop()
{
    RunCommand(QuitCommand, CommandNeeds::Nothing);
}

// The directory part of a board file's path, up to and including its last "/"; empty
// when the path has none.
std::string DirectoryOf(const std::string& path)
{
    const std::size_t slash = path.rfind('/');
    return slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
}

// The window system of one run, set up and taken down in a fixed order.
class Session {
public:
    explicit Session(kit::Backend& backend) : backend_(backend) {}

    bool EnterGraphics() { return backend_.Open(display_); }
    kit::WindowManager& Windows() { return *windows_; }

    void Start()
    {
        events_ = std::make_unique<kit::EventManager>(backend_, kit::EventManager::kDefaultCapacity);
        windows_ = std::make_unique<kit::WindowManager>(display_, *events_);
        help_ = std::make_unique<kit::HelpSystem>(HelpFilePath());
        errors_ = std::make_unique<kit::ErrorSystem>();
        desktop_ = std::make_unique<kit::Desktop>(display_, *events_, *windows_, help_.get(), errors_.get());
        kit::SetCurrentDesktop(desktop_.get());
        windows_->SetHostCloseHandler([this] { desktop_->loops.UnwindThen(QuitFromDesktop); });
    }

    ~Session()
    {
        help_.reset();
        windows_.reset();
        events_.reset();
        errors_.reset();
        kit::SetCurrentDesktop(nullptr);
        desktop_.reset();
        backend_.Close();
    }

    Session(const Session&) = delete;
    Session& operator=(const Session&) = delete;

private:
    kit::Backend& backend_;
    kit::Screen display_;
    std::unique_ptr<kit::EventManager> events_;
    std::unique_ptr<kit::WindowManager> windows_;
    std::unique_ptr<kit::HelpSystem> help_;
    std::unique_ptr<kit::ErrorSystem> errors_;
    std::unique_ptr<kit::Desktop> desktop_;
};

}  // namespace

int RunVeldrin(const std::vector<std::string>& arguments, kit::Backend& backend)
{
    StartFresh();
    Session session(backend);
    if (!session.EnterGraphics()) {
        std::fputs("Unable to enter graphics.\n", stdout);
        std::fflush(stdout);
        return 1;
    }
    session.Start();

    theHistory.reset();
    theBoard = std::make_unique<ObjectList>();
    Board = theBoard.get();
    theHistory = std::make_unique<BoardHistory>(*theBoard);
    History = theHistory.get();
    textEditor = TextDialog;

    kit::WindowManager& windows = session.Windows();
    AddMenuBar(windows);

    const std::string workingDirectory = WorkingDirectory();
    settings.pcbDirectory = workingDirectory;
    settings.componentDirectory = workingDirectory;
    ReadConfiguration();

    // The position window asks for a row far below the screen; the window manager moves
    // it back up, so it sits in the bottom-left corner. The manager holds it from here on.
    auto* position = new PositionWindow(0, kit::getmaxy() - 35);
    windows.Add(std::make_unique<BoardWindow>());
    windows.Add(position);
    InstallComponentKeys(windows, position);
    StartDesignRuleMarks();

    RecoveryFile recovery(workingDirectory, *History, [&backend] { backend.Wake(); });
    const TerminationSignals signals([&backend] { backend.Wake(); });
    const IdleWork idle(*kit::CurrentDesktop(), recovery);

    const bool recovered = recovery.Start();
    if (recovered) Redraw(CurrentView);
    if (arguments.size() >= 2) {
        const std::string& path = arguments.back();
        settings.pcbDirectory = DirectoryOf(path);
        if (!recovered && !LoadBoardFile(path)) ErrorDialog("Error loading file.");
    } else if (!recovered) {
        kit::Event event;
        IntroDialog(nullptr, event, 0);
    }
    StatusLine(CurrentView, " Ready.");

    kit::RunMainLoop();
    if (TerminationSignals::Requested()) {
        recovery.EndAtSignal();
    } else {
        recovery.EndCleanly();
    }
    WriteConfiguration();
    return 0;
}
