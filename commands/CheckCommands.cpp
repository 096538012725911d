#include "commands/CheckCommands.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "boardwindow/BoardWindowView.h"
#include "boardwindow/Redraw.h"
#include "boardwindow/ViewZoom.h"
#include "history/BoardHistory.h"
#include "kit/Painter.h"
#include "model/BoardWriter.h"
#include "model/ObjectList.h"
#include "rules/DesignRuleCheck.h"
#include "rules/ProblemMarks.h"
#include "rules/ProblemText.h"
#include "view/CommandRunner.h"
#include "view/PointEntry.h"

namespace {

// A fingerprint of the whole board (a hash of its file text): whether the board changed
// since the check is told by comparing two of them.
class FingerprintSink final : public BoardSink {
public:
    std::uint64_t Fingerprint()
    {
        Fold();
        return hash_;
    }

private:
    void BufferFull() override { Fold(); }
    void Fold()
    {
        for (const char c : Pending()) hash_ = (hash_ ^ static_cast<unsigned char>(c)) * 0x100000001B3ULL;
        DropPending();
    }
    std::uint64_t hash_ = 0xCBF29CE484222325ULL;  // FNV-1a
};

std::uint64_t BoardFingerprint()
{
    FingerprintSink sink;
    if (Board) Board->WriteAll(sink);
    return sink.Fingerprint();
}

void DrawMarks(BoardView& view, const kit::Rect& clip);

// The marks over one view, drawn again whenever part of the view is repainted.
class MarksOverlay final : public ViewOverlay {
public:
    explicit MarksOverlay(BoardView* view) : view_(view) { view_->AddOverlay(this); }
    ~MarksOverlay() override
    {
        if (BoardWindowView::IsLive(view_)) view_->RemoveOverlay(this);
    }
    MarksOverlay(const MarksOverlay&) = delete;
    MarksOverlay& operator=(const MarksOverlay&) = delete;

    void DrawOverlay() override { DrawMarks(*view_, view_->clipRegion); }
    BoardView* View() const { return view_; }

private:
    BoardView* view_;
};

// What the last check found, while the board is as it was checked.
struct Findings {
    std::vector<Problem> problems;
    std::optional<std::size_t> current;
    std::uint64_t fingerprint = 0;
    std::uint64_t changes = 0;  // the board history's count of changes at the check
    bool checked = false;
    std::vector<std::unique_ptr<MarksOverlay>> overlays;
};

Findings& Found()
{
    static Findings findings;
    return findings;
}

void DrawMarks(BoardView& view, const kit::Rect& within)
{
    const Findings& found = Found();
    // Not over the status line at the top of the view.
    kit::Rect clip = within;
    clip.top = std::max(clip.top, view.ViewRegion().top + kit::Painter::kCellHeight + 2);
    for (const Problem& problem : found.problems) DrawProblemMark(view, clip, problem.place, MarkStyle::Plain);
    if (found.current) DrawProblemMark(view, clip, found.problems[*found.current].place, MarkStyle::Current);
}

// Takes every mark away and forgets the check; the views that showed marks are drawn anew,
// except `keep`, which the caller draws itself.
void ForgetFindings(BoardView* keep = nullptr)
{
    Findings& found = Found();
    std::vector<BoardView*> marked;
    for (const auto& overlay : found.overlays) {
        if (BoardWindowView::IsLive(overlay->View())) marked.push_back(overlay->View());
    }
    found = {};
    for (BoardView* view : marked) {
        if (view != keep) Redraw(view);
    }
}

void MarkIn(BoardView* view)
{
    Findings& found = Found();
    const bool marked = std::any_of(found.overlays.begin(), found.overlays.end(),
                                    [&](const auto& overlay) { return overlay->View() == view; });
    if (!marked) found.overlays.push_back(std::make_unique<MarksOverlay>(view));
}

// Checks the board and marks the problems in the current view (drawn when it is redrawn).
Findings& CheckAndMark()
{
    BoardView* const view = CurrentView;
    ForgetFindings(view);
    Findings& found = Found();
    if (Board) found.problems = CheckDesignRules(*Board, LayerStack::Default(), DesignRules::Defaults()).problems;
    found.fingerprint = BoardFingerprint();
    found.changes = History ? History->Changes() : 0;
    found.checked = true;
    MarkIn(view);
    return found;
}

std::string Brief(const Findings& found)
{
    return CheckBrief({found.problems, 0});
}

// Whether the board is as it was checked. With nothing recorded in its history since, it
// is, and reading the whole board through is spared; otherwise (a step that changed
// nothing, or no history) the fingerprints tell, and a board found the same counts from
// the history's present count on.
bool BoardAsChecked(Findings& found)
{
    if (History && History->Changes() == found.changes) return true;
    if (BoardFingerprint() != found.fingerprint) return false;
    if (History) found.changes = History->Changes();
    return true;
}

// After every command: the marks go when the board changed; otherwise they are drawn again,
// since a command that changed nothing may still have drawn over them (an object moved by
// nothing is erased and drawn again).
void LookAtTheBoardAfterACommand()
{
    Findings& found = Found();
    if (!found.checked) return;
    if (!BoardAsChecked(found)) {
        ForgetFindings();
        return;
    }
    for (const auto& overlay : found.overlays) {
        if (BoardWindowView::IsLive(overlay->View())) DrawMarks(*overlay->View(), overlay->View()->ViewRegion());
    }
}

}  // namespace

void CheckBoardCommand()
{
    const Findings& found = CheckAndMark();
    Redraw(CurrentView);
    StatusLine(CurrentView, " Rules: %s.", Brief(found).c_str());
}

void NextProblemCommand()
{
    BoardView* const view = CurrentView;
    Findings& found = Found().checked ? Found() : CheckAndMark();
    if (found.problems.empty()) {
        Redraw(view);
        StatusLine(view, " Rules: %s.", Brief(found).c_str());
        return;
    }
    found.current = found.current ? (*found.current + 1) % found.problems.size() : 0;
    const Problem& problem = found.problems[*found.current];
    MarkIn(view);
    MoveCentreTo(*view, static_cast<int>(std::lround(problem.place.x)), static_cast<int>(std::lround(problem.place.y)));
    Redraw(view);
    StatusLine(view, " %zu/%zu %s", *found.current + 1, found.problems.size(), ProblemBrief(problem).c_str());
}

void StartDesignRuleMarks()
{
    Found() = {};
    AfterEveryCommand(LookAtTheBoardAfterACommand);
}
