// A random pupil in the program's real window, started as its main() starts it: now a pupil
// taking the test (choosing an option of an open question, rightly as often as the start's skill
// says, moving to the next question, asking for the result, starting again), now clicks at
// random points and random keys in whatever window is in front (menus, message boxes and the
// About box included); after every event the invariants a pupil relies on. Each result text a
// program can show is counted as the runs reach it, and every one must be reached. Seeded: a
// failure, a crash or a hang names the program and its seed, and QUIZ_RANDOM_SEED=<seed>
// repeats that run alone.
//
// QUIZ_RANDOM_SEED   one seed to run (default: seeds 1 .. QUIZ_RANDOM_SEEDS)
// QUIZ_RANDOM_SEEDS  how many seeds (default 2)
// QUIZ_RANDOM_EVENTS events a seed (default 3000)

#include <gtest/gtest.h>

#include <QApplication>
#include <QMenu>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <QTimer>
#include <QWheelEvent>
#include <QWindow>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <csignal>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <set>
#include <thread>
#include <unistd.h>
#include <deque>
#include <optional>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "probe.h"
#include "programs.h"
#include "shell/Unit2.h"
#include "support/ui.h"

namespace random_input {
namespace {

int EnvInt(const char* name, int fallback) {
    bool ok = false;
    const int v = qEnvironmentVariableIntValue(name, &ok);
    return ok ? v : fallback;
}

const Program& Me() { return ThisProgram(ThisSubject().name); }
forms::TForm* MainForm() { return ThisSubject().main_form(); }
std::string N(int n) { return std::to_string(n); }

// The window a pupil's input reaches now: an open menu, a message box, or the active window.
QWidget* Front() {
    if (QWidget* w = QApplication::activePopupWidget()) return w;
    if (QWidget* w = QApplication::activeModalWidget()) return w;
    if (QWidget* w = QApplication::activeWindow(); w && w->isVisible()) return w;
    return MainForm() ? MainForm()->Window() : nullptr;
}

struct Key {
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
    const char* name;
};

constexpr Key kKeys[] = {
    {Qt::Key_Tab, Qt::NoModifier, "Tab"},
    {Qt::Key_Backtab, Qt::ShiftModifier, "Shift+Tab"},
    {Qt::Key_Up, Qt::NoModifier, "Up"},
    {Qt::Key_Down, Qt::NoModifier, "Down"},
    {Qt::Key_Left, Qt::NoModifier, "Left"},
    {Qt::Key_Right, Qt::NoModifier, "Right"},
    {Qt::Key_Space, Qt::NoModifier, "Space"},
    {Qt::Key_Return, Qt::NoModifier, "Enter"},
    {Qt::Key_Enter, Qt::KeypadModifier, "keypad Enter"},
    {Qt::Key_Escape, Qt::NoModifier, "Escape"},
    {Qt::Key_PageUp, Qt::NoModifier, "Page Up"},
    {Qt::Key_PageDown, Qt::NoModifier, "Page Down"},
    {Qt::Key_Home, Qt::NoModifier, "Home"},
    {Qt::Key_End, Qt::NoModifier, "End"},
    {Qt::Key_Alt, Qt::NoModifier, "Alt"},
    {Qt::Key_F10, Qt::NoModifier, "F10"},
    {Qt::Key_Menu, Qt::NoModifier, "Menu"},
};

// What a crash or a hang says, written from a signal handler or a watchdog: the program, its
// seed and how to repeat it.
char where_now[256] = "";
std::atomic<long long> last_turn{0};
std::atomic<int> event_now{0};

long long NowS() {
    return std::chrono::duration_cast<std::chrono::seconds>(
               std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

void SayWhere(const char* what) {
    char line[512];
    const int n = std::snprintf(line, sizeof line, "\n%s: %s, at event %d; %s\n",
                                std::string(ThisSubject().name).c_str(), what, event_now.load(),
                                where_now);
    if (n > 0) (void)!write(2, line, static_cast<std::size_t>(std::min<int>(n, sizeof line - 1)));
}

extern "C" void OnCrash(int signal_number) {
    SayWhere(signal_number == SIGABRT ? "aborted" : "crashed");
    std::signal(signal_number, SIG_DFL);
    std::raise(signal_number);
}

// A program that loops or waits inside one event never reaches the checks again; this does.
void WatchForHangs(int seconds) {
    static bool started = false;
    if (started) return;
    started = true;
    std::thread([seconds] {
        for (;;) {
            std::this_thread::sleep_for(std::chrono::seconds(1));
            const long long last = last_turn.load();
            if (last != 0 && NowS() - last > seconds) {
                SayWhere("hangs: no event loop turn for a while");
                _exit(3);
            }
        }
    }).detach();
}

class RandomPupil {
public:
    RandomPupil(std::uint32_t seed, int events) : seed_(seed), budget_(events), rng_(seed) {}

    // Runs the program until the budget of events is spent, starting it again whenever the
    // pupil ends it. Returns what went wrong, or nothing.
    std::optional<std::string> Run() {
        std::snprintf(where_now, sizeof where_now,
                      "seed %u; repeat with QUIZ_RANDOM_SEED=%u QUIZ_RANDOM_EVENTS=%d", seed_, seed_,
                      budget_);
        while (!failure_ && sent_ < budget_) {
            ending_ = false;
            QTimer::singleShot(0, [this] { Begin(); });
            QTimer guard;
            guard.setSingleShot(true);
            QObject::connect(&guard, &QTimer::timeout, [this] {
                Fail("the program hangs: its event loop did not end");
                QCoreApplication::exit(99);
            });
            guard.start(120'000);
            const int code = ThisSubject().run();
            guard.stop();
            if (!failure_ && code != 0)
                Fail("the program ended with exit code " + std::to_string(code));
            ++starts_;
            armed_ = false;
        }
        if (!failure_) return std::nullopt;
        std::ostringstream out;
        out << ThisSubject().name << ", seed " << seed_ << ", event " << sent_ << " (start "
            << starts_ << "): " << *failure_ << "\n  last events:";
        for (const std::string& e : recent_) out << "\n    " << e;
        out << "\n  repeat with QUIZ_RANDOM_SEED=" << seed_ << " QUIZ_RANDOM_EVENTS=" << budget_;
        return out.str();
    }

    // The results this pupil was shown, by the count of right answers they stood for.
    const std::set<int>& Reached() const { return reached_; }
    int Questions() const { return probe_.questions; }
    int Starts() const { return starts_; }
    std::string ResultFor(int n) const { return probe_.result_for(n); }

private:
    void Begin() {
        probe_ = ThisSubject().probe(*MainForm());
        NewPupil();
        first_.assign(static_cast<std::size_t>(probe_.questions + 1), -1);
        shown_result_ = probe_.result_text();
        Check("the start");
        Arm();
    }

    // One event a turn of the event loop. The next turn is queued before the event, so that
    // input goes on inside the loop of a message box the event opens; a turn that comes while
    // an event is still being delivered for any other reason waits for the next.
    void Tick() {
        if (failure_ || ending_) return;
        if (sending_ > 0 && !QApplication::activeModalWidget()) return Arm();
        if (sent_ >= budget_) return End();
        Arm();
        const int number = ++sent_;
        last_turn = NowS();
        event_now = number;
        ++sending_;
        std::string what;
        if (std::uniform_int_distribution<int>(0, 99)(rng_) < focus_) what = ActOnPurpose();
        if (what.empty()) what = SendOne();
        --sending_;
        Remember(number, what);
        if (!MainForm() || !MainForm()->Window()->isVisible()) {
            // The pupil ended the program; its loop must now end by itself.
            ending_ = true;
            return;
        }
        Check(what);
        if (!failure_ && probe_.ask_result && sent_ % 97 == 0 &&
            !QApplication::activeModalWidget() && !QApplication::activePopupWidget()) {
            probe_.ask_result();
            Remember(sent_, "(the checker asks for the result)");
            Check("the result asked for");
        }
    }

    // A turn queued in one start of the program must not run in the next.
    void Arm() {
        if (armed_) return;
        armed_ = true;
        QTimer::singleShot(0, [this, start = starts_] {
            if (start != starts_) return;
            armed_ = false;
            Tick();
        });
    }

    // Closes what is open in front and then the main window, as the budget is spent.
    void End() {
        ending_ = true;
        for (int i = 0; i < 10; ++i) {
            if (QWidget* popup = QApplication::activePopupWidget()) {
                popup->close();
            } else if (QWidget* modal = QApplication::activeModalWidget()) {
                modal->close();
                // The box's own loop ends first; the main window is closed from the outer one.
                QTimer::singleShot(0, [] {
                    if (MainForm()) MainForm()->Close();
                });
                return;
            }
        }
        if (probe_.ask_result) {
            probe_.ask_result();
            Check("the final result asked for");
        }
        if (MainForm()) MainForm()->Close();
    }

    // Each test is taken by a pupil of its own: from one who never knows to one who always
    // does, and from one who mostly fidgets to one who mostly takes the test, so that every
    // count of right answers comes up, the whole set right and none right included.
    void NewPupil() {
        skill_ = std::uniform_int_distribution<int>(0, 10)(rng_) / 10.0;
        constexpr int kFocus[] = {50, 80, 95};
        focus_ = kFocus[std::uniform_int_distribution<int>(0, 2)(rng_)];
    }

    // The questions still open that the pupil can reach: in view, or on a page a tab shows.
    std::vector<int> OpenQuestions() const {
        std::vector<int> open;
        for (int k = 1; k <= probe_.questions; ++k) {
            if (probe_.chosen(k) != -1 || !probe_.options_shown(k)) continue;
            QWidget* w = probe_.option(k, 0);
            if (w && (w->isVisible() || TabsHolding(w).first)) open.push_back(k);
        }
        return open;
    }

    // The tabs whose hidden page holds w, and that page's index.
    static std::pair<QTabWidget*, int> TabsHolding(QWidget* w) {
        for (QWidget* page = w; page; page = page->parentWidget()) {
            QWidget* stack = page->parentWidget();
            auto* tabs = stack ? qobject_cast<QTabWidget*>(stack->parentWidget()) : nullptr;
            if (!tabs) continue;
            const int index = tabs->indexOf(page);
            if (index >= 0 && index != tabs->currentIndex()) return {tabs, index};
        }
        return {nullptr, -1};
    }

    static void Press(QWidget* w) {
        QTest::mouseClick(w, Qt::LeftButton, Qt::NoModifier, w->rect().center());
    }

    bool AskResult() {
        if (probe_.result_control) {
            QWidget* w = probe_.result_control();
            if (!w) return false;
            Press(w);
        } else if (probe_.ask_result) {
            probe_.ask_result();
        } else {
            return false;
        }
        asked_since_answer_ = true;
        return true;
    }

    // One step of a pupil who means to take the test; empty where there is none to take now.
    std::string ActOnPurpose() {
        if (QApplication::activePopupWidget() || QApplication::activeModalWidget()) return {};
        std::uniform_int_distribution<int> percent(0, 99);
        if (percent(rng_) < 5 && AskResult()) return "the result asked for on the way";
        const std::vector<int> open = OpenQuestions();
        if (!open.empty()) {
            const int k = open[std::uniform_int_distribution<std::size_t>(0, open.size() - 1)(rng_)];
            const int right = Me().right[static_cast<std::size_t>(k - 1)];
            const int count = probe_.options(k);
            int i = right;
            if (count > 1 && std::uniform_real_distribution<double>(0, 1)(rng_) >= skill_) {
                i = std::uniform_int_distribution<int>(0, count - 2)(rng_);
                if (i >= right) ++i;
            }
            QWidget* w = probe_.option(k, i);
            if (!w) return {};
            if (!w->isVisible()) {
                const auto [tabs, index] = TabsHolding(w);
                if (!tabs) return {};
                QTabBar* bar = tabs->tabBar();
                if (bar->rect().contains(bar->tabRect(index).center()))
                    QTest::mouseClick(bar, Qt::LeftButton, Qt::NoModifier,
                                      bar->tabRect(index).center());
                else
                    bar->setCurrentIndex(index);  // as the bar's arrows would scroll to it
                return "turns to the page of question " + N(k);
            }
            Press(w);
            asked_since_answer_ = false;
            return "chooses option " + N(i + 1) + (i == right ? " (right)" : " (wrong)") +
                   " of question " + N(k);
        }
        if (probe_.next_control) {
            if (QWidget* next = probe_.next_control()) {
                Press(next);
                return "moves on to the next question";
            }
        }
        // Every question answered: the result, then a new test.
        if (!asked_since_answer_ && AskResult()) return "the result asked for at the end";
        if (probe_.restart && percent(rng_) < 80) {
            probe_.restart();
            NewPupil();
            asked_since_answer_ = false;
            return "starts the test again";
        }
        MainForm()->Close();
        return "leaves, the test done";
    }

    std::string SendOne() {
        QWidget* front = Front();
        if (!front) return "nothing in front";
        // As on a desktop, input reaches only the active window: the window system activates
        // a window before it gets keys (offscreen, nothing does after a box closes).
        if (!QApplication::activePopupWidget() && QApplication::activeWindow() != front) {
            testing_ui::MakeActive(front);
        }
        QWindow* window = front->windowHandle();
        std::uniform_int_distribution<int> percent(0, 99);
        const int roll = percent(rng_);
        if (roll < 40) {
            const QPoint at(std::uniform_int_distribution<int>(0, front->width() - 1)(rng_),
                            std::uniform_int_distribution<int>(0, front->height() - 1)(rng_));
            const bool twice = percent(rng_) < 10;
            if (twice)
                QTest::mouseDClick(window, Qt::LeftButton, Qt::NoModifier, at);
            else
                QTest::mouseClick(window, Qt::LeftButton, Qt::NoModifier, at);
            return std::string(twice ? "double-click" : "click") + " at " + std::to_string(at.x()) +
                   "," + std::to_string(at.y()) + " in " + Describe(front);
        }
        if (roll < 44) {
            const QPoint at(front->width() / 2, front->height() / 2);
            const int delta = percent(rng_) < 50 ? 120 : -120;
            QWheelEvent wheel(at, front->mapToGlobal(at), {}, {0, delta}, Qt::NoButton,
                              Qt::NoModifier, Qt::NoScrollPhase, false);
            QWidget* under = front->childAt(at);
            QApplication::sendEvent(under ? under : front, &wheel);
            return "wheel " + std::to_string(delta) + " in " + Describe(front);
        }
        if (roll < 45) {
            front->close();
            return "close request to " + Describe(front);
        }
        const Key& k =
            kKeys[std::uniform_int_distribution<std::size_t>(0, std::size(kKeys) - 1)(rng_)];
        QTest::keyClick(window, k.key, k.modifiers);
        return std::string(k.name) + " in " + Describe(front);
    }

    static std::string Describe(QWidget* w) {
        if (qobject_cast<QMenu*>(w)) return "a menu";
        if (w->isModal()) return "a message box";
        if (MainForm() && w == MainForm()->Window()) return "the main window";
        if (Unit2::AboutBox && w == Unit2::AboutBox->Window()) return "the About box";
        return "another window";
    }

    // Events a message box's loop ran while the event that opened it was still being delivered
    // come before that event here, each with its own number.
    void Remember(int number, const std::string& what) {
        recent_.push_back(std::to_string(number) + ": " + what);
        if (recent_.size() > 12) recent_.pop_front();
    }

    void Fail(std::string why) {
        if (QWidget* f = QApplication::focusWidget()) {
            why += " [focus on a " + std::string(f->metaObject()->className()) + " \"" +
                   f->objectName().toStdString() + "\" in \"" +
                   (f->parentWidget() ? f->parentWidget()->objectName().toStdString() : "") +
                   "\", " + (f->isVisible() ? "visible" : "not visible") + "]";
        }
        if (!failure_) failure_ = std::move(why);
        ending_ = true;
        QCoreApplication::exit(0);
    }

    void Check(const std::string& after) {
        const Program& program = Me();
        int right = 0;
        bool all_open_and_clear = true;
        for (int k = 1; k <= probe_.questions; ++k) {
            const int chosen = probe_.chosen(k);
            const bool shown = probe_.options_shown(k);
            int& first = first_[static_cast<std::size_t>(k)];
            all_open_and_clear = all_open_and_clear && shown && chosen == -1;
            if (first != -1 && shown) {
                if (!probe_.restarts)
                    return Fail("question " + N(k) + " shows its options again after " + after);
                continue;  // settled below, once every question has been looked at
            }
            if (first != -1 && chosen != first) {
                return Fail("question " + N(k) + "'s choice changed from " + N(first) + " to " +
                            N(chosen) + " after " + after);
            }
            if (first == -1 && chosen != -1) {
                if (shown)
                    return Fail("question " + N(k) + " was answered but its options stay in view");
                first = chosen;
            }
            if (first != -1 && first == program.right[static_cast<std::size_t>(k - 1)]) ++right;
        }
        const bool counts = static_cast<bool>(probe_.count);
        const int count = counts ? probe_.count() : 0;
        if (probe_.restarts) {
            // Answered options open again only all together, cleared, with the count at 0.
            bool reopened = false;
            for (int k = 1; k <= probe_.questions; ++k) {
                if (first_[static_cast<std::size_t>(k)] != -1 && probe_.options_shown(k))
                    reopened = true;
            }
            if (reopened) {
                if (!all_open_and_clear || (counts && count != 0))
                    return Fail("options opened again without a whole restart after " + after);
                std::fill(first_.begin(), first_.end(), -1);
                right = 0;
            }
        }
        if (counts) {
            if (count < 0 || count > probe_.questions)
                return Fail("count " + N(count) + " outside 0.." + N(probe_.questions));
            if (count != right)
                return Fail("count " + N(count) + " but " + N(right) +
                            " right answers chosen, after " + after);
        }
        const std::string text = probe_.result_text();
        if (text != shown_result_) {
            // A result is written only on request, from the answers at that moment.
            if (!text.empty() && text != probe_.result_for(right))
                return Fail("result \"" + text + "\" with " + N(right) + " right answers, after " +
                            after + "; designed: \"" + probe_.result_for(right) + "\"");
            if (!text.empty()) reached_.insert(right);
            if (text.empty() && !probe_.restarts)
                return Fail("the result \"" + shown_result_ + "\" was cleared by " + after);
            shown_result_ = text;
        } else if (after.find("result asked") != std::string::npos) {
            if (text != probe_.result_for(right))
                return Fail("asked for the result with " + N(right) + " right answers, it shows \"" +
                            text + "\"; designed: \"" + probe_.result_for(right) + "\"");
            reached_.insert(right);
        }
    }

    std::uint32_t seed_;
    int budget_;
    std::mt19937 rng_;
    int sent_ = 0;
    int sending_ = 0;
    bool armed_ = false;
    int starts_ = 0;
    bool ending_ = false;
    Probe probe_;
    std::vector<int> first_;  // by question: the first choice seen, -1 while none
    std::string shown_result_;
    std::deque<std::string> recent_;
    std::optional<std::string> failure_;
    double skill_ = 0.5;  // the chance that a choice made on purpose is the right one
    int focus_ = 80;      // the share of events, in per cent, that take the test
    bool asked_since_answer_ = false;
    std::set<int> reached_;
};

class RandomInput : public testing::TestWithParam<std::string_view> {};

TEST_P(RandomInput, InvariantsHoldUnderRandomClicksAndKeys) {
    const int events = EnvInt("QUIZ_RANDOM_EVENTS", 3000);
    std::vector<std::uint32_t> seeds;
    if (const int one = EnvInt("QUIZ_RANDOM_SEED", -1); one >= 0) {
        seeds.push_back(static_cast<std::uint32_t>(one));
    } else {
        for (int s = 1; s <= EnvInt("QUIZ_RANDOM_SEEDS", 2); ++s)
            seeds.push_back(static_cast<std::uint32_t>(s));
    }
    for (int s : {SIGSEGV, SIGABRT, SIGFPE, SIGBUS, SIGILL}) std::signal(s, OnCrash);
    WatchForHangs(EnvInt("QUIZ_RANDOM_HANG_SECONDS", 60));
    std::set<int> reached;
    int questions = 0, starts = 0;
    std::vector<std::string> texts;
    for (std::uint32_t seed : seeds) {
        RandomPupil pupil(seed, events);
        if (const auto failure = pupil.Run()) {
            ADD_FAILURE() << *failure;
            return;
        }
        reached.insert(pupil.Reached().begin(), pupil.Reached().end());
        questions = pupil.Questions();
        starts += pupil.Starts();
        texts.clear();
        for (int n = 0; n <= questions; ++n) texts.push_back(pupil.ResultFor(n));
    }
    // Every count of right answers, so every result line, verdict band and mark there is.
    std::string missing;
    for (int n = 0; n <= questions; ++n) {
        if (!reached.count(n)) missing += "\n    " + N(n) + " right: \"" + texts[std::size_t(n)] + "\"";
    }
    std::printf("%s: %zu seeds of %d events, %d starts of the program, reached %zu of the %d "
                "results (0 to %d right)\n",
                std::string(ThisSubject().name).c_str(), seeds.size(), events, starts,
                reached.size(), questions + 1, questions);
    if (seeds.size() > 1 && !missing.empty())
        ADD_FAILURE() << "results no run reached:" << missing;
}

// Named after the program, as its other tests are.
INSTANTIATE_TEST_SUITE_P(Random, RandomInput, testing::Values(ThisSubject().name),
                         [](const auto& info) {
                             std::string name(info.param);
                             std::replace(name.begin(), name.end(), '-', '_');
                             return name;
                         });

}  // namespace
}  // namespace random_input
