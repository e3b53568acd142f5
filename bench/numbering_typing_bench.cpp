// Typing into the Numbering page's prefix field on a real X server, and the window's first paint.
//
// The benchmark starts Xvfb and openbox, then the program's real window in a process of its own (on Qt's
// xcb platform, see typing_window.h), loads a folder of 1,000 and one of 100,000 files into the page,
// clicks into the prefix field and types through XTest at a typist's pace, as a keyboard reaches the
// program. For every keystroke it reports the time from the key's press to the field's paint holding the
// character (keystroke to drawn), and after the last key of each word the time to the preview's paint
// giving the new prefix (preview visible). Then it starts the real window and a bare main window with a
// QTabWidget of three empty pages, in turns, and reports the time from the start of each process to its
// first paint, also with the 100,000-file folder preset as a remembered folder would be.
//
// Run: taskset -c 0,1 build/bench/numbering_typing_bench [key interval in ms, default 100]
#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>
#include <X11/keysym.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "bench/bench_folder.h"
#include "bench/typing_child.h"
#include "bench/typing_window.h"
#include "bench/typing_x_session.h"

namespace {

using namespace std::chrono_literals;

const std::vector<std::string> words = {"ABC", "DEF", "GHI", "JKL"};
constexpr int first_paint_rounds = 5;

double ms(long long ns) { return static_cast<double>(ns) / 1e6; }

double median(std::vector<double> values) {
    if (values.empty()) return 0;
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

double largest(const std::vector<double>& values) {
    return values.empty() ? 0 : *std::max_element(values.begin(), values.end());
}

struct TypingFigures {
    bool complete = false;
    double load_ms = 0;
    std::vector<double> keystroke_ms;
    std::vector<double> preview_ms;
    std::vector<double> stall_ms;
    // Per event type (Qt's number), the time the stalls of that type took.
    std::map<int, double> stall_ms_by_type;
};

void press(Display* x, KeyCode code, bool down) { XTestFakeKeyEvent(x, code, down ? True : False, 0); }

// A new name that begins with `prefix` and then its number, not merely with a shorter prefix's letters.
bool names_prefix(const std::string& name, const std::string& prefix) {
    return name.size() > prefix.size() && name.starts_with(prefix) &&
           std::isdigit(static_cast<unsigned char>(name[prefix.size()]));
}

TypingFigures type_into_window(const std::string& self, const std::vector<std::string>& environment,
                               const std::string& display, const std::filesystem::path& folder,
                               std::chrono::milliseconds key_interval) {
    TypingFigures figures;
    WindowProcess window(self, {"--typing", folder.string()}, environment);
    const auto ready = window.wait_for([](const WindowLine& l) { return l.kind == "ready"; }, 0, 60s);
    const auto load = window.wait_for([](const WindowLine& l) { return l.kind == "load"; }, 0, 60s);
    if (!ready || !load) return figures;
    const auto loaded =
        window.wait_for([&](const WindowLine& l) { return l.kind == "preview" && names_prefix(l.rest, ""); }, 0, 120s);
    if (!loaded) return figures;
    figures.load_ms = ms(loaded->t_ns - load->t_ns);

    Display* x = XOpenDisplay(display.c_str());
    if (!x) return figures;
    int px = 0;
    int py = 0;
    std::sscanf(("ready " + ready->rest).c_str(), "ready %d %d", &px, &py);
    std::size_t before_click = window.line_count();
    XTestFakeMotionEvent(x, -1, px, py, 0);
    XTestFakeButtonEvent(x, 1, True, 0);
    XTestFakeButtonEvent(x, 1, False, 0);
    XSync(x, False);
    // The field paints its cursor once it has the focus.
    window.wait_for([](const WindowLine& l) { return l.kind == "field"; }, before_click, 30s);
    std::this_thread::sleep_for(300ms);

    const KeyCode shift = XKeysymToKeycode(x, XK_Shift_L);
    std::string text;
    const std::size_t typing_starts = window.line_count();
    for (const std::string& word : words) {
        const std::size_t from = window.line_count();
        std::vector<long long> sent;
        std::vector<std::string> texts;
        for (const char c : word) {
            const KeyCode key = XKeysymToKeycode(x, XStringToKeysym(std::string(1, c).c_str()));
            sent.push_back(monotonic_ns());
            texts.push_back(text += c);
            press(x, shift, true);
            press(x, key, true);
            XFlush(x);
            // A finger holds a key down for a while; the release comes as its own event.
            std::this_thread::sleep_for(40ms);
            press(x, key, false);
            press(x, shift, false);
            XFlush(x);
            std::this_thread::sleep_for(key_interval - 40ms);
        }
        for (std::size_t k = 0; k < sent.size(); ++k) {
            const auto drawn = window.wait_for(
                [&](const WindowLine& l) {
                    return l.kind == "field" && l.t_ns >= sent[k] && l.rest.starts_with(texts[k]);
                },
                from, 120s);
            if (!drawn) return figures;
            figures.keystroke_ms.push_back(ms(drawn->t_ns - sent[k]));
        }
        const auto shown = window.wait_for(
            [&](const WindowLine& l) {
                return l.kind == "preview" && l.t_ns >= sent.back() && names_prefix(l.rest, text);
            },
            from, 120s);
        if (!shown) return figures;
        figures.preview_ms.push_back(ms(shown->t_ns - sent.back()));
        std::this_thread::sleep_for(500ms);
    }
    XCloseDisplay(x);
    const std::vector<WindowLine> all = window.lines();
    for (std::size_t i = typing_starts; i < all.size(); ++i) {
        if (all[i].kind != "stall") continue;
        int type = 0;
        long long us = 0;
        std::sscanf(all[i].rest.c_str(), "%lld %d", &us, &type);
        figures.stall_ms.push_back(static_cast<double>(us) / 1000.0);
        figures.stall_ms_by_type[type] += static_cast<double>(us) / 1000.0;
    }
    figures.complete = true;
    return figures;
}

// From the process's start: to main(), to the window built, to its first paint.
struct FirstPaint {
    double to_main_ms = 0;
    double to_built_ms = 0;
    double to_paint_ms = 0;
};

std::optional<FirstPaint> first_paint(const std::string& self, const std::vector<std::string>& environment,
                                      const std::vector<std::string>& arguments) {
    const long long started = monotonic_ns();
    WindowProcess window(self, arguments, environment);
    const auto line = [&](const char* kind) {
        return window.wait_for([kind](const WindowLine& l) { return l.kind == kind; }, 0, 120s);
    };
    const auto painted = line("painted");
    const auto in_main = line("started");
    const auto built = line("built");
    if (!painted || !in_main || !built) return std::nullopt;
    return FirstPaint{ms(in_main->t_ns - started), ms(built->t_ns - started), ms(painted->t_ns - started)};
}

struct FirstPaints {
    const char* what;
    std::vector<std::string> arguments;
    std::vector<FirstPaint> runs;
};

void print_first_paint(const FirstPaints& kind) {
    std::vector<double> main;
    std::vector<double> built;
    std::vector<double> paint;
    for (const auto& r : kind.runs) {
        main.push_back(r.to_main_ms);
        built.push_back(r.to_built_ms);
        paint.push_back(r.to_paint_ms);
    }
    std::printf("  %-46s first paint %6.1f ms (min %6.1f, max %6.1f); main() at %5.1f ms, built at %5.1f ms\n",
                kind.what, median(paint), paint.empty() ? 0 : *std::min_element(paint.begin(), paint.end()),
                largest(paint), median(main), median(built));
}

const char* event_name(int type) {
    switch (type) {
        case 1: return "timer events";
        case 6: return "key presses";
        case 7: return "key releases";
        case 12: return "paints";
        case 43: return "queued calls";
        case 51: return "shortcut checks";
        case 77: return "window updates (layout and paint)";
        default: return "other events";
    }
}

void print_typing(const char* what, const TypingFigures& f) {
    if (!f.complete) {
        std::printf("%-14s  did not complete\n", what);
        return;
    }
    double stalled = 0;
    for (double s : f.stall_ms) stalled += s;
    std::printf(
        "%-14s  load %7.1f ms   keystroke→drawn median %6.1f max %6.1f ms   preview after last key "
        "median %7.1f max %7.1f ms   stalls >20 ms: %zu, longest %.1f ms, %.0f ms in all\n",
        what, f.load_ms, median(f.keystroke_ms), largest(f.keystroke_ms), median(f.preview_ms), largest(f.preview_ms),
        f.stall_ms.size(), largest(f.stall_ms), stalled);
    for (const auto& [type, total] : f.stall_ms_by_type)
        std::printf("                stalled in %s: %.0f ms\n", event_name(type), total);
}

void fill_camera_folder(const BenchFolder& folder, int files) {
    std::vector<std::string> names;
    names.reserve(static_cast<std::size_t>(files));
    for (int i = 1; i <= files; ++i) names.push_back("IMG_" + std::to_string(i) + ".JPG");
    folder.fill(names);
}

}  // namespace

int main(int argc, char** argv) {
    std::vector<std::string> arguments(argv + 1, argv + argc);
    if (!arguments.empty() && arguments[0].starts_with("--")) return run_typing_window(argc, argv, arguments);
    const std::chrono::milliseconds key_interval(arguments.empty() ? 100 : std::stoi(arguments[0]));

    const BenchFolder work;
    std::string why_not;
    std::optional<XSession> session = XSession::start(work.path() / "x", why_not);
    if (!session) {
        std::printf("skipped: %s\n", why_not.c_str());
        return 0;
    }
    std::vector<std::string> environment = session->client_environment();
    environment.emplace_back("QT_QPA_PLATFORM=xcb");
    environment.emplace_back("QT_SCALE_FACTOR=1");
    const std::string self = std::filesystem::read_symlink("/proc/self/exe").string();

    const BenchFolder small;
    fill_camera_folder(small, 1'000);
    const BenchFolder large;
    fill_camera_folder(large, 100'000);
    std::printf("typing \"%s\" into the prefix field, one key every %lld ms, on %s\n", "ABC DEF GHI JKL",
                static_cast<long long>(key_interval.count()), session->display().c_str());
    const TypingFigures at_small = type_into_window(self, environment, session->display(), small.path(), key_interval);
    print_typing("1,000 files", at_small);
    const TypingFigures at_large = type_into_window(self, environment, session->display(), large.path(), key_interval);
    print_typing("100,000 files", at_large);
    if (at_small.complete && at_large.complete) {
        std::printf("ratio 100,000 / 1,000: keystroke→drawn median %.2f, preview median %.2f\n",
                    median(at_large.keystroke_ms) / std::max(0.001, median(at_small.keystroke_ms)),
                    median(at_large.preview_ms) / std::max(0.001, median(at_small.preview_ms)));
    }

    std::vector<FirstPaints> kinds = {
        {"bare main window, QTabWidget of three pages", {"--first-paint", "bare"}, {}},
        {"the program's window", {"--first-paint", "real"}, {}},
        {"the program's window, 100,000-file folder set", {"--first-paint", "real", large.path().string()}, {}},
    };
    // In turns, so that load from other work weighs on all alike.
    for (int round = 0; round < first_paint_rounds; ++round) {
        for (auto& kind : kinds) {
            if (const auto t = first_paint(self, environment, kind.arguments)) kind.runs.push_back(*t);
        }
    }
    std::printf("from the process's start, median of %d:\n", first_paint_rounds);
    for (const auto& kind : kinds) print_first_paint(kind);
    return 0;
}
